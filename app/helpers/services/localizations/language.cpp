/*
 * Keeps the table of languages and settles which one is in use. The language in memory comes
 * first, then the stored code, then the table's first entry. The lookups scan the same table but
 * differ on a miss: findFromLocale() returns none, getLanguageFromCode() the first entry.
 */
#include "language.h"

#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/theme_customizer.h"

QString Language::toString() const {
  return QStringLiteral("Language{locale: %1, isRTL: %2, languageName: %3}")
      .arg(localeCode, isRTL ? QStringLiteral("true") : QStringLiteral("false"), languageName);
}

const QList<Language>& Language::languages() {
  // The order matters, as the first entry is the fallback; the list must not become empty, since
  // first() needs an entry.
  static const QList<Language> list{
      {QStringLiteral("en"), false, QStringLiteral("English")},
      {QStringLiteral("sw"), false, QStringLiteral("Kiswahili")},
      {QStringLiteral("es"), false, QStringLiteral("Español")},
      {QStringLiteral("fr"), false, QStringLiteral("Français")},
  };
  return list;
}

Language Language::getLanguage() {
  const std::optional<Language>& current = ThemeCustomizer::instance().currentLanguage;
  if (current) return *current;
  return storedLanguage();
}

Language Language::storedLanguage() {
  std::optional<QString> stored;
  try {
    // Storage that is not initialised yet leaves `stored` empty, which leads to the default; other
    // exceptions reach the caller.
    stored = LocalStorage::getLanguage();
  } catch (const LocalStorageNotInitialized&) {
  }
  if (stored) {
    for (const Language& language : languages()) {
      if (language.localeCode == *stored) return language;
    }
  }
  return languages().first();
}

std::optional<Language> Language::findFromLocale(const QLocale& locale) {
  // Only the language part counts: sw_KE gives "sw" and matches, de_DE gives "de" and finds none.
  const QString code = QLocale::languageToCode(locale.language());
  for (const Language& language : languages()) {
    if (language.localeCode == code) return language;
  }
  return std::nullopt;
}

Language Language::getLanguageFromCode(const QString& code) {
  for (const Language& language : languages()) {
    if (language.localeCode == code) return language;
  }
  return languages().first();
}

QList<QLocale> Language::getLocales() {
  QList<QLocale> locales;
  for (const Language& language : languages()) locales.append(language.locale());
  return locales;
}

QStringList Language::getLanguagesCodes() {
  QStringList codes;
  for (const Language& language : languages()) codes.append(language.localeCode);
  return codes;
}
