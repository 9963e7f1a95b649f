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
// FakeGateway::jwt(secondsFromNow) issues a token whose "exp" lies that many
// seconds ahead (negative: already expired).

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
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
  QList<std::pair<QString, QString>> query;
  QList<std::pair<QString, QString>> headers;
  QByteArray body;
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

struct FakeResponse {
  int status = 200;
  QByteArray body;
  QByteArray contentType = "application/json";
  QList<std::pair<QByteArray, QByteArray>> headers;
  /// Held back this long before it is sent (to keep several requests in flight).
  int delayMs = 0;

  [[nodiscard]] static FakeResponse json(int status, const QJsonValue& json);
  [[nodiscard]] static FakeResponse text(int status, const QByteArray& body, const QByteArray& contentType = "text/plain");
  [[nodiscard]] static FakeResponse empty(int status);
  [[nodiscard]] FakeResponse delayed(int milliseconds) const;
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
