#pragma once

#include "theme_customizer.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

/// The notifier at the root of the view tree. Views bind to its properties;
/// each notification re-evaluates them (theme, mode, language, texts).
class AppNotifier : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  /// The theme mode the user chose.
  Q_PROPERTY(Mode themeMode READ themeMode NOTIFY notified)
  /// True when the dark palettes are in use.
  Q_PROPERTY(bool dark READ dark NOTIFY notified)
  /// The current language code.
  Q_PROPERTY(QString languageCode READ languageCode NOTIFY notified)
  Q_PROPERTY(QString languageName READ languageName NOTIFY notified)
  Q_PROPERTY(bool leftBarCondensed READ leftBarCondensed NOTIFY notified)
  /// Grows with every notification; bind to it to be re-evaluated.
  Q_PROPERTY(int revision READ revision NOTIFY notified)

 public:
  /// The theme modes, as the views name them.
  enum Mode { Light, Dark, System };
  Q_ENUM(Mode)

  [[nodiscard]] static AppNotifier* instance();
  static AppNotifier* create(QQmlEngine*, QJSEngine*);

  /// Whether the root view has been built once (the application-wide context).
  [[nodiscard]] static bool appContextSet();
  static void resetForTesting();

  [[nodiscard]] Mode themeMode() const;
  [[nodiscard]] bool dark() const;
  [[nodiscard]] QString languageCode() const;
  [[nodiscard]] QString languageName() const;
  [[nodiscard]] bool leftBarCondensed() const;
  [[nodiscard]] int revision() const { return m_revision; }

  /// Makes the language current; with updateStorageApi it is stored and the
  /// gateway is told. Then notifies.
  QCoro::Task<> changeLanguage(Language language, bool updateStorageApi = false);
  /// Recomputes the theme, notifies, and starts storing {"theme": mode}.
  void updateTheme(const ThemeCustomizer& customizer);

  /// Called by the root view on each build; the first call sets the context.
  Q_INVOKABLE void rootBuilt();
  /// The one language switch of every language menu: makes the language
  /// current, stores it and tells the gateway, then notifies the listeners.
  Q_INVOKABLE void chooseLanguage(const QString& code);
  [[nodiscard]] static QCoro::Task<> switchLanguage(QString code);
  Q_INVOKABLE void setThemeMode(AppNotifier::Mode mode);
  Q_INVOKABLE void toggleTheme();
  Q_INVOKABLE void toggleLeftBarCondensed();

 signals:
  void notified();
  /// The texts of the current language changed.
  void languageChanged();

 private:
  explicit AppNotifier(QObject* parent = nullptr);
  void notifyListeners();
  static void changeTheme();

  bool eventFilter(QObject* watched, QEvent* event) override;

  int m_revision = 0;
};
