/*
 * Carries theme and language changes between the views and ThemeCustomizer. A view's call goes to
 * ThemeCustomizer, whose notifyAll comes back through updateTheme once rootBuilt has run; that
 * swaps the toolkit theme, raises the revision and stores the customizer. The getters for theme
 * and language keep no copy: they read ThemeCustomizer and AppTheme when a binding asks.
 */
#include "app_notifier.h"

#include "app_style.h"
#include "app_theme.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/async.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNotifier, "app.notifier")

namespace {
bool s_appContext = false;
}

AppNotifier::AppNotifier(QObject* parent) : QObject(parent) {
  // The desktop's colours, which the system mode follows.
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->installEventFilter(this);
}

bool AppNotifier::eventFilter(QObject* watched, QEvent* event) {
  // desktopColoursChanged stands before appContextSet because it does work of its own: in the
  // system mode it recomputes the themes, even before the root view exists. The event is passed on
  // either way.
  if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange &&
      ThemeCustomizer::desktopColoursChanged() && appContextSet()) {
    notifyListeners();
  }
  return QObject::eventFilter(watched, event);
}

AppNotifier* AppNotifier::instance() {
  static AppNotifier* notifier = [] {
    auto* created = new AppNotifier;
    // The object has no parent; without this call the QML engine could take it over and delete it
    // while C++ still uses it.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return notifier;
}

AppNotifier* AppNotifier::create(QQmlEngine*, QJSEngine*) { return instance(); }

bool AppNotifier::appContextSet() { return s_appContext; }

void AppNotifier::resetForTesting() { s_appContext = false; }

AppNotifier::Mode AppNotifier::themeMode() const {
  switch (ThemeCustomizer::instance().theme) {
    case ThemeMode::dark:
      return Dark;
    case ThemeMode::system:
      return System;
    case ThemeMode::light:
      break;
  }
  return Light;
}

bool AppNotifier::dark() const { return AppTheme::isDark(); }

QString AppNotifier::languageCode() const {
  const auto& language = ThemeCustomizer::instance().currentLanguage;
  return language ? language->code() : Language::languages().first().code();
}

QString AppNotifier::languageName() const {
  const auto& language = ThemeCustomizer::instance().currentLanguage;
  return language ? language->languageName : Language::languages().first().languageName;
}

bool AppNotifier::leftBarCondensed() const { return ThemeCustomizer::instance().leftBarCondensed; }

void AppNotifier::notifyListeners() {
  ++m_revision;
  emit notified();
}

QCoro::Task<> AppNotifier::changeLanguage(Language language, bool updateStorageApi) {
  AppTheme::setTextDirectionLeftToRight();
  co_await ThemeCustomizer::changeLanguage(language, updateStorageApi);
  // Runs after the awaited switch. Once the root view is built, notifyAll has already notified
  // inside that call, so one switch raises the revision by 2, say from 5 to 7.
  notifyListeners();
  emit languageChanged();
}

void AppNotifier::changeTheme() {
  AppTheme::setTheme(AppTheme::getThemeFromThemeMode());
  AppStyle::changeMyTheme();
}

void AppNotifier::updateTheme(const ThemeCustomizer& customizer) {
  changeTheme();
  notifyListeners();
  // The new theme is already in use here, so a failed write ends as a warning and does not undo
  // it.
  try {
    LocalStorage::setCustomizer(customizer);
  } catch (const AppException& error) {
    qCWarning(lcNotifier) << "theme not stored:" << error.message();
  }
}

void AppNotifier::rootBuilt() { s_appContext = true; }

void AppNotifier::chooseLanguage(const QString& code) { fireAndForget(switchLanguage(code)); }

// The code is taken by value: chooseLanguage does not wait for the end, so a reference could
// dangle once the coroutine suspends.
QCoro::Task<> AppNotifier::switchLanguage(QString code) {
  co_await AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(code), true);
  ThemeCustomizer::notify();
}

void AppNotifier::setThemeMode(AppNotifier::Mode mode) {
  ThemeCustomizer::setTheme(mode == Dark ? ThemeMode::dark : mode == System ? ThemeMode::system : ThemeMode::light);
}

void AppNotifier::toggleTheme() {
  // From what the window shows: the system mode drawn dark turns light.
  ThemeCustomizer::setTheme(ThemeCustomizer::darkInEffect() ? ThemeMode::light : ThemeMode::dark);
}

void AppNotifier::toggleLeftBarCondensed() { ThemeCustomizer::toggleLeftBarCondensed(); }
