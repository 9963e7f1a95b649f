#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

/// The text of one form field, held by the form's controller so that the
/// controller can read, fill and clear it; the field binds to `text` both ways.
class TextFieldController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Text fields get their controller from MyFormValidator.getController")

  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

 public:
  explicit TextFieldController(QObject* parent = nullptr) : QObject(parent) {}

  [[nodiscard]] const QString& text() const { return m_text; }
  void setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    emit textChanged();
  }
  Q_INVOKABLE void clear() { setText(QString()); }

 signals:
  void textChanged();

 private:
  QString m_text;
};
