#pragma once

#include "model/generated_record.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <utility>

/// The gateway calls of a kind of generated text (outfit suggestions, recipes):
/// its collection URL, keys and failure phrases (translation keys).
struct GeneratedEndpoint {
  QString (*url)();
  GeneratedKeys keys;
  const char* fetchFailed;
  const char* generateFailed;
  const char* updateFailed;
  const char* deleteFailed;
};

/// Every call first obtains a valid access token and fails with the
/// translation of "session_expired" (sending nothing) when there is none, then
/// sends exactly "Content-Type", "Authorization" and "Accept-Language".
namespace GeneratedService {

using Values = QList<std::pair<QString, QString>>;

/// GET the collection: the records (200), else fetchFailed.
[[nodiscard]] QCoro::Task<QList<GeneratedRecord>> fetch(const GeneratedEndpoint& endpoint);
/// POST "generate/" with the values in order: the generated text of any 2xx
/// answer ("" when it has none); otherwise fails with the answer's "detail"
/// text, or generateFailed.
[[nodiscard]] QCoro::Task<QString> generate(const GeneratedEndpoint& endpoint, Values values);
/// PUT "<id>/" with the values in order: any 2xx, else updateFailed.
[[nodiscard]] QCoro::Task<> update(const GeneratedEndpoint& endpoint, qint64 id, Values values);
/// DELETE "<id>/": 204, else deleteFailed.
[[nodiscard]] QCoro::Task<> remove(const GeneratedEndpoint& endpoint, qint64 id);

}  // namespace GeneratedService
