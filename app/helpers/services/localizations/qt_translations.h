#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTranslator>

#include <atomic>
#include <map>
#include <memory>

/// The toolkit's own texts (those of its controls and standard dialogs) in
/// the current language. They are looked up after the application's own text
/// table: install this before the application's translator, since the
/// translator installed last is asked first.
///
/// The toolkit ships its texts for French and Spanish; for a language it has
/// none for (Kiswahili), the texts its file chooser and message boxes show
/// come from the application's own table "assets/lang/toolkit/<code>.json":
/// {"<context>": {"<English text>": "<translation>", ...}, ...}.
class QtTranslations : public QObject {
  Q_OBJECT

 public:
  /// Installs an empty translator; load() gives it a language's texts.
  explicit QtTranslations(QObject* parent = nullptr);
  ~QtTranslations() override;

  /// Gives the installed translator the toolkit's texts of the language ("qt_"
  /// + code from Qt's translations folder, else the application's table of
  /// them), so the lookup order stays; false (and no texts) when there are none.
  bool load(const QString& code);
  [[nodiscard]] QString loadedCode() const { return m_code; }

 private:
  /// Qt's own translations, else the application's table for the toolkit.
  class Texts final : public QTranslator {
   public:
    [[nodiscard]] bool isEmpty() const override { return QTranslator::isEmpty() && m_table.isEmpty(); }
    [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* disambiguation,
                                    int n) const override;
    bool loadTable(const QString& code);

   private:
    /// context + '\n' + English text → translation.
    QHash<QString, QString> m_table;
  };

  /// The translator installed: it answers with the current language's texts.
  /// The toolkit asks it from its own threads too (the network's words for a
  /// failure's cause) while the window thread may be choosing another
  /// language, so a language's texts are loaded once, aside, and never changed
  /// or let go while installed: choosing a language only points to them.
  class Current final : public QTranslator {
   public:
    [[nodiscard]] bool isEmpty() const override;
    [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* disambiguation,
                                    int n) const override;
    std::atomic<const Texts*> texts{nullptr};
  };

  Current m_translator;
  /// Each language's texts once loaded, by code; they go with this object.
  std::map<QString, std::unique_ptr<Texts>> m_loaded;
  QString m_code;
};
