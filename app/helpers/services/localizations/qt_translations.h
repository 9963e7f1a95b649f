#pragma once

#include <QObject>
#include <QTranslator>

/// The toolkit's own texts (those of its controls and standard dialogs) in
/// the current language. They are looked up after the application's own text
/// table: install this before the application's translator, since the
/// translator installed last is asked first.
class QtTranslations : public QObject {
  Q_OBJECT

 public:
  /// Installs an empty translator; load() fills it.
  explicit QtTranslations(QObject* parent = nullptr);
  ~QtTranslations() override;

  /// Loads the toolkit's texts of the language ("qt_" + code from Qt's
  /// translations folder), in place, so the lookup order stays; false (and no
  /// texts) when none are installed for it.
  bool load(const QString& code);
  [[nodiscard]] QString loadedCode() const { return m_code; }

 private:
  QTranslator m_translator;
  QString m_code;
};
