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
  /// The stored language, or the first of the list.
  [[nodiscard]] static Language getLanguage();
  [[nodiscard]] static std::optional<Language> findFromLocale(const QLocale& locale);
  [[nodiscard]] static Language getLanguageFromCode(const QString& code);
  [[nodiscard]] static QList<QLocale> getLocales();
  [[nodiscard]] static QStringList getLanguagesCodes();
};
