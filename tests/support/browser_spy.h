#pragma once

// Stands in for the desktop's browser (and file opener) while it lives: every
// address the application hands to QDesktopServices for its schemes is
// recorded in `opened` instead of being opened.
//
//   BrowserSpy browser;                       // http and https
//   BrowserSpy files({QStringLiteral("file")});
//   ... the page opens a link ...
//   QCOMPARE(browser.opened, QList<QUrl>{QUrl("https://example.com")});

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

class BrowserSpy : public QObject {
  Q_OBJECT
 public:
  explicit BrowserSpy(QStringList schemes = {QStringLiteral("http"), QStringLiteral("https")});
  ~BrowserSpy() override;

  QList<QUrl> opened;
  /// The opened file addresses as local paths.
  [[nodiscard]] QStringList localFiles() const;

 public slots:
  void open(const QUrl& url);

 private:
  QStringList m_schemes;
};
