#pragma once

#include "identifier_model.h"
#include "sample_data.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

/// One message of the sample inbox.
struct EmailModel : IdentifierModel {
  Q_GADGET
  Q_PROPERTY(QString subject MEMBER subject)
  Q_PROPERTY(QString details MEMBER details)
  Q_PROPERTY(QString date MEMBER date)
  Q_PROPERTY(bool isCheckMail MEMBER isCheckMail)
  Q_PROPERTY(bool seen MEMBER seen)

 public:
  static constexpr const char* assetKey = "assets/data/email_data.json";

  QString subject;
  QString details;
  /// Shown as stored.
  QString date;
  bool isCheckMail = false;
  bool seen = false;

  /// The messages of the sample inbox, read once per run and shared.
  [[nodiscard]] static QCoro::Task<SampleList<EmailModel>> dummyList();
  [[nodiscard]] static QList<EmailModel> listFromJSON(const QList<QJsonObject>& list);
  /// "subject", "details", "date", "isCheckMail", "seen".
  [[nodiscard]] static EmailModel fromJSON(const QJsonObject& json);
  [[nodiscard]] static QCoro::Task<QString> getData();
};
