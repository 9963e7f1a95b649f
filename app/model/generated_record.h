#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <utility>

/// The keys of one kind of generated record: what the user names (an outfit's
/// "occasion" and "weather", a recipe's "food") and the key of the text the
/// gateway generates from them ("suggestion", "steps").
struct GeneratedKeys {
  QStringList inputs;
  QString text;
};

/// One stored generated text: an outfit suggestion or a recipe. Decoding is
/// strict: "id" an integer, every input key and the text key texts, and
/// "created_at" an ISO-8601 date-time; anything else fails the record
/// (JsonTypeError) and with it the whole list.
struct GeneratedRecord {
  Q_GADGET
  Q_PROPERTY(qint64 id MEMBER id)
  Q_PROPERTY(QString text MEMBER text)

 public:
  qint64 id = 0;
  /// The input keys' texts, in the keys' order.
  QList<std::pair<QString, QString>> inputs;
  QString text;
  QDateTime createdAt;

  [[nodiscard]] static GeneratedRecord fromJson(const QJsonObject& json, const GeneratedKeys& keys);
  /// The inputs and the text, in this order, without the id and the time.
  [[nodiscard]] QList<std::pair<QString, QString>> values(const GeneratedKeys& keys) const;
  /// The input's text, "" for a key it does not have.
  [[nodiscard]] QString input(const QString& key) const;
  /// The day of the created time as its ISO text reads it: the day of the same
  /// instant in UTC for a time with a zone, the time's own day without one.
  [[nodiscard]] QString createdOn() const;

  friend bool operator==(const GeneratedRecord&, const GeneratedRecord&) = default;
};
