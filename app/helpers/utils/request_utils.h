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
#include <QJsonArray>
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
  InvalidPathSegment();
};

/// The current language code ("en", "sw", "es" or "fr"): the language in
/// memory, as Language::getLanguage gives it.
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

/// Reading an answer: one reading per cause, so a failure names what went
/// wrong once and never quotes markup.
///   status the call does not take   failStatus(): the call's own failure text,
///                                   with the status's words beside it (a page
///                                   whose phrase is that text says the status)
///   a body that is not JSON         unreadableText(): a failure status reads as
///                                   its words ("502 Bad Gateway"), an empty
///                                   body as empty, anything else as not JSON
///   JSON of another shape           the reader's own words ("The project list
///                                   is not a list")
///   no answer                       the network's cause (NetworkCauses)
/// Reading helpers: decodedAnswer(), objectAnswer(), and readJsonAnswer()
/// for a reader on a worker thread. Every list is read by ListReader
/// (helpers/services/list_reader.h). A read awaited through failingAs() with
/// its failure text names the call before each cause but a status's too
/// (ReadFailure, TransportFailure), as failStatus() does: a page says a
/// failed load in its own words whatever the cause.

/// A read the gateway answered with a status it does not take. Its message is
/// the call's failure text; the status is kept beside it in words, and its
/// text form names it after the message ("Exception: Failed to load roles:
/// 500 Internal Server Error"): the cause is said wherever it shows. A page
/// that says what failed in a phrase of its own shows the status alone after
/// it (FailureWords).
class StatusFailure : public AppException {
 public:
  StatusFailure(QString message, int status, QString statusWords)
      : AppException(std::move(message)), m_status(status), m_statusWords(std::move(statusWords)) {}
  [[nodiscard]] QString toString() const override {
    return AppException::toString() + QStringLiteral(": ") + m_statusWords;
  }
  [[nodiscard]] int status() const { return m_status; }
  /// "502 Bad Gateway".
  [[nodiscard]] const QString& statusWords() const { return m_statusWords; }

 private:
  int m_status;
  QString m_statusWords;
};

/// A read that got no answer (NetworkException: no connection, a time-out,
/// an answer too large). Its message is the call's failure text, its cause
/// the network's in the user's language, named after the message as a
/// status is ("Exception: Failed to load roles: Connection refused"); a page
/// that says what failed in a phrase of its own shows the cause alone after
/// it (FailureWords).
class TransportFailure : public NetworkException {
 public:
  TransportFailure(QString message, const NetworkException& cause)
      : NetworkException(cause.error(), std::move(message)), m_cause(cause.message()) {}
  [[nodiscard]] QString toString() const override { return AppException::toString() + QStringLiteral(": ") + m_cause; }
  /// "Connection refused".
  [[nodiscard]] const QString& cause() const { return m_cause; }

 private:
  QString m_cause;
};

/// An answer whose body is not JSON, as a reader meets it: its message is
/// what unreadableText() says of the answer (not JSON, empty, or the failure
/// status it came with). failingAs() names the read before it.
class UnreadableAnswer : public AppException {
 public:
  using AppException::AppException;
};

/// A read whose answer came but could not be read: not JSON (an
/// UnreadableAnswer), or JSON of another shape (a JsonTypeError, whose
/// developer's words stay beside it as `detail`). Its message is the call's
/// failure text, its cause what was wrong with the answer, named after the
/// message as a status is ("Exception: Failed to load roles: The gateway's
/// answer is not JSON"); a page that says what failed in a phrase of its own
/// shows the cause alone after it (FailureWords).
class ReadFailure : public AppException {
 public:
  ReadFailure(QString message, QString cause, QString detail = {})
      : AppException(std::move(message)), m_cause(std::move(cause)), m_detail(std::move(detail)) {}
  [[nodiscard]] QString toString() const override { return AppException::toString() + QStringLiteral(": ") + m_cause; }
  /// "The gateway's answer is not JSON".
  [[nodiscard]] const QString& cause() const { return m_cause; }
  /// What did not read, in the reader's own words (a shape's); empty otherwise.
  [[nodiscard]] const QString& detail() const { return m_detail; }

 private:
  QString m_cause;
  QString m_detail;
};

/// Inside a handler: throws the failure being handled as a read of
/// `failureText` names it (see failingAs()); one of another kind, or one
/// named already, as it is.
[[noreturn]] void failAs(const QString& failureText);

/// Awaits a read (its request, or the reading of its answer, or both): one
/// that gets no answer fails as a TransportFailure with the read's failure
/// text, one whose answer does not read (not JSON, the wrong shape) as a
/// ReadFailure with it, as a status it does not take fails with it
/// (failStatus). So a read says what failed in one way whatever the cause.
template <typename T>
QCoro::Task<T> failingAs(QCoro::Task<T> request, QString failureText) {
  try {
    co_return co_await std::move(request);
  } catch (...) {
    failAs(failureText);
  }
}

/// The same for a reading made at once (an answer read where it came).
template <typename Read>
auto readingAs(const QString& failureText, Read read) -> decltype(read()) {
  try {
    return read();
  } catch (...) {
    failAs(failureText);
  }
}

/// A status in words, as a user reads it: the number and its standard phrase
/// in the current language ("502 Bad Gateway"); a number without one of ours
/// takes the answer's own reason phrase when it is plain, else reads "HTTP 599".
[[nodiscard]] QString statusWords(int status, const QByteArray& reasonPhrase = {});
[[nodiscard]] QString statusWords(const HttpResponse& response);

/// Whether a text holds markup (an HTML or XML page, a tag anywhere): such an
/// answer is never quoted.
[[nodiscard]] bool holdsMarkup(const QByteArray& text);

/// "The gateway's answer is not JSON", in the current language.
[[nodiscard]] QString answerNotJson();
/// "The gateway's answer is empty", in the current language.
[[nodiscard]] QString answerEmpty();
/// "The gateway's answer has the wrong shape", in the current language (what
/// a JsonTypeError says).
[[nodiscard]] QString answerWrongShape();

/// What an answer whose body is not JSON reads as: a status outside 2xx as
/// its words, an empty body as empty, anything else as not JSON. (Only the
/// body's emptiness is looked at: the caller knows it is not JSON.)
[[nodiscard]] QString unreadableText(const HttpResponse& response);

/// Throws StatusFailure(failureText) for this answer.
[[noreturn]] void failStatus(const HttpResponse& response, const QString& failureText);

/// The body decoded; an answer that is not JSON fails as an UnreadableAnswer
/// saying unreadableText().
[[nodiscard]] QJsonValue decodedAnswer(const HttpResponse& response);
/// The same with the answer's unreadableText() made beforehand: on a worker
/// thread, which reads no text table.
[[nodiscard]] QJsonValue decodedAnswer(const HttpResponse& response, const QString& unreadable);
/// The body as an object; not JSON fails as decodedAnswer(), JSON of another
/// shape with JsonTypeError(wrongShape).
[[nodiscard]] QJsonObject objectAnswer(const HttpResponse& response, const QString& wrongShape);
/// Whether the text is JSON (any value, a bare scalar too).
[[nodiscard]] bool isJson(const QByteArray& text);
/// Runs `read`, a reader of an answer's text that fails with JsonTypeError on
/// what it cannot take (a list read element by element on a worker thread);
/// when the text is not JSON at all, the failure reads `unreadable` instead
/// (the answer's unreadableText(), made on the window thread).
template <typename Read>
auto readJsonAnswer(const QByteArray& text, const QString& unreadable, Read read) -> decltype(read()) {
  try {
    return read();
  } catch (const JsonTypeError&) {
    if (!isJson(text)) throw UnreadableAnswer(unreadable);
    throw;
  }
}

/// What a failure that quotes an answer quotes: its plain words. A JSON
/// answer gives its "detail" or "error" text, else every text it holds; a
/// plain text is quoted as it is (on one line, at most 300 characters); an
/// answer holding markup, or nothing, reads as its status's words.
[[nodiscard]] QString quotedWords(const HttpResponse& response);

/// A refusal for a write whose answer would count as a success but whose body
/// is not JSON (a proxy's or a portal's page answering in the gateway's
/// place): nothing tells that the write was made; it reads answerNotJson().
/// None for an empty body (a gateway may answer a write with nothing) and for
/// a JSON body.
[[nodiscard]] std::optional<ResultMap> unreadableAnswer(const HttpResponse& response);

/// A creating or updating call's answer: its body as an object (an empty one
/// when it is JSON but not an object, or empty), through parseErrors; a
/// success whose body is not JSON is refused (unreadableAnswer), and a failure
/// status from 400 whose answer gives no words reads as that status
/// ("502 Bad Gateway", "413 Content Too Large").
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

/// Whether an answer says why it refuses in words of its own: a "detail", an
/// "error" or a field's message, as parseErrors() reads them. A proxy's page,
/// an empty or a wordless body says nothing.
[[nodiscard]] bool saysWhy(const HttpResponse& response);

/// The error text of an answer, empty below 400: its JSON texts one per line,
/// else the fallback (followed by ": " and the status's words when the body
/// is not JSON).
[[nodiscard]] QString parseErrorResponse(const HttpResponse& response, const QString& fallback);

/// An authenticated JSON POST without "Accept-Language"; fails with "Session
/// expired" without a token. The answer goes through parseResponse.
[[nodiscard]] QCoro::Task<ResultMap> post(QString url, QJsonObject body);
/// The same with the body's keys sent in the order given.
[[nodiscard]] QCoro::Task<ResultMap> post(QString url, OrderedFields body);
/// The result of an answer decided by its status (2xx succeeds): on
/// failure "error" is the answer's "error", else, from 400, the status in
/// words, and below it "Unknown error" ("Invalid response format" for an
/// answer that is not a JSON object); the answer's other keys are the extra
/// fields. A 2xx whose body is not JSON is refused (unreadableAnswer).
[[nodiscard]] ResultMap parseResponse(const HttpResponse& response);

/// The id percent-encoded as one URL path segment; refuses an empty id.
[[nodiscard]] QString pathSegment(const QString& id);
[[nodiscard]] QString pathSegment(qint64 id);
/// collectionUrl + "/"-joined encoded id + "/" (".../projects/" + 12 -> ".../projects/12/").
[[nodiscard]] QString resourceUrl(const QString& collectionUrl, const QString& id);
[[nodiscard]] QString resourceUrl(const QString& collectionUrl, qint64 id);

}  // namespace Utils
