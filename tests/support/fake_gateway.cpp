/*
 * Runs an HTTP server on its own thread and answers from a table of routes the test fills in. A
 * request is turned into a record, matched against the table, stored if recording is on, and then
 * handed to the route's handler. The answer that comes back is translated into plain content, a
 * body sent in pieces, or one that breaks off early. Test and server threads share the table, the
 * records and the gates under one mutex, which is released before a handler runs. Stopping opens
 * the known gates before joining the server thread, since a held answer would keep that join
 * waiting.
 */
#include "fake_gateway.h"

#include <sys/socket.h>

// A body written to a connection the client has closed fails the write
// instead of ending the process.
#define CPPHTTPLIB_SEND_FLAGS MSG_NOSIGNAL
#include <httplib.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

QString fromStd(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// JWT segments use the URL-safe alphabet without "=" padding, so signatures made here can be
// compared as encoded text.
QByteArray base64Url(const QByteArray& bytes) {
  return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// The pattern is split once, at registration; its unsplit form stays as the key by which a route
// is found again.
struct Route {
  QString method;
  QString pattern;
  QStringList segments;
  FakeHandler handler;
};

// Slashes at the ends give empty segments: "/api/projects/12/" becomes "", "api", "projects",
// "12", "". A path without the final slash has one segment fewer.
QStringList splitPath(const QString& path) { return path.split(QLatin1Char('/')); }

// Matches the raw path segment by segment, so an encoded "/" inside an id
// stays inside its segment.
bool matches(const Route& route, const QString& rawPath, QMap<QString, QString>& params) {
  const QStringList parts = splitPath(rawPath);
  const QStringList& pattern = route.segments;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QString& expected = pattern.at(i);
    if (expected == QLatin1String("*") && i == pattern.size() - 1) return true;
    if (i >= parts.size()) return false;
    if (expected.startsWith(QLatin1Char(':'))) {
      // An empty segment is no value: "/api/projects//" does not match "/api/projects/:id/".
      if (parts.at(i).isEmpty()) return false;
      // Decoded after splitting, so "a%2Fb" arrives as the single value "a/b". Values stay in
      // params even if a later segment fails, so the caller passes a fresh map for each route.
      params.insert(expected.mid(1), QUrl::fromPercentEncoding(parts.at(i).toUtf8()));
    } else if (expected != QUrl::fromPercentEncoding(parts.at(i).toUtf8())) {
      return false;
    }
  }
  // The loop covers the pattern's segments; this refuses a path that goes on beyond them.
  return parts.size() == pattern.size();
}

}  // namespace

struct FakeGateway::Impl {
  httplib::Server server;
  std::thread thread;
  // Stays -1 when the address could not be bound, which is what isListening() tests.
  int port = -1;
  QString host = QStringLiteral("127.0.0.1");

  // Guards the routes, the records, the recording flag, the observer, the gates and the stopping
  // flag. It is not recursive: code holding it must not call a method that locks it again.
  mutable std::mutex mutex;
  QList<Route> routes;
  QList<RecordedRequest> recorded;
  bool recording = true;
  std::function<void(const RecordedRequest&, const FakeResponse&)> observer;

  /// Gates an answer has waited behind, opened when the gateway stops.
  QList<std::shared_ptr<FakeGate>> gates;
  // Set under the mutex together with the copying of gates in stop(), so a gate registered later
  // finds it already true.
  bool stopping = false;

  // A separate mutex for waitUntilStopped(), so waiting there does not involve the lock that
  // requests need.
  std::mutex stopMutex;
  std::condition_variable stopped;
  bool isStopped = false;

  /// Paced or streamed bodies being sent.
  std::atomic<int> answering{0};

  [[nodiscard]] bool isStopping() const {
    std::lock_guard lock(mutex);
    return stopping;
  }

  /// Sends a paced or streamed body: chunked when streamed, else with its
  /// length; a tenth of a second's worth at a time when paced. It ends when
  /// the client goes (a write fails) or the gateway stops.
  void sendInPieces(const FakeResponse& answer, httplib::Response& response) {
    // Shared with the provider, which runs after handle() has returned and the answer is gone.
    const auto body = std::make_shared<QByteArray>(answer.body);
    const qint64 length = answer.streamedLength.value_or(answer.body.size());
    const int paced = answer.bytesPerSecond;
    // At 1000 bytes a second a piece is 100 bytes every 100 ms. The minimum of 1 keeps a very slow
    // body advancing; without pacing, pieces are 64 KiB.
    const qint64 piece = paced > 0 ? std::max(1, paced / 10) : 64 * 1024;
    ++answering;
    // Works out the piece from the offset alone and keeps no position of its own. Returning false
    // makes httplib give the body up.
    const auto writeFrom = [this, body, length, paced, piece](size_t offset, httplib::DataSink& sink) {
      if (isStopping()) return false;
      if (paced > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      const qint64 at = static_cast<qint64>(offset);
      const qint64 count = std::min(piece, length - at);
      // Filled with "x" first, then overwritten where the body reaches: body "abc" with length 10
      // goes out as "abcxxxxxxx". No padding is stored, so a huge length costs one piece of memory
      // at a time.
      std::string bytes(static_cast<size_t>(count), 'x');
      for (qint64 i = at; i < std::min<qint64>(at + count, body->size()); ++i) bytes[static_cast<size_t>(i - at)] = body->at(i);
      return sink.write(bytes.data(), bytes.size());
    };
    // httplib calls this when it releases the provider, whether or not the body was completed, so
    // the count comes back down for a client that left early too.
    const auto done = [this](bool) { --answering; };
    const std::string type = answer.contentType.toStdString();
    if (answer.streamedLength) {
      response.set_chunked_content_provider(
          type,
          [writeFrom, length](size_t offset, httplib::DataSink& sink) {
            // A chunked body has no length known to httplib, so the provider itself must say when
            // it is over; otherwise it would be asked for more.
            if (static_cast<qint64>(offset) >= length) {
              sink.done();
              return true;
            }
            return writeFrom(offset, sink);
          },
          done);
    } else {
      // Here httplib announces the length and stops asking once that many bytes have gone, so no
      // end check is needed.
      response.set_content_provider(
          static_cast<size_t>(length), type,
          [writeFrom](size_t offset, size_t, httplib::DataSink& sink) { return writeFrom(offset, sink); }, done);
    }
  }

  // The query items and the multipart parts as they came, in the order sent:
  // the server's own maps sort them by name.
  RecordedRequest record(const httplib::Request& request, const httplib::ContentReader* content) const {
    RecordedRequest out;
    out.method = fromStd(request.method);
    out.path = fromStd(request.path);
    // The target still has its percent-encoding and query, which the parsed path has lost.
    const std::string target = request.target.empty() ? request.path : request.target;
    const std::string::size_type mark = target.find('?');
    out.rawPath = fromStd(target.substr(0, mark));
    if (mark != std::string::npos) out.query = queryItems(fromStd(target.substr(mark + 1)));
    for (const auto& [name, value] : request.headers) out.headers.append({fromStd(name), fromStd(value)});
    // (A request that announces no body is not read: the reader would wait for the connection to close.)
    const bool hasBody = request.get_header_value<uint64_t>("Content-Length") > 0 ||
                         request.get_header_value("Transfer-Encoding").find("chunked") != std::string::npos;
    if (content == nullptr || !hasBody) {
      out.body = QByteArray(request.body.data(), static_cast<qsizetype>(request.body.size()));
    } else if (request.is_multipart_form_data()) {
      (*content)(
          [&out](const httplib::MultipartFormData& part) {
            // A part's header callback comes before its data, so the data callback can append to
            // the last part.
            out.parts.append({fromStd(part.name), fromStd(part.filename), fromStd(part.content_type), QByteArray()});
            return true;
          },
          [&out](const char* data, size_t length) {
            // Called several times for a large part, hence append rather than assign.
            if (!out.parts.isEmpty()) out.parts.last().content.append(data, static_cast<qsizetype>(length));
            return true;
          });
    } else {
      (*content)([&out](const char* data, size_t length) {
        out.body.append(data, static_cast<qsizetype>(length));
        return true;
      });
    }
    return out;
  }

  /// "a=1&b=x+y" as [("a", "1"), ("b", "x y")], decoded as a form decodes them.
  static QList<std::pair<QString, QString>> queryItems(const QString& query) {
    QList<std::pair<QString, QString>> items;
    // "+" is replaced before percent-decoding, so that an encoded plus survives: "x+y%2Bz" becomes
    // "x y+z".
    const auto decoded = [](QString text) {
      return QUrl::fromPercentEncoding(text.replace(QLatin1Char('+'), QLatin1Char(' ')).toUtf8());
    };
    for (const QString& item : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
      const qsizetype equals = item.indexOf(QLatin1Char('='));
      // An item without "=" has equals -1, for which left() returns the whole text: "flag" gives
      // the name "flag" and an empty value.
      items.append({decoded(item.left(equals)), equals < 0 ? QString() : decoded(item.mid(equals + 1))});
    }
    return items;
  }

  // Runs on a server thread, several at once for parallel requests. It only prepares the response;
  // httplib writes it after the return.
  void handle(const httplib::Request& request, httplib::Response& response,
              const httplib::ContentReader* content = nullptr) {
    RecordedRequest incoming = record(request, content);
    // Handler and observer are copied out under the lock and called without it, so they may call
    // the gateway's own methods, and a slow one does not block other requests.
    FakeHandler handler;
    std::function<void(const RecordedRequest&, const FakeResponse&)> watcher;
    {
      std::lock_guard lock(mutex);
      // The first match in registration order wins, so a specific pattern must be registered
      // before a wildcard that also covers it.
      for (const Route& route : routes) {
        QMap<QString, QString> params;
        if (route.method.compare(incoming.method, Qt::CaseInsensitive) == 0 && matches(route, incoming.rawPath, params)) {
          handler = route.handler;
          incoming.pathParams = params;
          break;
        }
      }
      // Recorded before the handler and any gate, so a test can see a request whose answer is
      // still held.
      if (recording) recorded.append(incoming);
      watcher = observer;
    }
    FakeResponse answer = handler ? handler(incoming)
                                  : FakeResponse::json(404, QJsonObject{{QStringLiteral("detail"), QStringLiteral("Not found.")}});
    if (answer.gate) {
      bool stopping = false;
      {
        std::lock_guard lock(mutex);
        // Registration and the look at the stopping flag share one lock: either stop() finds this
        // gate in the list, or this thread sees the flag and opens the gate itself. Without that,
        // an answer could wait forever during shutdown.
        if (!gates.contains(answer.gate)) gates.append(answer.gate);
        stopping = this->stopping;
      }
      if (stopping) answer.gate->open();
      answer.gate->pass();
    }
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.set_header(name.toStdString(), value.toStdString());
    if (answer.announcedLength) {
      // Writes the body, then fails the write: the server closes the
      // connection (once the stall's gate opens, when there is one).
      const auto body = std::make_shared<std::string>(answer.body.toStdString());
      // Registered already here because the wait happens later, inside the provider, where stop()
      // must be able to end it.
      if (answer.stall) {
        std::lock_guard lock(mutex);
        if (!gates.contains(answer.stall)) gates.append(answer.stall);
        if (stopping) answer.stall->open();
      }
      response.set_content_provider(static_cast<size_t>(*answer.announcedLength), answer.contentType.toStdString(),
                                    [body, stall = answer.stall](size_t offset, size_t, httplib::DataSink& sink) {
                                      // With a 40-byte body and 100 announced, the client gets 40
                                      // bytes and then a closed connection.
                                      if (offset < body->size()) sink.write(body->data() + offset, body->size() - offset);
                                      if (stall) stall->pass();
                                      return false;
                                    });
    } else if (answer.streamedLength || answer.bytesPerSecond > 0) {
      sendInPieces(answer, response);
    } else {
      response.set_content(answer.body.toStdString(), answer.contentType.toStdString());
    }
    // Comes after any wait at the gate, but before httplib sends the response.
    if (watcher) watcher(incoming, answer);
  }

  // Returns once the server accepts connections, or at once if the bind failed.
  void start(const QString& listenHost, int requestedPort) {
    host = listenHost;
    // One request per connection: nothing lingers when a test stops the server.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(1);
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) { handle(request, response); };
    // Requests with a body read it themselves, part by part in the order sent.
    const httplib::Server::HandlerWithContentReader reading =
        [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& content) {
          handle(request, response, &content);
        };
    // httplib's own routing is bypassed: one catch-all per method leads to handle(), which can
    // then record unrouted requests too.
    const std::string any = ".*";
    server.Get(any, handler);
    server.Post(any, reading);
    server.Put(any, reading);
    server.Patch(any, reading);
    server.Delete(any, reading);
    server.Options(any, handler);
    if (requestedPort == 0) {
      // The system picks a free port, so test processes running in parallel do not collide.
      port = server.bind_to_any_port(host.toStdString());
    } else {
      port = server.bind_to_port(host.toStdString(), requestedPort) ? requestedPort : -1;
    }
    // No thread is started, and stop() relies on that through its joinable() check.
    if (port <= 0) return;
    thread = std::thread([this] { server.listen_after_bind(); });
    // Requests may come as soon as the constructor returns.
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

QString RecordedRequest::header(const QString& name) const {
  for (const auto& [key, value] : headers) {
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  }
  return {};
}

// Tells a header sent with an empty value from one that is absent, which header() cannot.
bool RecordedRequest::hasHeader(const QString& name) const {
  for (const auto& [key, value] : headers) {
    if (key.compare(name, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// Names are case-sensitive, and the first of several wins: "a=1&a=2" gives "1" for "a".
QString RecordedRequest::queryValue(const QString& name) const {
  for (const auto& [key, value] : query) {
    if (key == name) return value;
  }
  return {};
}

bool RecordedRequest::hasQuery(const QString& name) const {
  for (const auto& [key, value] : query) {
    if (key == name) return true;
  }
  return false;
}

// Malformed text and a top-level array both give an empty object, so a test that must tell them
// apart has to look at body.
QJsonObject RecordedRequest::json() const { return QJsonDocument::fromJson(body).object(); }

// The pointer leads into this record's own list. Keep the record in a variable while using it;
// from a temporary such as last() it would dangle.
const RecordedPart* RecordedRequest::part(const QString& name) const {
  for (const RecordedPart& candidate : parts) {
    if (candidate.name == name) return &candidate;
  }
  return nullptr;
}

QString RecordedRequest::bearerToken() const {
  const QString value = header(QStringLiteral("Authorization"));
  // The scheme is compared with its exact case; 7 is the length of "Bearer " with its space.
  return value.startsWith(QLatin1String("Bearer ")) ? value.mid(7) : QString();
}

FakeResponse FakeResponse::json(int status, const QJsonValue& json) {
  FakeResponse response;
  response.status = status;
  if (json.isObject()) {
    response.body = QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact);
  } else if (json.isArray()) {
    response.body = QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact);
  } else {
    // QJsonDocument holds only an object or an array, so a bare value is wrapped and the brackets
    // cut off: true becomes "[true]", then "true".
    const QByteArray wrapped = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
    response.body = wrapped.mid(1, wrapped.size() - 2);
  }
  return response;
}

FakeResponse FakeResponse::text(int status, const QByteArray& body, const QByteArray& contentType) {
  FakeResponse response;
  response.status = status;
  response.body = body;
  response.contentType = contentType;
  return response;
}

FakeResponse FakeResponse::empty(int status) { return text(status, QByteArray(), QByteArray()); }

FakeResponse FakeResponse::cut(int status, const QByteArray& body, qint64 announcedLength,
                               const QByteArray& contentType) {
  FakeResponse response = text(status, body, contentType);
  response.announcedLength = announcedLength;
  return response;
}

FakeResponse FakeResponse::streamed(int status, qint64 length, const QByteArray& contentType) {
  FakeResponse response = text(status, QByteArray(), contentType);
  response.streamedLength = length;
  return response;
}

// Like heldBy() and stalledBy(), returns a changed copy, so the calls can be chained and one base
// answer reused.
FakeResponse FakeResponse::paced(int bytesPerSecond) const {
  FakeResponse copy = *this;
  copy.bytesPerSecond = bytesPerSecond;
  return copy;
}

FakeResponse FakeResponse::heldBy(std::shared_ptr<FakeGate> gate) const {
  FakeResponse copy = *this;
  copy.gate = std::move(gate);
  return copy;
}

// Has an effect only together with cut(), since handle() looks at the stall just for an answer
// with an announced length.
FakeResponse FakeResponse::stalledBy(std::shared_ptr<FakeGate> gate) const {
  FakeResponse copy = *this;
  copy.stall = std::move(gate);
  return copy;
}

// There is no way to close a gate again; a new phase of holding needs a new gate.
void FakeGate::open() {
  std::lock_guard lock(m_mutex);
  m_open = true;
  m_opened.notify_all();
}

bool FakeGate::isOpen() const {
  std::lock_guard lock(m_mutex);
  return m_open;
}

int FakeGate::waiting() const {
  std::lock_guard lock(m_mutex);
  return m_waiting;
}

// The predicate lets a thread through at once if the gate is already open, and guards against
// spurious wake-ups. In the open case the count rises and falls under one lock, so waiting() does
// not show it.
void FakeGate::pass() {
  std::unique_lock lock(m_mutex);
  ++m_waiting;
  m_opened.wait(lock, [this] { return m_open; });
  --m_waiting;
}

FakeGateway::FakeGateway() : d(std::make_unique<Impl>()) { d->start(QStringLiteral("127.0.0.1"), 0); }

FakeGateway::FakeGateway(const QString& host, int port) : d(std::make_unique<Impl>()) { d->start(host, port); }

FakeGateway::~FakeGateway() { stop(); }

bool FakeGateway::isListening() const { return d->port > 0; }

int FakeGateway::port() const { return d->port; }

QString FakeGateway::baseUrl() const {
  const QString host = d->host == QLatin1String("0.0.0.0") ? QStringLiteral("127.0.0.1") : d->host;
  return QStringLiteral("http://") + host + QLatin1Char(':') + QString::number(d->port);
}

QString FakeGateway::apiBaseUrl() const { return baseUrl() + QStringLiteral("/api"); }

// Replacing keeps the route's place in the matching order. Patterns are compared as text, so ":id"
// and ":key" in the same place make two routes, of which the earlier answers.
void FakeGateway::on(const QString& method, const QString& pattern, FakeHandler handler) {
  std::lock_guard lock(d->mutex);
  for (Route& route : d->routes) {
    if (route.method.compare(method, Qt::CaseInsensitive) == 0 && route.pattern == pattern) {
      route.handler = std::move(handler);
      return;
    }
  }
  d->routes.append({method, pattern, splitPath(pattern), std::move(handler)});
}

void FakeGateway::on(const QString& method, const QString& pattern, const FakeResponse& response) {
  on(method, pattern, [response](const RecordedRequest&) { return response; });
}

// Wraps the present handler, which runs first and whose answer then waits. A later on() for the
// same route drops the wrapper; for a route not yet set, nothing happens.
void FakeGateway::hold(const QString& method, const QString& pattern, std::shared_ptr<FakeGate> gate) {
  std::lock_guard lock(d->mutex);
  for (Route& route : d->routes) {
    if (route.method.compare(method, Qt::CaseInsensitive) == 0 && route.pattern == pattern) {
      route.handler = [answer = std::move(route.handler), gate = std::move(gate)](const RecordedRequest& request) {
        return answer(request).heldBy(gate);
      };
      return;
    }
  }
}

void FakeGateway::pace(const QString& method, const QString& pattern, int bytesPerSecond) {
  std::lock_guard lock(d->mutex);
  for (Route& route : d->routes) {
    if (route.method.compare(method, Qt::CaseInsensitive) == 0 && route.pattern == pattern) {
      // Wrappers nest, so a route can be both held and paced, in either order of the calls.
      route.handler = [answer = std::move(route.handler), bytesPerSecond](const RecordedRequest& request) {
        return answer(request).paced(bytesPerSecond);
      };
      return;
    }
  }
}

int FakeGateway::answering() const { return d->answering; }

// A request that has already copied its handler is still answered by it; later ones get the 404.
void FakeGateway::clearRoutes() {
  std::lock_guard lock(d->mutex);
  d->routes.clear();
}

void FakeGateway::setRecording(bool enabled) {
  std::lock_guard lock(d->mutex);
  d->recording = enabled;
}

void FakeGateway::setObserver(std::function<void(const RecordedRequest&, const FakeResponse&)> observer) {
  std::lock_guard lock(d->mutex);
  d->observer = std::move(observer);
}

QList<RecordedRequest> FakeGateway::requests() const {
  std::lock_guard lock(d->mutex);
  return d->recorded;
}

// Works on the snapshot from requests(), which takes the lock itself, so none is taken here. The
// query plays no part in the comparison.
QList<RecordedRequest> FakeGateway::requestsTo(const QString& method, const QString& path) const {
  QList<RecordedRequest> matching;
  for (const RecordedRequest& request : requests()) {
    if (request.method.compare(method, Qt::CaseInsensitive) == 0 && request.path == path) matching.append(request);
  }
  return matching;
}

int FakeGateway::count(const QString& method, const QString& path) const {
  return static_cast<int>(requestsTo(method, path).size());
}

RecordedRequest FakeGateway::last() const {
  std::lock_guard lock(d->mutex);
  return d->recorded.isEmpty() ? RecordedRequest() : d->recorded.last();
}

void FakeGateway::clearRequests() {
  std::lock_guard lock(d->mutex);
  d->recorded.clear();
}

// May be called again, as the destructor does after an explicit stop: the thread is no longer
// joinable then and the rest is harmless to repeat.
void FakeGateway::stop() {
  QList<std::shared_ptr<FakeGate>> gates;
  {
    std::lock_guard lock(d->mutex);
    d->stopping = true;
    gates = d->gates;
  }
  // Opened outside the lock, and before the join: threads blocked in pass() must get away for the
  // server to finish.
  for (const std::shared_ptr<FakeGate>& gate : gates) gate->open();
  if (d->thread.joinable()) {
    d->server.stop();
    d->thread.join();
  }
  std::lock_guard lock(d->stopMutex);
  d->isStopped = true;
  d->stopped.notify_all();
}

void FakeGateway::waitUntilStopped() {
  std::unique_lock lock(d->stopMutex);
  // The flag makes this return at once when stop() has already run.
  d->stopped.wait(lock, [this] { return d->isStopped; });
}

QString FakeGateway::jwt(qint64 secondsFromNow, const QJsonObject& claims, const QByteArray& key) {
  return jwtExpiringAt(QDateTime::currentSecsSinceEpoch() + secondsFromNow, claims, key);
}

QString FakeGateway::jwtExpiringAt(qint64 expiresAtSecs, const QJsonObject& claims, const QByteArray& key) {
  QJsonObject payload = claims;
  // Inserted after the caller's claims, so it replaces an "exp" among them.
  payload.insert(QStringLiteral("exp"), expiresAtSecs);
  const QByteArray header = base64Url(R"({"alg":"HS256","typ":"JWT"})");
  const QByteArray body = base64Url(QJsonDocument(payload).toJson(QJsonDocument::Compact));
  // The signature covers the encoded text, dot included, not the JSON behind it.
  const QByteArray signingInput = header + '.' + body;
  const QByteArray signature =
      base64Url(QMessageAuthenticationCode::hash(signingInput, key, QCryptographicHash::Sha256));
  return QString::fromLatin1(signingInput + '.' + signature);
}

// Recomputes the HMAC over the first two segments as received and reads the claims after it
// agrees. The token's own header is not consulted: HS256 is assumed.
std::optional<QJsonObject> FakeGateway::verifyJwt(const QString& token, const QByteArray& key) {
  const QStringList parts = token.split(QLatin1Char('.'));
  if (parts.size() != 3) return std::nullopt;
  const QByteArray signingInput = (parts.at(0) + QLatin1Char('.') + parts.at(1)).toLatin1();
  const QByteArray expected =
      base64Url(QMessageAuthenticationCode::hash(signingInput, key, QCryptographicHash::Sha256));
  if (expected != parts.at(2).toLatin1()) return std::nullopt;
  const QByteArray payload = QByteArray::fromBase64(parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding);
  const QJsonObject claims = QJsonDocument::fromJson(payload).object();
  // A missing or non-numeric "exp" reads as 0 and so counts as expired. A token expiring in the
  // current second is still accepted.
  if (claims.value(QStringLiteral("exp")).toInteger() < QDateTime::currentSecsSinceEpoch()) return std::nullopt;
  return claims;
}
