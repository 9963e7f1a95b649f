#pragma once

// An HTTP gateway inside the test process (cpp-httplib on a free 127.0.0.1
// port). Each test sets the answers it needs and then checks what the client
// sent:
//
//   FakeGateway gateway;                                   // listening already
//   AppConstant::setApiBaseUrl(gateway.apiBaseUrl());      // http://127.0.0.1:<port>/api
//   gateway.on("POST", "/api/auth/login/check/", FakeResponse::json(200, QJsonObject{...}));
//   gateway.on("GET", "/api/projects/:id/", [](const RecordedRequest& r) {
//     return FakeResponse::json(200, QJsonObject{{"id", r.pathParam("id")}});
//   });
//   ... run the service (awaitTask) ...
//   const RecordedRequest sent = gateway.last();
//   QCOMPARE(sent.header("Accept-Language"), "en");
//   QCOMPARE(sent.json().value("email").toString(), "a@b.c");
//   QCOMPARE(gateway.count("POST", "/api/auth/token/refresh/"), 1);
//
// Patterns are full paths; ":name" matches one (still percent-encoded)
// segment, a trailing "*" matches the rest. Registering the same method and
// pattern again replaces the answer. Unrouted requests are recorded and
// answered 404 {"detail": "Not found."}. Handlers run on the server's threads:
// share state with the test through atomics or a mutex.
//
// An answer can wait behind a gate that the test opens, to keep a request in
// flight for as long as the test needs (a gate never opened is a gateway that
// never answers; stopping the gateway opens every gate):
//
//   auto gate = std::make_shared<FakeGate>();
//   gateway.on("POST", "/api/auth/token/refresh/", FakeResponse::json(200, tokens).heldBy(gate));
//   ... start the call; QTRY_COMPARE(gate->waiting(), 1); act while it waits ...
//   gate->open();
//
// FakeResponse::cut(200, half, fullLength) announces fullLength bytes, sends
// `half` and closes the connection, as a gateway whose connection drops
// mid-answer; with .stalledBy(gate) the connection stays open and silent
// after `half` until the gate opens.
//
// FakeResponse::streamed(200, length) sends `length` bytes without a
// Content-Length (chunked), made as they go: an answer of no announced
// length, of any size. .paced(bytesPerSecond) sends a body (streamed or not)
// that slowly, a tenth of a second's worth at a time: a gateway that answers
// slowly but steadily. While such a body is being sent it counts in
// answering(); it stops when the client closes the connection.
//
// FakeGateway::jwt(secondsFromNow) issues a token whose "exp" lies that many
// seconds ahead (negative: already expired).

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

/// One part of a multipart form; fileName is empty for a text field.
struct RecordedPart {
  QString name;
  QString fileName;
  QString contentType;
  QByteArray content;
};

struct RecordedRequest {
  QString method;
  /// The decoded path, such as "/api/projects/12/".
  QString path;
  /// The path as it was sent, percent-encoding kept.
  QString rawPath;
  /// The query items, decoded, in the order sent.
  QList<std::pair<QString, QString>> query;
  QList<std::pair<QString, QString>> headers;
  /// The body as sent; empty for a multipart form, whose parts are below.
  QByteArray body;
  /// The parts of a multipart form, in the order sent.
  QList<RecordedPart> parts;
  /// Values of the pattern's ":name" segments, decoded.
  QMap<QString, QString> pathParams;

  /// Case-insensitive; empty when absent.
  [[nodiscard]] QString header(const QString& name) const;
  [[nodiscard]] bool hasHeader(const QString& name) const;
  [[nodiscard]] QString queryValue(const QString& name) const;
  [[nodiscard]] bool hasQuery(const QString& name) const;
  [[nodiscard]] QString pathParam(const QString& name) const { return pathParams.value(name); }
  /// The body as a JSON object (empty when it is not one).
  [[nodiscard]] QJsonObject json() const;
  /// The multipart part with this name, or nullptr.
  [[nodiscard]] const RecordedPart* part(const QString& name) const;
  /// The bearer token sent, empty when none.
  [[nodiscard]] QString bearerToken() const;
};

/// Holds answers back until the test opens it; every answer held by it, and
/// every later one, then goes. Shared between the test and the server's threads.
class FakeGate {
 public:
  void open();
  [[nodiscard]] bool isOpen() const;
  /// Answers being held right now.
  [[nodiscard]] int waiting() const;
  /// Blocks the calling server thread until the gate opens.
  void pass();

 private:
  mutable std::mutex m_mutex;
  std::condition_variable m_opened;
  bool m_open = false;
  int m_waiting = 0;
};

struct FakeResponse {
  int status = 200;
  QByteArray body;
  QByteArray contentType = "application/json";
  QList<std::pair<QByteArray, QByteArray>> headers;
  /// Held back until this gate opens.
  std::shared_ptr<FakeGate> gate;
  /// Set by cut(): the length announced in Content-Length; the connection
  /// closes after `body`, before the answer is whole.
  std::optional<qint64> announcedLength;
  /// Set by stalledBy(): a cut answer's connection waits, silent, after
  /// `body` until this gate opens.
  std::shared_ptr<FakeGate> stall;
  /// Set by streamed(): the body's length, sent without a Content-Length
  /// (`body` first, then "x" to the length).
  std::optional<qint64> streamedLength;
  /// Set by paced(): the body goes out at this many bytes a second.
  int bytesPerSecond = 0;

  [[nodiscard]] static FakeResponse json(int status, const QJsonValue& json);
  [[nodiscard]] static FakeResponse text(int status, const QByteArray& body, const QByteArray& contentType = "text/plain");
  [[nodiscard]] static FakeResponse empty(int status);
  /// An answer whose connection drops after `body` (see above).
  [[nodiscard]] static FakeResponse cut(int status, const QByteArray& body, qint64 announcedLength,
                                        const QByteArray& contentType = "application/octet-stream");
  /// An answer of `length` bytes without a Content-Length (see above).
  [[nodiscard]] static FakeResponse streamed(int status, qint64 length,
                                             const QByteArray& contentType = "application/octet-stream");
  [[nodiscard]] FakeResponse heldBy(std::shared_ptr<FakeGate> gate) const;
  /// The body sent at this many bytes a second.
  [[nodiscard]] FakeResponse paced(int bytesPerSecond) const;
  /// A cut answer that stays silent after its body until the gate opens.
  [[nodiscard]] FakeResponse stalledBy(std::shared_ptr<FakeGate> gate) const;
};

using FakeHandler = std::function<FakeResponse(const RecordedRequest&)>;

class FakeGateway {
 public:
  /// Listens on a free 127.0.0.1 port.
  FakeGateway();
  /// Listens on the given address and port (the development gateway);
  /// isListening() tells whether the port could be had.
  FakeGateway(const QString& host, int port);
  ~FakeGateway();
  FakeGateway(const FakeGateway&) = delete;
  FakeGateway& operator=(const FakeGateway&) = delete;

  [[nodiscard]] bool isListening() const;
  [[nodiscard]] int port() const;
  /// "http://127.0.0.1:<port>"
  [[nodiscard]] QString baseUrl() const;
  /// baseUrl() + "/api", what AppConstant::setApiBaseUrl takes.
  [[nodiscard]] QString apiBaseUrl() const;

  void on(const QString& method, const QString& pattern, FakeHandler handler);
  void on(const QString& method, const QString& pattern, const FakeResponse& response);
  void clearRoutes();
  /// Holds back the answers of a route already set until `gate` opens: the
  /// route's own handler still makes them (its effects take place at once).
  void hold(const QString& method, const QString& pattern, std::shared_ptr<FakeGate> gate);
  /// Sends the answers of a route already set at this many bytes a second.
  void pace(const QString& method, const QString& pattern, int bytesPerSecond);
  /// Answers whose body (paced or streamed) is being sent right now.
  [[nodiscard]] int answering() const;

  /// Whether requests are kept (the development gateway turns it off).
  void setRecording(bool enabled);
  /// Called on the server's thread after each answer (the development
  /// gateway prints method, path and status).
  void setObserver(std::function<void(const RecordedRequest&, const FakeResponse&)> observer);
  [[nodiscard]] QList<RecordedRequest> requests() const;
  /// The requests with this method and decoded path.
  [[nodiscard]] QList<RecordedRequest> requestsTo(const QString& method, const QString& path) const;
  [[nodiscard]] int count(const QString& method, const QString& path) const;
  /// The latest request; an empty one when none came.
  [[nodiscard]] RecordedRequest last() const;
  void clearRequests();

  /// Stops listening and waits for the server's threads (the destructor does it too).
  void stop();
  /// Blocks until stop() is called from another thread.
  void waitUntilStopped();

  /// A JSON Web Token (HS256, signed with the key) whose "exp" is
  /// `secondsFromNow` from now, with any further claims.
  [[nodiscard]] static QString jwt(qint64 secondsFromNow, const QJsonObject& claims = {},
                                   const QByteArray& key = defaultJwtKey());
  /// As jwt, with "exp" given as seconds since 1970.
  [[nodiscard]] static QString jwtExpiringAt(qint64 expiresAtSecs, const QJsonObject& claims = {},
                                             const QByteArray& key = defaultJwtKey());
  /// The claims of a token signed with the key that has not expired; none otherwise.
  [[nodiscard]] static std::optional<QJsonObject> verifyJwt(const QString& token, const QByteArray& key = defaultJwtKey());
  [[nodiscard]] static QByteArray defaultJwtKey() { return QByteArrayLiteral("fake-gateway"); }

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};
