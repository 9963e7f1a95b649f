#pragma once

#include "language.h"

#include <QCoroTask>
#include <QHash>
#include <QString>
#include <QTranslator>

#include <optional>

/// Text lookup in the current language's table ("assets/lang/<code>.json").
/// A key without a text shows its own words and is recorded under "test_tr".
class Translator {
 public:
  /// The key's text, or its fallback words.
  [[nodiscard]] static QString translate(const QString& key);
  /// The key's text when the current table holds one, else `fallback` (not
  /// recorded as missing): a value the gateway sends as an identifier
  /// ("image", "multiple_choice") that the table may not know, shown as it
  /// came, or a kit message whose English text is written beside its key.
  [[nodiscard]] static QString translateOr(const QString& key, const QString& fallback);
  /// translateOr on any thread (a reader's words on a worker): the table is
  /// read while no language change replaces it.
  [[nodiscard]] static QString translateOnAnyThread(const QString& key, const QString& fallback);
  /// The fallback words: the key split on "_", each part capitalised, joined by
  /// blanks; a key with an empty part stays as it is. Records the key.
  [[nodiscard]] static QString autoTranslate(const QString& key);
  /// Adds the key once to the stored list of untranslated keys.
  static void at(const QString& key);
  /// Loads the language's table; with updateStorageApi the code is stored and
  /// the gateway told (neither awaited). False when the table cannot be read.
  static QCoro::Task<bool> changeLanguage(Language language, bool updateStorageApi);

  /// The code of the language whose table was loaded last ("en" before any).
  [[nodiscard]] static QString languageCode();
  /// The text of `one` where the current language puts `count` things in the
  /// singular (1; 0 and 1 in French), else the text of `many`: the noun after
  /// a number ("1 model", "0 modèle", "2 models").
  [[nodiscard]] static QString translateCounted(qint64 count, const QString& one, const QString& many);

  /// The current table; none until the first successful load.
  [[nodiscard]] static const std::optional<QHash<QString, QString>>& translations();
  static void resetForTesting();
};

/// Lets QML look texts up with qsTrId("key"): ids without a context are
/// translation keys. Texts of Qt's own contexts are left to Qt.
class TableTranslator final : public QTranslator {
 public:
  using QTranslator::QTranslator;
  [[nodiscard]] bool isEmpty() const override { return false; }
  [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* disambiguation,
                                  int n) const override;
};

namespace StringLocalization {
/// The text extension `tr`: Translator::translate of the key.
[[nodiscard]] inline QString tr(const QString& key) { return Translator::translate(key); }
}  // namespace StringLocalization

/// The text of a translation key written in the code.
[[nodiscard]] inline QString translated(const char* key) { return Translator::translate(QString::fromLatin1(key)); }

namespace StringUtil {
/// Upper-cases the first character and every character after a blank. An empty
/// text gives the empty text.
[[nodiscard]] QString capitalizeWords(const QString& text);
}  // namespace StringUtil
