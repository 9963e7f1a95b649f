#pragma once

#include "identifier_model.h"
#include "sample_data.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

/// One reaction chip of a sample timeline entry.
struct LikesModel : IdentifierModel {
  Q_GADGET
  Q_PROPERTY(QString emoji MEMBER emoji)
  Q_PROPERTY(QString count MEMBER count)

 public:
  QString emoji;
  /// A text, shown as stored.
  QString count;

  /// "emoji", "count".
  [[nodiscard]] static LikesModel fromJSON(const QJsonObject& json);
  [[nodiscard]] static QList<LikesModel> listFromJSON(const QList<QJsonObject>& list);
};

/// One entry of the sample timeline.
struct TimeLineModel : IdentifierModel {
  Q_GADGET
  Q_PROPERTY(QString date MEMBER date)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString description MEMBER description)

 public:
  static constexpr const char* assetKey = "assets/data/time_line.json";

  /// Shown as stored.
  QString date;
  QString title;
  QString description;
  /// Empty when "likes" is neither a list nor a text holding one.
  QList<LikesModel> likes;

  /// The entries of the sample timeline, read once per run and shared.
  [[nodiscard]] static QCoro::Task<SampleList<TimeLineModel>> dummyList();
  [[nodiscard]] static QList<TimeLineModel> listFromJSON(const QList<QJsonObject>& list);
  /// "date", "title", "description", "likes".
  [[nodiscard]] static TimeLineModel fromJSON(const QJsonObject& json);
  [[nodiscard]] static QCoro::Task<QString> getData();
};
