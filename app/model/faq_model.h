#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

/// One question of the FAQ page with its answer, as the gateway serves it.
struct FaqModel {
  Q_GADGET
  Q_PROPERTY(QString question MEMBER question)
  Q_PROPERTY(QString answer MEMBER answer)

 public:
  QString question;
  QString answer;

  /// "question" and "answer" are required texts: a missing, null or other
  /// value fails the record (JsonTypeError), and with it the whole list.
  [[nodiscard]] static FaqModel fromJson(const QJsonObject& json);
  /// "question" and "answer" only.
  [[nodiscard]] QJsonObject toJson() const;

  friend bool operator==(const FaqModel&, const FaqModel&) = default;
};

Q_DECLARE_METATYPE(FaqModel)
