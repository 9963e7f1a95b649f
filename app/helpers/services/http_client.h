#pragma once

// The application's one way onto the network.
//
//   HttpResponse r = co_await HttpClient::get(url, headers);
//   HttpResponse r = co_await HttpClient::postJson(url, headers, QJsonObject{...});
//   HttpResponse r = co_await HttpClient::putJson / patchJson(url, headers, json);
//   HttpResponse r = co_await HttpClient::postJson / putJson(url, headers, Utils::OrderedFields{...});  // keys in order
//   HttpResponse r = co_await HttpClient::deleteResource(url, headers);
//   HttpResponse r = co_await HttpClient::postMultipart(url, headers,
//                        {{"name", "x"}},                        // text fields
//                        {{"file", "/path/to/data.csv"}});       // files, read from their paths
//   HttpResponse r = co_await HttpClient::send(request);         // any method, any of the above
//
// Every answer the gateway gives, whatever its status, comes back as an
// HttpResponse: r.status, r.body (bytes), r.reasonPhrase, r.json(),
// r.jsonObject() (empty when not an object), r.orderedObject() (keys in the
// order they were written), r.isJsonObject(). A UTF-8 byte-order mark before
// a JSON body is skipped.
// A request that gets no whole HTTP answer raises NetworkException instead;
// services let it reach their controller:
// - no answer at all (refused connection, DNS, TLS failure);
// - an answer cut short: a body shorter than its Content-Length, or any other
//   transport error after the status (such an answer is never half-read as a
//   success);
// - no progress for transferTimeout() (30 s unless set) once it is out: the
//   same failure as a lost connection, with QNetworkReply::TimeoutError;
// - a request with a deadline whose whole answer has not come within it once
//   out (redirects included), however steadily it comes: TimeoutError, "The
//   answer took longer than 60 seconds" in the current language;
// - a request whose owner has gone (HttpRequest::owner): its connection is
//   closed at once and the call fails with OperationCanceledError;
// - an answer larger than its kind's limit (AnswerTooLarge, "The answer is
//   too large (2,048 MB)" in the current language): a list 256 MiB, one
//   record (or a write's answer) 16 MiB, a file (a download, a picture)
//   512 MiB, and any answer whose status is not 2xx (a refusal, an error
//   page, a redirect) 1 MiB. A length announced beyond the limit fails as
//   soon as the answer's head arrives; an answer without one fails as soon as
//   what has come passes it. Nothing of it is kept.
// A file part that cannot be read raises AppException before anything is sent.
//
// The body is taken as it arrives: room is taken for the bytes that have
// come, a MiB at most at a time, never for a length the answer announces;
// no more than a few MiB wait unread, so an answer refused for its size has
// held at most its limit and those few MiB.
//
// The pages' requests and the pictures (HttpRequest::connections) go out on
// two network access managers, each with its own connections (six to a host):
// pictures that come slowly never make a page's request wait for a
// connection. Both go through this code, with the same limits, headers and
// TLS rules. A request is handed to the network only when a connection to its
// host is free on its side (a hundred at once to a host that answered over
// HTTP/2, which carries them on one): the others wait here, in the order they
// were made, so that the transfer time-out and the deadline, which the
// network layer starts when it is handed a request, count from when it goes
// out. (Handed over at once, the requests beyond the connections waited in
// the network layer's own queue and failed there, "Connection timed out",
// never sent.) One whose owner goes while it waits is never sent.
//
// What the client does on its own:
// - Redirects are followed within the same origin (scheme, host and port),
//   at most 10 in a row; 303, and 301/302 after a POST, go on as a GET without
//   a body. A redirect to another origin is followed only by a request with
//   no "Authorization" header and no body (a file download), never from https
//   to http; otherwise the 3xx answer is what comes back.
// - A POST or PATCH is never sent twice: when a connection drops after the
//   request went out and before any answer, Qt would send it again on a new
//   connection, which could create a second record; here the call fails
//   instead (NetworkException, RemoteHostClosedError).
// - A 401 answer to a request that carries "Authorization: Bearer <token>"
//   counts as an expired access token: the session renews it once and the
//   request goes again with the new token. When the renewal is refused, the
//   session ends as sign-out does (the sign-in page opens, with "next" set to
//   the page that was shown) and the call fails with the translation of
//   "session_expired". A request of a session that has ended meanwhile is
//   neither renewed nor sent again.
//
// Coroutine pitfalls of this toolchain (GCC 12, QCoro 0.8):
// - never brace-initialise an aggregate inside a co_await expression
//   (co_await send({...}) destroys it twice): build it as a local first;
// - `co_return m_member;` (any non-const lvalue) MOVES from it: return a copy
//   (`co_return QList<X>(m_items);`) when the value must stay.
//
// Headers are a plain map (Utils::Headers, see request_utils.h, builds the
// gateway's set). TLS certificates are always verified. Requests are logged
// under the category "app.http" as method, path and status only: never the
// query, headers or bodies, which may carry tokens and passwords.

#include "helpers/exceptions/app_exception.h"
#include "helpers/services/network_causes.h"
#include "helpers/utils/json_utils.h"
#include "helpers/utils/ordered_json.h"

#include <QByteArray>
#include <QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

using HttpHeaders = QMap<QString, QString>;

/// A text field of a multipart form.
struct HttpFormField {
  QString name;
  QString value;
};

/// A file of a multipart form, read from its path when the request is sent.
struct HttpFilePart {
  QString name;      ///< the form field name, such as "file"
  QString filePath;  ///< the file to read
  QString fileName;  ///< the name announced to the gateway; the path's base name when empty
  QString contentType;  ///< guessed from the file when empty
};

/// What a successful answer holds, for its size limit (HttpClient::answerLimit).
enum class AnswerKind {
  Record,   ///< one record, a page's document, or a write's answer
  List,     ///< a list of records (through ListReader)
  File,     ///< a file's bytes: a download, a picture
  Message,  ///< a refusal, an error page, a redirect: any status outside 2xx
};

/// Whose connections carry a request (see HttpClient::manager).
enum class Connections {
  Pages,     ///< the pages' records, writes, files
  Pictures,  ///< the pictures the window shows (GatewayImages)
};

struct HttpRequest {
  QByteArray method = "GET";
  QUrl url;
  HttpHeaders headers;
  /// Raw body (JSON requests); none sends no body.
  std::optional<QByteArray> body;
  /// When either list is not empty the request is sent as multipart/form-data
  /// and `body` is ignored.
  QList<HttpFormField> formFields;
  QList<HttpFilePart> files;
  /// The file parts go before the text fields (a form whose gateway reads the
  /// document first); after them otherwise.
  bool filesFirst = false;
  /// What a 2xx answer holds (its size limit); any other status is a Message.
  AnswerKind answer = AnswerKind::Record;
  /// The connections it goes out on.
  Connections connections = Connections::Pages;
  /// The most its whole answer may take, from when it goes out to the last
  /// byte, redirects included (not the time it waits for a connection); zero
  /// for none (it then waits as long as data moves).
  std::chrono::milliseconds deadline{0};
  /// When set, the request ends when this object is destroyed: its
  /// connection is closed (or, still waiting for one, it is never sent) and
  /// the call fails (OperationCanceledError).
  QPointer<QObject> owner;
};

struct HttpResponse {
  int status = 0;
  QByteArray body;
  QByteArray reasonPhrase;
  /// The reply's own error (QNetworkReply::NoError for 2xx answers).
  QNetworkReply::NetworkError networkError = QNetworkReply::NoError;

  [[nodiscard]] bool isSuccess() const { return status >= 200 && status < 300; }
  /// The decoded body; none when it is not JSON.
  [[nodiscard]] std::optional<QJsonValue> json() const;
  [[nodiscard]] bool isJsonObject() const;
  /// The body as an object; empty when it is not JSON or not an object.
  [[nodiscard]] QJsonObject jsonObject() const;
  /// As jsonObject, keeping the order of the keys.
  [[nodiscard]] OrderedJsonObject orderedObject() const { return OrderedJsonObject::parseOrEmpty(body); }
};

/// A request that got no HTTP answer. The message is its cause in the user's
/// language (NetworkCauses: "Connection refused", "Connexion refusée").
class NetworkException : public AppException {
 public:
  explicit NetworkException(QNetworkReply::NetworkError error) : NetworkException(error, NetworkCauses::text(error)) {}
  NetworkException(QNetworkReply::NetworkError error, QString message)
      : AppException(std::move(message)), m_error(error) {}
  [[nodiscard]] QNetworkReply::NetworkError error() const { return m_error; }

 private:
  QNetworkReply::NetworkError m_error;
};

/// An answer larger than its kind allows (see HttpClient::answerLimit): the
/// request fails and nothing of the answer is kept. Its message is "The
/// answer is too large (<MB> MB)" in the current language, with the size the
/// answer announced, or what had come when it passed the limit.
class AnswerTooLarge : public NetworkException {
 public:
  AnswerTooLarge(qint64 size, QString message)
      : NetworkException(QNetworkReply::UnknownContentError, std::move(message)), m_size(size) {}
  /// In bytes.
  [[nodiscard]] qint64 size() const { return m_size; }

 private:
  qint64 m_size;
};

namespace HttpClient {
/// The network access manager of the pages' requests, or of the pictures
/// (created on first use, owned by the application object). Each has its own
/// connections.
[[nodiscard]] QNetworkAccessManager* manager(Connections connections = Connections::Pages);

/// Calls `sent` each time a request goes out, while `owner` lives (the press
/// guard: a press that set its request going is not repeated by the second
/// click of a double click). Requests made while a BackgroundSends lives are
/// not told.
void watchSends(QObject* owner, std::function<void()> sent);

/// While one lives, the requests made on this thread are the window's own
/// work in the background (a picture, a map tile), which no press sent: the
/// send watchers are not told of them. Live only around the call that makes
/// the request, never across a co_await.
class BackgroundSends {
 public:
  BackgroundSends();
  ~BackgroundSends();
  BackgroundSends(const BackgroundSends&) = delete;
  BackgroundSends& operator=(const BackgroundSends&) = delete;
};

/// How long a request that is out may go without any data moving before it
/// fails.
[[nodiscard]] std::chrono::milliseconds transferTimeout();
/// 30 s by default; tests shorten it.
void setTransferTimeout(std::chrono::milliseconds timeout);

/// The most bytes an answer of a kind may hold.
[[nodiscard]] qint64 answerLimit(AnswerKind kind);
/// Tests lower a kind's limit (to have one passed without sending hundreds
/// of MiB); zero puts the kind's own back.
void setAnswerLimit(AnswerKind kind, qint64 bytes);

[[nodiscard]] QCoro::Task<HttpResponse> send(HttpRequest request);

/// A GET whose answer is one record (AnswerKind::Record).
[[nodiscard]] QCoro::Task<HttpResponse> get(QUrl url, HttpHeaders headers);
/// A GET whose answer is of the given kind (a list, a file).
[[nodiscard]] QCoro::Task<HttpResponse> get(QUrl url, HttpHeaders headers, AnswerKind kind);
[[nodiscard]] QCoro::Task<HttpResponse> deleteResource(QUrl url, HttpHeaders headers);
/// POST with the value encoded as compact JSON.
[[nodiscard]] QCoro::Task<HttpResponse> postJson(QUrl url, HttpHeaders headers, QJsonValue json);
[[nodiscard]] QCoro::Task<HttpResponse> putJson(QUrl url, HttpHeaders headers, QJsonValue json);
[[nodiscard]] QCoro::Task<HttpResponse> patchJson(QUrl url, HttpHeaders headers, QJsonValue json);
/// POST and PUT of an object whose keys go in the order given.
[[nodiscard]] QCoro::Task<HttpResponse> postJson(QUrl url, HttpHeaders headers, Utils::OrderedFields fields);
[[nodiscard]] QCoro::Task<HttpResponse> putJson(QUrl url, HttpHeaders headers, Utils::OrderedFields fields);
/// POST without any body.
[[nodiscard]] QCoro::Task<HttpResponse> postEmpty(QUrl url, HttpHeaders headers);
/// multipart/form-data; a "Content-Type" among the headers is replaced by the
/// form's own.
[[nodiscard]] QCoro::Task<HttpResponse> postMultipart(QUrl url, HttpHeaders headers, QList<HttpFormField> fields,
                                                      QList<HttpFilePart> files);
[[nodiscard]] QCoro::Task<HttpResponse> putMultipart(QUrl url, HttpHeaders headers, QList<HttpFormField> fields,
                                                     QList<HttpFilePart> files);

/// Compact JSON text of a value (object, array or scalar).
[[nodiscard]] QByteArray encodeJson(const QJsonValue& json);
}  // namespace HttpClient
