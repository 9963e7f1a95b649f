#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

/// The signed-in account's statistics (home dashboard, links page, and the
/// subscription link after a service request).
struct DashboardStatModel {
  Q_GADGET
  Q_PROPERTY(qint64 projects MEMBER projects)
  Q_PROPERTY(qint64 imageCategories MEMBER imageCategories)
  Q_PROPERTY(qint64 taskApplications MEMBER taskApplications)
  Q_PROPERTY(qint64 images MEMBER images)
  Q_PROPERTY(qint64 models MEMBER models)
  Q_PROPERTY(qint64 predictions MEMBER predictions)
  Q_PROPERTY(QString donateUrl MEMBER donateUrl)
  Q_PROPERTY(QString subscribeLink MEMBER subscribeLink)
  Q_PROPERTY(qint64 credits MEMBER credits)
  Q_PROPERTY(qint64 freeCredits MEMBER freeCredits)
  Q_PROPERTY(qint64 totalCredits MEMBER totalCredits)

 public:
  qint64 projects = 0;
  qint64 imageCategories = 0;
  qint64 taskApplications = 0;
  qint64 images = 0;
  qint64 models = 0;
  qint64 predictions = 0;
  QString donateUrl;
  QString subscribeLink;
  qint64 credits = 0;
  qint64 freeCredits = 0;
  qint64 totalCredits = 0;

  /// The six counts are required whole numbers; the links read as empty and
  /// the credits as 0 when missing or null. Any mistyped value fails the whole
  /// record (JsonTypeError).
  [[nodiscard]] static DashboardStatModel fromJson(const QJsonObject& json);
  [[nodiscard]] QJsonObject toJson() const;
};
