#pragma once

// How every service talks to the gateway.
//
// A reading call:
//   const Utils::Headers headers = co_await Utils::sessionHeaders();   // throws tr("session_expired") without a token
//   const HttpResponse r = co_await HttpClient::get(QUrl(AppConstant::projectUrl()), headers);
//   if (r.status != 200) throw AppException(Translator::translate("failed_to_fetch_projects"));
//   ... r.jsonObject() / r.json() into records ...
//
// A creating or updating call:
//   const HttpResponse r = co_await HttpClient::postJson(QUrl(url), co_await Utils::sessionHeaders(), body);
//   co_return Utils::writeResult(r, Translator::translate("project_created"));   // the result map
//
// A deleting call (204 is success, nothing else is read):
//   const QString url = Utils::resourceUrl(AppConstant::projectUrl(), id);       // ".../projects/<id>/"
//   const HttpResponse r = co_await HttpClient::deleteResource(QUrl(url), co_await Utils::sessionHeaders());
//   co_return Utils::deleteResult(r, Translator::translate("project_deleted"));
//
// Ids and other texts from the gateway go into a URL path ONLY through
// Utils::pathSegment / Utils::resourceUrl: one percent-encoded segment, and an
// empty id (or "." / "..") is refused with InvalidPathSegment before any
// request is made.
//
// Headers: "Content-Type": "application/json", "Authorization": "Bearer <token>",
// "Accept-Language": the current language code (read anew for each request).
// Utils::sessionHeaders() obtains the token and fails with tr("session_expired")
// without one (most services); Utils::getAuthHeaders() does the same but fails
// with "Session expired. Please log in again." (the few calls that use it say
// so); Utils::buildHeaders(token, contentType) makes the set from a token you
// already hold.
//
// The result map (ResultMap) holds "success", "successMessage", "error",
// "errors" (field -> every message, in the answer's order) and any extra keys,
// with the answer's status beside them; toVariantMap() gives exactly those keys
// for QML (a field with its first message there).
// Transport failures (NetworkException) are never caught here.

#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/utils/json_utils.h"
#include "helpers/utils/ordered_json.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace Utils {

using Headers = HttpHeaders;

/// The outcome of every creating, updating or deleting call (the one type
/// writes return; reads throw an AppException instead).
struct ResultMap {
  bool success = false;
  /// The answer's HTTP status (0 when the result was not read from an answer).
  int status = 0;
  QString successMessage;
  QString error;
  /// Field name to every message it was given, fields in the order the answer
  /// gave them.
  QList<std::pair<QString, QStringList>> errors;
  /// Keys added by the caller (the sign-in check adds "select_account").
  QVariantMap extraFields;
  /// False for the short answer of a delete (HTTP 204): no "error" and no
  /// "errors" key at all.
  bool hasErrorKeys = true;

  /// Field name to its first message.
  [[nodiscard]] QVariantMap errorsMap() const;
  /// The first message of one field, empty when the answer gave none.
  [[nodiscard]] QString fieldError(const QString& field) const;
  /// Every message of one field, in order.
  [[nodiscard]] QStringList fieldMessages(const QString& field) const;
  /// Every message of every field, in order.
  [[nodiscard]] QStringList allMessages() const;
  /// The field messages as "{field: [first, second], other: [message]}".
  [[nodiscard]] QString fieldsText() const;
  /// "success", "successMessage", "error", "errors" and the extra keys.
  [[nodiscard]] QVariantMap toVariantMap() const;

  /// {"success": true, "successMessage": message}, the answer of a delete on 204.
  [[nodiscard]] static ResultMap deleted(const QString& successMessage);
  /// A refusal with its message and no field messages.
  [[nodiscard]] static ResultMap refused(const QString& error, int status = 0);
  /// A refusal read field by field, with no "error" of its own: every field
  /// with all its messages (a value that is not a list is its one message,
  /// null fields are left out), nested maps as "outer.inner" fields, and a
  /// "detail" alone as "non_field_errors".
  [[nodiscard]] static ResultMap fieldRefusal(const OrderedJsonObject& body, int status);
};

/// An id that cannot stand as a URL path segment (empty, "." or "..").
class InvalidPathSegment : public AppException {
 public:
  InvalidPathSegment() : AppException(QStringLiteral("The item has no valid id")) {}
};

/// The current language code: the stored "lang_code" when it names a supported
/// language, else "en".
[[nodiscard]] QString getLanguageCode();

/// "Content-Type" (when asked), "Authorization" (when a token is given) and
/// "Accept-Language".
[[nodiscard]] Headers buildHeaders(const std::optional<QString>& token, bool contentType = true);

/// The authenticated header set; fails with "Session expired. Please log in
/// again." when no valid token can be had.
[[nodiscard]] QCoro::Task<Headers> getAuthHeaders(bool contentType = false);

/// A valid access token, or the failure every service shows without one: an
/// AppException with the translation of "session_expired".
[[nodiscard]] QCoro::Task<QString> requireAccessToken();
/// requireAccessToken() followed by buildHeaders(token, contentType).
[[nodiscard]] QCoro::Task<Headers> sessionHeaders(bool contentType = true);

/// The result map of an answer. 200 and 201 succeed (with the answer's
/// "message" or the given text); otherwise "error" is the answer's "detail",
/// else its "error", else the messages of each field go to "errors" (a list
/// field with all its items, a text field with its text);
/// "Error occured, try again latter" when there is nothing at all. Extra
/// fields are added last and replace keys of the same name.
[[nodiscard]] ResultMap parseErrors(const OrderedJsonObject& body, int statusCode, const QString& successMessage,
                                    const QVariantMap& extraFields = {});

/// What a write answered with a page that is not JSON says.
inline const QString kAnswerNotJson = QStringLiteral("The gateway's answer is not JSON");

/// A refusal for a write whose answer would count as a success but whose body
/// is not JSON (a proxy's or a portal's page answering in the gateway's
/// place): nothing tells that the write was made. None for an empty body (a
/// gateway may answer a write with nothing) and for a JSON body.
[[nodiscard]] std::optional<ResultMap> unreadableAnswer(const HttpResponse& response);

/// A creating or updating call's answer: its body as an object (an empty one
/// when it is JSON but not an object, or empty), through parseErrors; a
/// success whose body is not JSON is refused (unreadableAnswer).
[[nodiscard]] ResultMap writeResult(const HttpResponse& response, const QString& successMessage);
/// A deleting call's answer: 204 is ResultMap::deleted, anything else as writeResult.
[[nodiscard]] ResultMap deleteResult(const HttpResponse& response, const QString& successMessage);
/// A write whose answer brings a record (a generated exam, a graded attempt):
/// refused with `refusal` unless the status is one of `statuses` (the body is
/// not read), refused with the reader's words when `read` fails with
/// JsonTypeError, otherwise a success with the answer's status and `record`
/// holding what `read` gave.
template <typename T, typename Read>
[[nodiscard]] ResultMap recordResult(const HttpResponse& response, std::initializer_list<int> statuses,
                                     const QString& refusal, std::optional<T>& record, Read read) {
  if (std::find(statuses.begin(), statuses.end(), response.status) == statuses.end()) {
    return ResultMap::refused(refusal, response.status);
  }
  try {
    record = read();
  } catch (const JsonTypeError& error) {
    return ResultMap::refused(error.message(), response.status);
  }
  ResultMap result;
  result.success = true;
  result.status = response.status;
  return result;
}

/// The error text of an answer, empty below 400: its JSON texts one per line,
/// else the fallback (followed by ": " and the reason phrase when the body is
/// not JSON).
[[nodiscard]] QString parseErrorResponse(const HttpResponse& response, const QString& fallback);

/// An authenticated JSON POST without "Accept-Language"; fails with "Session
/// expired" without a token. The answer goes through parseResponse.
[[nodiscard]] QCoro::Task<ResultMap> post(QString url, QJsonObject body);
/// The same with the body's keys sent in the order given.
[[nodiscard]] QCoro::Task<ResultMap> post(QString url, OrderedFields body);
/// The result of an answer decided by its status (2xx succeeds): on
/// failure "error" is the answer's "error", else "Unknown error" ("Invalid
/// response format" for an answer that is not a JSON object); the answer's
/// other keys are the extra fields. A 2xx whose body is not JSON is refused
/// (unreadableAnswer).
[[nodiscard]] ResultMap parseResponse(const HttpResponse& response);

/// The id percent-encoded as one URL path segment; refuses an empty id.
[[nodiscard]] QString pathSegment(const QString& id);
[[nodiscard]] QString pathSegment(qint64 id);
/// collectionUrl + "/"-joined encoded id + "/" (".../projects/" + 12 -> ".../projects/12/").
[[nodiscard]] QString resourceUrl(const QString& collectionUrl, const QString& id);
[[nodiscard]] QString resourceUrl(const QString& collectionUrl, qint64 id);

}  // namespace Utils
