/*
 * Keeps one process-wide text table and its language code, and answers every text lookup from
 * them. changeLanguage reads and converts a whole JSON file before it swaps table and code
 * together, so a failed load leaves the previous language in place. translate reads the table and
 * hands a missing key to autoTranslate, which records it in the local store and makes words of it.
 * The window thread writes the table and reads it without the lock; other threads must come
 * through translateOnAnyThread. TableTranslator leads Qt's own lookups into the same table.
 */
#include "translator.h"

#include "helpers/assets/asset_bundle.h"
#include "helpers/services/auth_service.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/async.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

#include <cmath>

Q_LOGGING_CATEGORY(lcTranslation, "app.translation")

namespace {
// Empty until the first successful load, which is not the same as a loaded table without entries.
// As a function's static it is built on first use, whatever order other files' statics start in.
std::optional<QHash<QString, QString>>& table() {
  static std::optional<QHash<QString, QString>> t;
  return t;
}

// Held while the window thread replaces the table and while another thread
// reads it (the window thread reads it without: it is the only one to write).
QMutex& tableLock() {
  static QMutex lock;
  return lock;
}

QString& loadedCode() {
  static QString code = QStringLiteral("en");
  return code;
}
}  // namespace

const std::optional<QHash<QString, QString>>& Translator::translations() { return table(); }

void Translator::resetForTesting() {
  const QMutexLocker locker(&tableLock());
  table().reset();
  loadedCode() = QStringLiteral("en");
}

QString Translator::languageCode() { return loadedCode(); }

// With a count of 0, French takes `one` and any other language takes `many`; -1 takes `many` in
// both.
QString Translator::translateCounted(qint64 count, const QString& one, const QString& many) {
  // French counts nothing, as one, in the singular ("0 modèle").
  const bool singular = loadedCode() == QLatin1String("fr") ? (count == 0 || count == 1) : count == 1;
  return translate(singular ? one : many);
}

QString Translator::translate(const QString& key) {
  const auto& current = table();
  if (current) {
    const auto it = current->constFind(key);
    if (it != current->constEnd()) return *it;
  }
  // Reached both when no table is loaded and when the table lacks the key. This path writes to the
  // settings store, so a lookup here is not always a plain read.
  return autoTranslate(key);
}

QString Translator::translateOr(const QString& key, const QString& fallback) {
  const auto& current = table();
  if (current) {
    const auto it = current->constFind(key);
    if (it != current->constEnd()) return *it;
  }
  return fallback;
}

// Goes through translateOr and not translate, so a missing key on a worker neither touches the
// settings store nor the untranslated list. The lock is held until the text has been copied out of
// the table.
QString Translator::translateOnAnyThread(const QString& key, const QString& fallback) {
  const QMutexLocker locker(&tableLock());
  return translateOr(key, fallback);
}

// "failed_to_load" becomes "Failed To Load " in the loop, and the last blank is then cut.
QString Translator::autoTranslate(const QString& key) {
  at(key);
  const QStringList parts = key.split(QLatin1Char('_'));
  QString words;
  for (const QString& part : parts) {
    // An empty part comes from an empty key, a doubled underscore or one at either end. part.at(0)
    // below needs at least one character, so this test must stay ahead of it.
    if (part.isEmpty()) return key;
    words += part.at(0).toUpper() + part.mid(1) + QLatin1Char(' ');
  }
  words.chop(1);
  return words;
}

void Translator::at(const QString& key) {
  QSettings& store = LocalStorage::platformStore();
  QStringList keys = LocalStorage::readStringList(store, LocalStorage::untranslatedKey).value_or(QStringList());
  // Keeps a key that is looked up again and again from growing the list or writing the store each
  // time.
  if (keys.contains(key)) return;
  keys.append(key);
  LocalStorage::writeStringList(store, LocalStorage::untranslatedKey, keys);
}

// Nothing is awaited in the body, so the table is already replaced when the call hands back its
// task.
QCoro::Task<bool> Translator::changeLanguage(Language language, bool updateStorageApi) {
  const QString assetKey = QStringLiteral("assets/lang/") + language.code() + QStringLiteral(".json");
  const std::optional<QByteArray> bytes = AssetBundle::load(assetKey);
  if (!bytes) {
    qCWarning(lcTranslation) << "cannot read" << assetKey;
    co_return false;
  }
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    qCWarning(lcTranslation) << "invalid text table" << assetKey << error.errorString();
    co_return false;
  }
  QHash<QString, QString> texts;
  const QJsonObject object = document.object();
  texts.reserve(object.size());
  for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
    const QJsonValue value = it.value();
    QString text;
    if (value.isString()) {
      text = value.toString();
    } else if (value.isBool()) {
      text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    } else if (value.isDouble()) {
      // As the number is written: 5 as "5", 2.5 as "2.5" (not 17 digits).
      const double number = value.toDouble();
      // Whole numbers below 1e15 in size pass through qint64 to be written without an exponent.
      // The bound also keeps the cast well inside qint64's range.
      text = std::trunc(number) == number && std::abs(number) < 1e15
                 ? QString::number(static_cast<qint64>(number))
                 : QString::number(number, 'g', QLocale::FloatingPointShortest);
    } else if (value.isNull()) {
      text = QStringLiteral("null");
    } else {
      // A nested list or object is kept as its compact JSON text, so no entry of the file is
      // dropped.
      text = QString::fromUtf8(value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                               : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    texts.insert(it.key(), text);
  }
  {
    // Only the swap is done under the lock: reading and parsing come before it, storing and the
    // gateway call after it, so a worker's lookup waits briefly at most.
    const QMutexLocker locker(&tableLock());
    table() = std::move(texts);
    loadedCode() = language.code();
  }

  if (updateStorageApi) {
    // A language that cannot be stored is only logged: the new table is already in use, and the
    // gateway is still told.
    try {
      LocalStorage::setLanguage(language);
    } catch (const AppException& e) {
      qCWarning(lcTranslation) << "language not stored:" << e.message();
    }
    fireAndForget(AuthService::changeLanguage(language.code()));
  }
  co_return true;
}

QString TableTranslator::translate(const char* context, const char* sourceText, const char*, int) const {
  // A null string tells Qt that this translator has no text, so it goes on to the translators
  // installed earlier.
  if ((context != nullptr && context[0] != '\0') || sourceText == nullptr) return {};
  return Translator::translate(QString::fromUtf8(sourceText));
}

namespace StringUtil {
QString capitalizeWords(const QString& text) {
  if (text.isEmpty()) return text;
  QString result = text;
  result[0] = result.at(0).toUpper();
  for (qsizetype i = 1; i < result.size(); ++i) {
    // Only a blank starts a new word: "ab cd-ef" becomes "Ab Cd-ef".
    if (result.at(i - 1) == QLatin1Char(' ')) result[i] = result.at(i).toUpper();
  }
  return result;
}
}  // namespace StringUtil
