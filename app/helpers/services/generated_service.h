#pragma once

#include "helpers/utils/request_utils.h"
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
  /// What a generation answered without a text says ("The answer holds no
  /// suggestion").
  const char* nothingGenerated;
};

/// Every call takes its endpoint by value (a call may outlive the page that
/// made it). Every call first obtains a valid access token and fails with the
/// translation of "session_expired" (sending nothing) when there is none, then
/// sends exactly "Content-Type", "Authorization" and "Accept-Language".
namespace GeneratedService {

using Values = QList<std::pair<QString, QString>>;

/// GET the collection: the records (200), else fetchFailed.
[[nodiscard]] QCoro::Task<QList<GeneratedRecord>> fetch(GeneratedEndpoint endpoint);
/// POST "generate/" with the values in order: a 2xx that brings a text
/// succeeds, the text (generatedText()) among the extra fields; a 2xx without
/// one is refused with answerEmpty() for an empty body, answerNotJson() for
/// one that is not JSON, else nothingGenerated; any other status is refused
/// with the answer's "detail" text, or generateFailed.
[[nodiscard]] QCoro::Task<Utils::ResultMap> generate(GeneratedEndpoint endpoint, Values values);
/// The text a generation brought.
[[nodiscard]] QString generatedText(const Utils::ResultMap& result);
/// PUT "<id>/" with the values in order: any 2xx succeeds, else refused with
/// updateFailed.
[[nodiscard]] QCoro::Task<Utils::ResultMap> update(GeneratedEndpoint endpoint, qint64 id, Values values);
/// DELETE "<id>/": 204 succeeds, else refused with deleteFailed.
[[nodiscard]] QCoro::Task<Utils::ResultMap> remove(GeneratedEndpoint endpoint, qint64 id);

}  // namespace GeneratedService
