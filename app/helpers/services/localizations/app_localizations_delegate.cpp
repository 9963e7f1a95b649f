/*
 * Watches the application's events for a change of the system locale and answers it by applying
 * the application's own current language again.
 */
#include "app_localizations_delegate.h"

#include "helpers/theme/app_notifier.h"
#include "helpers/utils/async.h"
#include "language.h"

#include <QCoreApplication>
#include <QEvent>

AppLocalizationsDelegate::AppLocalizationsDelegate(QObject* parent) : QObject(parent) {
  // Without an application object at this point no filter is installed, and later locale changes
  // do not reach load().
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->installEventFilter(this);
}

bool AppLocalizationsDelegate::isSupported(const QLocale& locale) {
  return Language::getLanguagesCodes().contains(QLocale::languageToCode(locale.language()));
}

void AppLocalizationsDelegate::load(const QLocale&) {
  const Language current = Language::getLanguage();
  fireAndForget(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(current.code()), false));
}

bool AppLocalizationsDelegate::eventFilter(QObject* watched, QEvent* event) {
  if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) load(QLocale());
  // The event is passed on, not consumed, so the application still handles it.
  return QObject::eventFilter(watched, event);
}
