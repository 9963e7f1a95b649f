/*
 * Serves the toolkit's own texts in the chosen language through one translator that stays
 * installed while load() switches the texts behind it. Each language's texts are kept once loaded,
 * so going back to one reads no file. A lookup tries the Qt catalogue first, then the table read
 * from the JSON asset.
 */
#include "qt_translations.h"

#include "helpers/assets/asset_bundle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>

QtTranslations::QtTranslations(QObject* parent) : QObject(parent) {
  QCoreApplication::installTranslator(&m_translator);
}

QtTranslations::~QtTranslations() { QCoreApplication::removeTranslator(&m_translator); }

bool QtTranslations::load(const QString& code) {
  if (code == m_code) return !m_translator.isEmpty();
  m_code = code;
  std::unique_ptr<Texts>& texts = m_loaded[code];
  if (!texts) {
    // The entry stays even when both sources fail, so a language without texts is not searched for
    // again.
    texts = std::make_unique<Texts>();
    if (!texts->load(QStringLiteral("qt_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      (void)texts->loadTable(code);
    }
  }
  // The release store pairs with the acquire loads in Current: a thread that sees the new pointer
  // also sees the texts filled in before it.
  m_translator.texts.store(texts.get(), std::memory_order_release);
  // What shows the toolkit's texts takes them again, as for a translator
  // loaded anew.
  QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LanguageChange));
  return !texts->isEmpty();
}

bool QtTranslations::Current::isEmpty() const {
  const Texts* current = texts.load(std::memory_order_acquire);
  return current == nullptr || current->isEmpty();
}

QString QtTranslations::Current::translate(const char* context, const char* sourceText, const char* disambiguation,
                                           int n) const {
  const Texts* current = texts.load(std::memory_order_acquire);
  return current == nullptr ? QString() : current->translate(context, sourceText, disambiguation, n);
}

QString QtTranslations::Texts::translate(const char* context, const char* sourceText, const char* disambiguation,
                                         int n) const {
  const QString found = QTranslator::translate(context, sourceText, disambiguation, n);
  // The catalogue's text wins; the table is asked only when there is none, and it takes no account
  // of `disambiguation` or `n`.
  if (!found.isEmpty() || m_table.isEmpty() || context == nullptr || sourceText == nullptr) return found;
  // The newline keeps context and source apart, so "A" with "BC" and "AB" with "C" stay two keys.
  // loadTable() has to build its keys the same way.
  return m_table.value(QString::fromUtf8(context) + QLatin1Char('\n') + QString::fromUtf8(sourceText));
}

bool QtTranslations::Texts::loadTable(const QString& code) {
  const std::optional<QByteArray> bytes = AssetBundle::load(QStringLiteral("assets/lang/toolkit/") + code + QStringLiteral(".json"));
  if (!bytes) return false;
  // Bytes that are not a JSON object give an empty object here, so the loop adds nothing.
  const QJsonObject contexts = QJsonDocument::fromJson(*bytes).object();
  for (auto context = contexts.constBegin(); context != contexts.constEnd(); ++context) {
    const QJsonObject texts = context.value().toObject();
    for (auto text = texts.constBegin(); text != texts.constEnd(); ++text) {
      m_table.insert(context.key() + QLatin1Char('\n') + text.key(), text.value().toString());
    }
  }
  return !m_table.isEmpty();
}
