#pragma once

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// The service catalogue and the user's service requests. Decoding is strict:
// a value of another type than stated, or a required key missing or null,
// fails the record (JsonTypeError) and with it the whole answer it stands in.

/// One input of a request form; every field is entered as one line of text.
/// One the gateway declares a number ("type" "number") is read as the user's
/// language writes numbers and sent as a JSON number.
struct ServiceField {
  Q_GADGET
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(bool number MEMBER number)

 public:
  /// The body key under which the field's value is sent.
  QString key;
  QString label;
  /// Declared a number ("type" "number"); any other type is a text.
  bool number = false;

  /// "key", "label" and "type" are required texts.
  [[nodiscard]] static ServiceField fromJson(const QJsonObject& json);

  friend bool operator==(const ServiceField&, const ServiceField&) = default;
};

/// One requestable service.
struct MiniService {
  Q_GADGET
  Q_PROPERTY(qint64 id MEMBER id)
  Q_PROPERTY(QString name MEMBER name)

 public:
  qint64 id = 0;
  QString name;
  QList<ServiceField> fields;

  /// "id" (integer) and "name" required; "fields" missing or null reads as none.
  [[nodiscard]] static MiniService fromJson(const QJsonObject& json);

  friend bool operator==(const MiniService&, const MiniService&) = default;
};

/// One group of the catalogue.
struct MajorService {
  Q_GADGET
  Q_PROPERTY(QString name MEMBER name)

 public:
  QString name;
  QList<MiniService> miniServices;

  /// "id" (integer, not kept) and "name" required; "mini_services" missing or
  /// null reads as none.
  [[nodiscard]] static MajorService fromJson(const QJsonObject& json);

  friend bool operator==(const MajorService&, const MajorService&) = default;
};

/// One request the user has sent.
struct UserMiniServiceRequest {
  Q_GADGET
  Q_PROPERTY(qint64 id MEMBER id)
  Q_PROPERTY(QString miniServiceName MEMBER miniServiceName)
  Q_PROPERTY(QString majorServiceName MEMBER majorServiceName)
  Q_PROPERTY(QString status MEMBER status)

 public:
  qint64 id = 0;
  QString miniServiceName;
  QString majorServiceName;
  QString status;
  /// Any JSON value in its text form ("5000" and 5000 both read "5000");
  /// none when missing or null.
  std::optional<QString> budgetMin;
  std::optional<QString> budgetMax;
  /// As the gateway wrote it.
  std::optional<QString> requestedAt;

  /// "id" and "mini_service" (not kept) are required integers; the names read
  /// "" and the status "pending" when missing or null; "payload", when given,
  /// must be an object (not kept).
  [[nodiscard]] static UserMiniServiceRequest fromJson(const QJsonObject& json);

  friend bool operator==(const UserMiniServiceRequest&, const UserMiniServiceRequest&) = default;
};
