#pragma once

#include <QCoroTask>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

/// One of the application's languages.
struct Language {
  QString localeCode;  ///< the language code, such as "en"
  bool isRTL = false;
  QString languageName;

  [[nodiscard]] QString code() const { return localeCode; }
  [[nodiscard]] QLocale locale() const { return QLocale(localeCode); }
  [[nodiscard]] Language clone() const { return Language{localeCode, false, languageName}; }
  [[nodiscard]] QString toString() const;
  bool operator==(const Language& other) const = default;

  /// en "English", sw "Kiswahili", es "Español", fr "Français"; the first is the default.
  [[nodiscard]] static const QList<Language>& languages();
  /// The current language: the one made current in memory (start-up, a
  /// language menu); before start-up has made one current, the stored one, or
  /// the first of the list. Texts, dates, numbers and the requests'
  /// "Accept-Language" all read it, so a sign-out, which clears the stored
  /// code but keeps the language in memory until the next start, changes none
  /// of them.
  [[nodiscard]] static Language getLanguage();
  /// The stored language ("lang_code"), or the first of the list: what a start
  /// begins in.
  [[nodiscard]] static Language storedLanguage();
  [[nodiscard]] static std::optional<Language> findFromLocale(const QLocale& locale);
  [[nodiscard]] static Language getLanguageFromCode(const QString& code);
  [[nodiscard]] static QList<QLocale> getLocales();
  [[nodiscard]] static QStringList getLanguagesCodes();
};
