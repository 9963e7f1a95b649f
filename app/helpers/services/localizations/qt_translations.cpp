#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QtTranslations::QtTranslations(QObject* parent) : QObject(parent) {
  QCoreApplication::installTranslator(&m_translator);
}

QtTranslations::~QtTranslations() { QCoreApplication::removeTranslator(&m_translator); }

bool QtTranslations::load(const QString& code) {
  if (code == m_code) return !m_translator.isEmpty();
  m_code = code;
  // Loading into the installed translator keeps its place among the others.
  return m_translator.load(QStringLiteral("qt_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
