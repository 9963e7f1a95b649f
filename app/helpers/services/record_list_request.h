#pragma once

#include "helpers/exceptions/app_exception.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/utils/long_list.h"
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
/// Utils::StatusFailure(failureText); a 200 that is not JSON as
/// Utils::unreadableText() says, one that is no such list with JsonTypeError
/// ("The <what> list is not a list", or the record's own).
///
/// The answer is read on worker threads, one record at a time (so a long
/// list neither holds the window up nor leaves the whole answer's decoded
/// form scattered among the records kept): `read` must touch nothing of the
/// window thread's.
template <typename T, typename Read>
[[nodiscard]] QCoro::Task<QList<T>> fetchRecordList(QString url, QString failureText, QString what, Read read) {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::get(QUrl(url), headers);
  if (response.status != 200) Utils::failStatus(response, failureText);
  const QString unreadable = Utils::unreadableText(response);
  co_return co_await Utils::readOnWorker<QList<T>>(response.body, [what, read, &unreadable](const QByteArray& text) {
    return Utils::readJsonAnswer(text, unreadable, [&] {
      return Utils::decodeArrayElements<T>(
          text, [&](qsizetype begin, qsizetype end) { return read(Utils::jsonObjectAt(text, begin, end, what)); },
          [&] { throw JsonTypeError(QStringLiteral("The %1 list is not a list").arg(what)); });
    });
  });
}
