/*
 * Offers the language list to QML as code and name maps, through one shared object created on
 * first request.
 */
#include "languages_qml.h"

#include "helpers/services/localizations/language.h"

LanguagesQml* LanguagesQml::create(QQmlEngine*, QJSEngine*) {
  static LanguagesQml* languages = [] {
    auto* created = new LanguagesQml;
    // Keeps the QML engine from deleting an object the static pointer still returns.
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return languages;
}

QVariantList LanguagesQml::list() {
  QVariantList entries;
  for (const Language& language : Language::languages()) {
    entries.append(QVariantMap{{QStringLiteral("code"), language.code()}, {QStringLiteral("name"), language.languageName}});
  }
  return entries;
}
