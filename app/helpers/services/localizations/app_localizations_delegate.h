#pragma once

#include <QLocale>
#include <QObject>

/// The root view's localisation delegate: whenever the toolkit (re)loads its
/// localisations — the first build, and every change of the system locale — it
/// re-applies the current language (at start the stored one), which always wins
/// over the system's locale. It stores and sends nothing.
class AppLocalizationsDelegate : public QObject {
  Q_OBJECT

 public:
  explicit AppLocalizationsDelegate(QObject* parent = nullptr);

  [[nodiscard]] static bool isSupported(const QLocale& locale);
  /// Re-applies the current language (the locale given is not used): after a
  /// sign-out, which clears the stored code, the language in memory stays.
  void load(const QLocale& locale = QLocale());

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
