#pragma once

#include "helpers/exceptions/app_exception.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/utils/request_utils.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

/// The reading call of a list of records: an authenticated GET whose 200
/// answer is a JSON array of objects, each read whole by `read` (a record's
/// fromJson), in the answer's order. Any other status fails with
/// AppException(failureText); a 200 that is not such a list fails with
/// JsonTypeError ("The <what> list is not a list", or the record's own).
template <typename T, typename Read>
[[nodiscard]] QCoro::Task<QList<T>> fetchRecordList(QString url, QString failureText, QString what, Read read) {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::get(QUrl(url), headers);
  if (response.status != 200) throw AppException(failureText);

  const std::optional<QJsonValue> answer = response.json();
  if (!answer || !answer->isArray()) throw JsonTypeError(QStringLiteral("The %1 list is not a list").arg(what));
  const QJsonArray elements = answer->toArray();
  QList<T> records;
  records.reserve(elements.size());
  for (const QJsonValue& element : elements) records.append(read(JsonField::requiredObject(element, what)));
  co_return records;
}
