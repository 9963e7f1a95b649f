#pragma once

#include "identifier_model.h"
#include "sample_data.h"

#include <QCoroTask>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

/// One contact row of the drag-and-drop page's list.
struct NormalDragNDrop : IdentifierModel {
  Q_GADGET
  Q_PROPERTY(int id MEMBER id)
  Q_PROPERTY(QString fullName READ fullName)
  Q_PROPERTY(QString phoneNumber MEMBER phoneNumber)
  Q_PROPERTY(QString balance MEMBER balance)

 public:
  static constexpr const char* assetKey = "assets/data/normal_drag_n_drop_data.json";
  /// How many rows the page takes from the asset.
  static constexpr int pageCount = 9;

  int id = 0;
  QString firstName;
  QString lastName;
  QString phoneNumber;
  QString balance;
  double orderCount = 0;
  QDateTime lastOrder;
  QString projectName;

  /// First name, last name and project name, one blank apart.
  [[nodiscard]] QString fullName() const;

  /// A new list of the first rows of the asset (fewer when it holds fewer);
  /// the parsed asset is kept for the run, and the returned list is the
  /// caller's own.
  [[nodiscard]] static QCoro::Task<QList<NormalDragNDrop>> dummyList();
  [[nodiscard]] static QList<NormalDragNDrop> listFromJSON(const QList<QJsonObject>& list);
  [[nodiscard]] static NormalDragNDrop fromJSON(const QJsonObject& json);
  [[nodiscard]] static QCoro::Task<QString> getData();
};

/// One picture card of the drag-and-drop page's grid.
struct DragNDropModel : IdentifierModel {
  Q_GADGET
  Q_PROPERTY(int id MEMBER id)
  Q_PROPERTY(QString image MEMBER image)
  Q_PROPERTY(QString contactName MEMBER contactName)

 public:
  static constexpr const char* assetKey = "assets/data/drag_n_drop_data.json";
  static constexpr int pageCount = 12;

  int id = 0;
  QString contactName;
  QString number;
  QString location;
  /// One of the small sample pictures, drawn when the record is read.
  QString image;
  qint64 leadsScore = 0;
  QDateTime createdAt;

  [[nodiscard]] static QCoro::Task<QList<DragNDropModel>> dummyList();
  [[nodiscard]] static QList<DragNDropModel> listFromJSON(const QList<QJsonObject>& list);
  [[nodiscard]] static DragNDropModel fromJSON(const QJsonObject& json);
  [[nodiscard]] static QCoro::Task<QString> getData();
};
