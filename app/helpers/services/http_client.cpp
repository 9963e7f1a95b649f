#include "http_client.h"
#include "helpers/services/localizations/translator.h"

#include "helpers/services/auth_service.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QCoroSignal>
#include <QCoroTimer>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QLocale>
#include <QLoggingCategory>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

Q_LOGGING_CATEGORY(lcHttp, "app.http")

namespace {

std::chrono::milliseconds& timeoutSetting() {
  static std::chrono::milliseconds timeout{30000};
  return timeout;
}

constexpr int kMaxRedirects = 10;
/// The most of an answer's body read in one turn of the event loop, and the
/// most room taken at a time for it.
constexpr qint64 kReadSlice = 1024 * 1024;
constexpr qint64 kMiB = 1024 * 1024;
/// The most of an answer that waits unread in the network layer: beyond it
/// the connection is not read until the client has taken some.
constexpr qint64 kUnreadMost = 4 * kReadSlice;

/// Limits tests set in place of a kind's own (zero: none set).
qint64& limitSetting(AnswerKind kind) {
  static qint64 settings[4] = {0, 0, 0, 0};
  return settings[static_cast<int>(kind)];
}

/// The limit of an answer of this kind with this status: a status outside
/// 2xx is a message, whatever the request asked for.
qint64 limitOf(AnswerKind kind, int status) {
  const bool success = status >= 200 && status < 300;
  return HttpClient::answerLimit(success ? kind : AnswerKind::Message);
}

/// Whether an answer with this status to this method has a body (a HEAD's
/// and a 204's announce a length they do not send).
bool carriesAnswer(const QByteArray& method, int status) {
  return method != "HEAD" && status >= 200 && status != 204 && status != 304;
}

/// "The answer is too large (2,048 MB)", in the current language and its
/// way of writing numbers; the size in MiB, rounded up.
AnswerTooLarge tooLarge(qint64 size) {
  const qint64 megabytes = (size + kMiB - 1) / kMiB;
  const QString number = QLocale(Language::getLanguage().code()).toString(megabytes);
  return AnswerTooLarge(size, Translator::translateOr(QStringLiteral("answer_too_large"),
                                                      QStringLiteral("The answer is too large (%1 MB)"))
                                  .arg(number));
}

/// "The answer took longer than 60 seconds", in the current language: a
/// request whose whole answer did not come within its deadline.
NetworkException tooSlow(std::chrono::milliseconds deadline) {
  const qint64 seconds = (deadline.count() + 999) / 1000;
  const QString number = QLocale(Language::getLanguage().code()).toString(seconds);
  return NetworkException(QNetworkReply::TimeoutError,
                          Translator::translateOr(QStringLiteral("answer_too_slow"),
                                                  QStringLiteral("The answer took longer than %1 seconds"))
                              .arg(number));
}

bool isMultipart(const HttpRequest& request) { return !request.formFields.isEmpty() || !request.files.isEmpty(); }

bool carriesBody(const HttpRequest& request) { return request.body.has_value() || isMultipart(request); }

// Methods that may be sent twice without doing anything twice.
bool isIdempotent(const QByteArray& method) {
  return method == "GET" || method == "HEAD" || method == "PUT" || method == "DELETE" || method == "OPTIONS";
}

std::optional<QString> header(const HttpHeaders& headers, const QString& name) {
  for (auto it = headers.constBegin(); it != headers.constEnd(); ++it) {
    if (it.key().compare(name, Qt::CaseInsensitive) == 0) return it.value();
  }
  return std::nullopt;
}

void setHeader(HttpHeaders& headers, const QString& name, const QString& value) {
  for (auto it = headers.begin(); it != headers.end();) {
    it = it.key().compare(name, Qt::CaseInsensitive) == 0 ? headers.erase(it) : std::next(it);
  }
  headers.insert(name, value);
}

void removeHeader(HttpHeaders& headers, const QString& name) {
  for (auto it = headers.begin(); it != headers.end();) {
    it = it.key().compare(name, Qt::CaseInsensitive) == 0 ? headers.erase(it) : std::next(it);
  }
}

std::optional<QString> bearerToken(const HttpHeaders& headers) {
  const std::optional<QString> value = header(headers, QStringLiteral("Authorization"));
  if (!value || !value->startsWith(QLatin1String("Bearer "))) return std::nullopt;
  return value->mid(7);
}

// Keeps a form's name or file name inside its quotes: a name taken from a file
// on disk may hold a quote or a line break.
QByteArray quotedParameter(const QString& text) {
  QByteArray bytes = text.toUtf8();
  bytes.replace('"', "%22");
  bytes.replace('\r', "%0D");
  bytes.replace('\n', "%0A");
  return '"' + bytes + '"';
}

// A request body read straight from its pieces (bytes, and files read as
// they are sent). One that may not be sent twice refuses to rewind until the
// gateway has answered: when a connection drops after the request went out
// and before any answer, Qt then fails the request (ContentReSendError) where
// it would otherwise quietly send it again on a new connection. (Qt also
// rewinds after a 307 or 308 answer, which is harmless: the status is known by
// then, as Qt hands the answer's headers over before it asks to rewind.)
class RequestBody final : public QIODevice {
 public:
  struct Piece {
    QByteArray bytes;
    std::unique_ptr<QFile> file;
  };

  RequestBody(std::vector<Piece> pieces, bool rewindable) : m_pieces(std::move(pieces)), m_rewindable(rewindable) {
    for (const Piece& piece : m_pieces) m_total += piece.file ? piece.file->size() : piece.bytes.size();
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  }

  [[nodiscard]] bool isSequential() const override { return false; }
  [[nodiscard]] qint64 size() const override { return m_total; }
  [[nodiscard]] bool atEnd() const override { return m_position >= m_total; }
  [[nodiscard]] qint64 bytesAvailable() const override { return m_total - m_position + QIODevice::bytesAvailable(); }

  bool reset() override { return seek(0); }
  bool seek(qint64 position) override {
    if (position == m_position) return QIODevice::seek(position);
    if (position != 0 || !(m_rewindable || answered())) return false;
    for (Piece& piece : m_pieces) {
      if (piece.file && !piece.file->seek(0)) return false;
    }
    m_piece = 0;
    m_offset = 0;
    m_position = 0;
    return QIODevice::seek(0);
  }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    qint64 done = 0;
    while (done < maxSize && m_piece < m_pieces.size()) {
      Piece& piece = m_pieces[m_piece];
      qint64 read = 0;
      if (piece.file) {
        read = piece.file->read(data + done, maxSize - done);
        if (read < 0) return done > 0 ? done : -1;
      } else {
        read = qMin(maxSize - done, piece.bytes.size() - m_offset);
        std::memcpy(data + done, piece.bytes.constData() + m_offset, static_cast<size_t>(read));
        m_offset += read;
      }
      done += read;
      const bool finished = piece.file ? piece.file->atEnd() : m_offset >= piece.bytes.size();
      if (finished) {
        ++m_piece;
        m_offset = 0;
      } else if (read == 0) {
        break;
      }
    }
    m_position += done;
    return done;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  // Whether the reply this body belongs to has its status: the gateway got
  // the request and answered it.
  [[nodiscard]] bool answered() const {
    const auto* reply = qobject_cast<const QNetworkReply*>(parent());
    return reply != nullptr && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
  }

  std::vector<Piece> m_pieces;
  bool m_rewindable;
  qint64 m_total = 0;
  size_t m_piece = 0;
  qint64 m_offset = 0;
  qint64 m_position = 0;
};

struct Body {
  std::unique_ptr<RequestBody> device;
  QByteArray contentType;  ///< set for a multipart form only
};

// multipart/form-data, written out as the request is sent; the files are
// opened now, so one that cannot be read fails before anything goes out.
Body multipartBody(const HttpRequest& request, bool rewindable) {
  QByteArray boundary = "norvia-";
  for (int i = 0; i < 3; ++i) boundary += QByteArray::number(QRandomGenerator::system()->generate64(), 36);
  std::vector<RequestBody::Piece> pieces;
  const auto addFields = [&] {
    for (const HttpFormField& field : request.formFields) {
      pieces.push_back({"--" + boundary + "\r\nContent-Disposition: form-data; name=" + quotedParameter(field.name) +
                            "\r\n\r\n" + field.value.toUtf8() + "\r\n",
                        nullptr});
    }
  };
  static const QMimeDatabase mimeTypes;
  const auto addFiles = [&] {
    for (const HttpFilePart& filePart : request.files) {
      auto file = std::make_unique<QFile>(filePart.filePath);
      if (!file->open(QIODevice::ReadOnly)) {
        throw AppException(Translator::translateOnAnyThread(QStringLiteral("file_cannot_be_read"),
                                                            QStringLiteral("The file %1 cannot be read"))
                               .arg(QFileInfo(filePart.filePath).fileName()));
      }
      const QString fileName =
          filePart.fileName.isEmpty() ? QFileInfo(filePart.filePath).fileName() : filePart.fileName;
      const QString contentType =
          filePart.contentType.isEmpty() ? mimeTypes.mimeTypeForFile(filePart.filePath).name() : filePart.contentType;
      pieces.push_back({"--" + boundary + "\r\nContent-Disposition: form-data; name=" +
                            quotedParameter(filePart.name) + "; filename=" + quotedParameter(fileName) +
                            "\r\nContent-Type: " + contentType.toUtf8() + "\r\n\r\n",
                        nullptr});
      pieces.push_back({QByteArray(), std::move(file)});
      pieces.push_back({"\r\n", nullptr});
    }
  };
  if (request.filesFirst) {
    addFiles();
    addFields();
  } else {
    addFields();
    addFiles();
  }
  pieces.push_back({"--" + boundary + "--\r\n", nullptr});
  return {std::make_unique<RequestBody>(std::move(pieces), rewindable), "multipart/form-data; boundary=" + boundary};
}

Body requestBody(const HttpRequest& request) {
  const bool rewindable = isIdempotent(request.method);
  if (isMultipart(request)) return multipartBody(request, rewindable);
  if (!request.body) return {};
  std::vector<RequestBody::Piece> pieces;
  pieces.push_back({*request.body, nullptr});
  return {std::make_unique<RequestBody>(std::move(pieces), rewindable), QByteArray()};
}

// Failures of the connection itself, as opposed to the errors Qt derives from
// an HTTP status (404, 500 ...), which the status already tells.
bool isTransportError(QNetworkReply::NetworkError error) {
  if (error == QNetworkReply::NoError) return false;
  if (error < 100) return true;
  if (error < 200) return error != QNetworkReply::ProxyAuthenticationRequiredError;
  return error == QNetworkReply::ContentReSendError || error == QNetworkReply::ProtocolUnknownError ||
         error == QNetworkReply::ProtocolFailure;
}

struct Answer {
  HttpResponse response;
  QByteArray location;
};

struct SendWatcher {
  QPointer<QObject> owner;
  std::function<void()> sent;
};

QList<SendWatcher>& sendWatchers() {
  static QList<SendWatcher> watchers;
  return watchers;
}

/// How many BackgroundSends live on this thread.
thread_local int backgroundSends = 0;

void tellSent() {
  if (backgroundSends > 0) return;
  QList<SendWatcher>& watchers = sendWatchers();
  watchers.removeIf([](const SendWatcher& watcher) { return watcher.owner == nullptr; });
  for (const SendWatcher& watcher : QList<SendWatcher>(watchers)) {
    if (watcher.owner != nullptr) watcher.sent();
  }
}

/// The most requests out at once to one origin on one set of connections: the
/// connections the network layer opens to a host, or, once an answer from
/// there came over HTTP/2, the streams its one connection carries at once.
constexpr int kConnectionsPerHost = 6;
constexpr int kStreamsPerConnection = 100;

int portOf(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
}

/// A request's place among those out to its origin on its connections. The
/// network layer starts a request's transfer time-out when it is handed the
/// request, and keeps one that finds every connection to its host busy in a
/// queue of its own, where that time runs out with nothing sent: so a request
/// waits here instead, and is handed over only once there is room. A place is
/// out at once when there is room and nobody waits before it; otherwise it
/// waits its turn, and moved() is told (on a later turn of the event loop)
/// when it is let out, or when its request's owner went. Its end gives the
/// place to the next one waiting, or takes it out of the queue.
class LanePlace : public QObject {
  Q_OBJECT

 public:
  explicit LanePlace(QString lane);
  ~LanePlace() override;
  LanePlace(const LanePlace&) = delete;
  LanePlace& operator=(const LanePlace&) = delete;

  [[nodiscard]] bool isOut() const { return m_out; }
  /// Tells it (on a later turn) that it should look again: its owner went.
  void nudge() {
    QMetaObject::invokeMethod(this, [this] { emit moved(); }, Qt::QueuedConnection);
  }
  /// Its origin answered over HTTP/2: as many go out at once as its one
  /// connection carries.
  void multiplexed();

 signals:
  void moved();

 private:
  friend void letOut(const QString& key);
  QString m_lane;
  bool m_out = false;
};

struct Lane {
  int out = 0;
  int room = kConnectionsPerHost;
  /// In the order they came.
  QList<LanePlace*> waiting;
};

/// By connections and origin; a lane is kept once made (it is small, and
/// remembers an origin's HTTP/2).
QHash<QString, Lane>& lanes() {
  static QHash<QString, Lane> all;
  return all;
}

QString laneOf(const HttpRequest& request) {
  const QUrl& url = request.url;
  return QString::number(static_cast<int>(request.connections)) + QLatin1Char(' ') + url.scheme().toLower() +
         QLatin1String("://") + url.host().toLower() + QLatin1Char(':') + QString::number(portOf(url));
}

/// Lets out the places waiting on a lane while it has room.
void letOut(const QString& key) {
  Lane& lane = lanes()[key];
  while (lane.out < lane.room && !lane.waiting.isEmpty()) {
    LanePlace* next = lane.waiting.takeFirst();
    ++lane.out;
    next->m_out = true;
    next->nudge();
  }
}

LanePlace::LanePlace(QString lane) : m_lane(std::move(lane)) {
  Lane& own = lanes()[m_lane];
  if (own.waiting.isEmpty() && own.out < own.room) {
    ++own.out;
    m_out = true;
  } else {
    own.waiting.append(this);
  }
}

LanePlace::~LanePlace() {
  Lane& own = lanes()[m_lane];
  if (!m_out) {
    own.waiting.removeOne(this);
    return;
  }
  --own.out;
  letOut(m_lane);
}

void LanePlace::multiplexed() {
  Lane& own = lanes()[m_lane];
  if (own.room >= kStreamsPerConnection) return;
  own.room = kStreamsPerConnection;
  letOut(m_lane);
}

/// Why a request ended before its answer was read, other than the network's
/// own failures.
enum class Ended {
  No,
  TooLarge,   ///< its answer passed its kind's limit
  TooSlow,    ///< its deadline passed
  Abandoned,  ///< its owner went
};

/// Sends the request once and reads its answer. `left` is how long the rest of
/// its answer may take once it is out (none, for a request without a
/// deadline), less what this one took when it ends; `owned` says the request
/// had an owner when it was made (it is abandoned once that is gone).
QCoro::Task<Answer> sendOnce(const HttpRequest& request, std::chrono::milliseconds* left, bool owned) {
  if (owned && request.owner.isNull()) throw NetworkException(QNetworkReply::OperationCanceledError);
  if (left != nullptr && left->count() <= 0) throw tooSlow(request.deadline);
  QNetworkRequest networkRequest(request.url);
  networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  networkRequest.setTransferTimeout(static_cast<int>(timeoutSetting().count()));
  const bool multipart = isMultipart(request);
  for (auto it = request.headers.constBegin(); it != request.headers.constEnd(); ++it) {
    if (multipart && it.key().compare(QLatin1String("Content-Type"), Qt::CaseInsensitive) == 0) continue;
    networkRequest.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
  }

  Body body = requestBody(request);
  tellSent();
  // It goes out once a connection is free for it: its transfer time-out and
  // deadline count from then.
  const auto place = std::make_unique<LanePlace>(laneOf(request));
  if (!place->isOut()) {
    if (owned) QObject::connect(request.owner.data(), &QObject::destroyed, place.get(), [p = place.get()] { p->nudge(); });
    co_await qCoro(place.get(), &LanePlace::moved);
    if (owned && request.owner.isNull()) {
      qCDebug(lcHttp).noquote() << request.method << request.url.path() << "abandoned before it went out";
      throw NetworkException(QNetworkReply::OperationCanceledError);
    }
  }
  const QDeadlineTimer deadline = left != nullptr ? QDeadlineTimer(*left, Qt::CoarseTimer)
                                                  : QDeadlineTimer(QDeadlineTimer::Forever);
  // What this one took comes off what is left, on every path.
  const auto spent = qScopeGuard([left, deadline] {
    if (left != nullptr) *left = std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 0));
  });
  QNetworkReply* reply = nullptr;
  if (body.device) {
    if (!body.contentType.isEmpty()) networkRequest.setRawHeader("Content-Type", body.contentType);
    networkRequest.setHeader(QNetworkRequest::ContentLengthHeader, body.device->size());
    // Read from the body as it goes out rather than from a copy Qt keeps, so
    // a body that may not go twice cannot be sent again behind our back.
    networkRequest.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    reply = HttpClient::manager(request.connections)->sendCustomRequest(networkRequest, request.method, body.device.get());
    body.device.release()->setParent(reply);
  } else {
    reply = HttpClient::manager(request.connections)->sendCustomRequest(networkRequest, request.method);
  }
  // What comes is read as the client takes it: the network layer holds no
  // more than this unread (a fast answer would otherwise pile up in it, beyond
  // the limit, while the window is busy).
  reply->setReadBufferSize(kUnreadMost);
  // The reply is ours: it goes once its answer has been read, on every path.
  std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owner(reply, [](QNetworkReply* r) { r->deleteLater(); });
  // The body is taken as it arrives, a MiB at a time, then the event loop
  // turns: a long answer (tens of MB) copied out in one go at its end held the
  // window up for a moment (the copy and the first touch of every page of
  // it), and the first touch of 40 MB of fresh memory read at once held it
  // 300 ms. Room is taken only for the bytes that have come (a length the
  // answer announces is no promise: 2 GB announced and 4 KB sent took 2 GB),
  // and an answer beyond its kind's limit is refused as soon as that is known.
  auto received = std::make_shared<QByteArray>();
  // The size of an answer refused for its size, once it is.
  auto refused = std::make_shared<qint64>(-1);
  // Why it ended, when it was ended here.
  auto ended = std::make_shared<Ended>(Ended::No);
  const AnswerKind kind = request.answer;
  // The reply ends on the next turn of the event loop, not inside a signal
  // (its own, or an owner's destruction): the request then fails with the cause.
  const auto end = [reply, received, ended](Ended why) {
    if (*ended != Ended::No) return;
    *ended = why;
    *received = QByteArray();
    QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
  };
  const auto refuse = [refused, end](qint64 size) {
    if (*refused < 0) *refused = size;
    end(Ended::TooLarge);
  };
  if (!deadline.isForever()) {
    auto* late = new QTimer(reply);
    late->setSingleShot(true);
    late->setTimerType(Qt::CoarseTimer);
    QObject::connect(late, &QTimer::timeout, reply, [end] { end(Ended::TooSlow); });
    late->start(std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 0)));
  }
  if (owned) QObject::connect(request.owner.data(), &QObject::destroyed, reply, [end] { end(Ended::Abandoned); });
  // Its head: an announced length beyond the limit ends it at once.
  QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, method = request.method, kind, refuse, ended] {
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (*ended != Ended::No || !status.isValid() || !carriesAnswer(method, status.toInt())) return;
    bool known = false;
    const qint64 announced = reply->rawHeader("Content-Length").trimmed().toLongLong(&known);
    if (known && announced > limitOf(kind, status.toInt())) refuse(announced);
  });
  auto takeSome = [reply, received, ended, refuse, kind] {
    if (*ended != Ended::No) return false;
    const qint64 waiting = reply->bytesAvailable();
    if (waiting <= 0) return false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (received->size() + waiting > limitOf(kind, status)) {
      refuse(received->size() + waiting);
      return false;
    }
    const qint64 available = std::min<qint64>(waiting, kReadSlice);
    // Read straight into room taken for these bytes alone (a copy in
    // between would touch every page of the answer twice; the room grows in
    // place, as a large block is moved by the system rather than copied).
    const qsizetype at = received->size();
    received->reserve(at + available);
    received->resize(at + available);
    const qint64 got = reply->read(received->data() + at, available);
    received->resize(at + std::max<qint64>(got, 0));
    return reply->bytesAvailable() > 0;
  };
  // One read a turn of the event loop while bytes wait, however many times
  // readyRead is told meanwhile.
  auto pending = std::make_shared<bool>(false);
  auto readSome = std::make_shared<std::function<void()>>();
  *readSome = [reply, takeSome, pending, weak = std::weak_ptr<std::function<void()>>(readSome)] {
    *pending = false;
    if (!takeSome()) return;
    if (auto again = weak.lock()) {
      *pending = true;
      QTimer::singleShot(0, reply, *again);
    }
  };
  QObject::connect(reply, &QIODevice::readyRead, reply, [readSome, pending] {
    if (!*pending) (*readSome)();
  });

  co_await reply;
  if (reply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool()) place->multiplexed();

  // Said once the request has ended here, for whatever cause.
  const auto throwWhyEnded = [&] {
    switch (*ended) {
      case Ended::TooLarge:
        qCInfo(lcHttp).noquote() << request.method << request.url.path() << "answer too large:" << *refused << "bytes";
        throw tooLarge(*refused);
      case Ended::TooSlow:
        qCInfo(lcHttp).noquote() << request.method << request.url.path() << "past its deadline";
        throw tooSlow(request.deadline);
      case Ended::Abandoned:
        qCDebug(lcHttp).noquote() << request.method << request.url.path() << "abandoned";
        throw NetworkException(QNetworkReply::OperationCanceledError);
      case Ended::No: break;
    }
  };
  throwWhyEnded();
  const QNetworkReply::NetworkError error = reply->error();
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (error == QNetworkReply::OperationCanceledError) {
    // Not ended here (that is told above): it ran past the transfer timeout.
    qCInfo(lcHttp).noquote() << request.method << request.url.path() << "timed out";
    throw NetworkException(QNetworkReply::TimeoutError);
  }
  if (error == QNetworkReply::ContentReSendError) {
    qCInfo(lcHttp).noquote() << request.method << request.url.path() << "connection lost, not sent again";
    throw NetworkException(QNetworkReply::RemoteHostClosedError);
  }
  if (!status.isValid() || isTransportError(error)) {
    qCInfo(lcHttp).noquote() << request.method << request.url.path() << "failed:" << error;
    throw NetworkException(error);
  }
  Answer answer;
  answer.response.status = status.toInt();
  answer.response.reasonPhrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
  answer.response.networkError = error;
  while (takeSome()) co_await QCoro::sleepFor(std::chrono::milliseconds(0));
  throwWhyEnded();
  answer.response.body = std::move(*received);
  // Qt may take a connection that closed mid-body for the end of an answer
  // without a length; the announced length tells. (Qt drops the header of an
  // answer it decompresses, whose length would not be the body's.)
  bool lengthKnown = false;
  const qint64 announced = reply->rawHeader("Content-Length").trimmed().toLongLong(&lengthKnown);
  const bool hasBody = carriesAnswer(request.method, answer.response.status);
  if (lengthKnown && hasBody && answer.response.body.size() < announced) {
    qCInfo(lcHttp).noquote() << request.method << request.url.path() << "answer cut short";
    throw NetworkException(QNetworkReply::RemoteHostClosedError);
  }
  answer.location = reply->rawHeader("Location");
  qCDebug(lcHttp).noquote() << request.method << request.url.path() << answer.response.status;
  co_return answer;
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
  return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
         a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && portOf(a) == portOf(b);
}

// The request to send after a redirect, or none when it is not followed.
std::optional<HttpRequest> redirected(const HttpRequest& request, int status, const QByteArray& location) {
  if (location.isEmpty()) return std::nullopt;
  const QUrl target = request.url.resolved(QUrl::fromEncoded(location));
  const QString scheme = target.scheme().toLower();
  if (!target.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) return std::nullopt;
  if (!sameOrigin(request.url, target)) {
    // Another origin gets nothing it was not meant to have: only a bare GET
    // (a file download) goes on, and never from https down to http.
    const bool bare = request.method == "GET" && !carriesBody(request) &&
                      !header(request.headers, QStringLiteral("Authorization")) &&
                      !header(request.headers, QStringLiteral("Cookie"));
    if (!bare) return std::nullopt;
    if (request.url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 && scheme != QLatin1String("https")) {
      return std::nullopt;
    }
  }
  HttpRequest next = request;
  next.url = target;
  if (status == 303 || ((status == 301 || status == 302) && request.method == "POST")) {
    if (next.method != "HEAD") next.method = "GET";
    next.body.reset();
    next.formFields.clear();
    next.files.clear();
    removeHeader(next.headers, QStringLiteral("Content-Type"));
  }
  return next;
}

bool isRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

}  // namespace

std::optional<QJsonValue> HttpResponse::json() const {
  // Wrapping lets a bare scalar ("text", 12, null) decode as well.
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson('[' + Utils::withoutByteOrderMark(body) + ']', &error);
  if (error.error != QJsonParseError::NoError || document.array().size() != 1) return std::nullopt;
  return document.array().at(0);
}

bool HttpResponse::isJsonObject() const {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(Utils::withoutByteOrderMark(body), &error);
  return error.error == QJsonParseError::NoError && document.isObject();
}

QJsonObject HttpResponse::jsonObject() const {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(Utils::withoutByteOrderMark(body), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return {};
  return document.object();
}

namespace HttpClient {

QNetworkAccessManager* manager(Connections connections) {
  static QPointer<QNetworkAccessManager> pages;
  static QPointer<QNetworkAccessManager> pictures;
  QPointer<QNetworkAccessManager>& instance = connections == Connections::Pictures ? pictures : pages;
  if (!instance) {
    instance = new QNetworkAccessManager(QCoreApplication::instance());
  }
  return instance;
}

void watchSends(QObject* owner, std::function<void()> sent) { sendWatchers().append({owner, std::move(sent)}); }

BackgroundSends::BackgroundSends() { ++backgroundSends; }

BackgroundSends::~BackgroundSends() { --backgroundSends; }

std::chrono::milliseconds transferTimeout() { return timeoutSetting(); }

qint64 answerLimit(AnswerKind kind) {
  if (limitSetting(kind) > 0) return limitSetting(kind);
  switch (kind) {
    case AnswerKind::List: return 256 * kMiB;
    case AnswerKind::File: return 512 * kMiB;
    case AnswerKind::Message: return kMiB;
    case AnswerKind::Record: break;
  }
  return 16 * kMiB;
}

void setTransferTimeout(std::chrono::milliseconds timeout) { timeoutSetting() = timeout; }

void setAnswerLimit(AnswerKind kind, qint64 bytes) { limitSetting(kind) = std::max<qint64>(bytes, 0); }

QByteArray encodeJson(const QJsonValue& json) {
  if (json.isObject()) return QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact);
  if (json.isArray()) return QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact);
  QByteArray wrapped = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
  return wrapped.mid(1, wrapped.size() - 2);
}

QCoro::Task<HttpResponse> send(HttpRequest request) {
  // The session the request was made in: its late 401 renews nothing once
  // that session has ended.
  const quint64 session = AuthService::sessionGeneration();
  // The whole answer's deadline, across redirects and a renewal, counts the
  // time the request is out: not while it waits for a connection.
  std::chrono::milliseconds left = request.deadline;
  std::chrono::milliseconds* timed = request.deadline.count() > 0 ? &left : nullptr;
  const bool owned = !request.owner.isNull();
  bool renewed = false;
  int redirects = 0;
  while (true) {
    Answer answer = co_await sendOnce(request, timed, owned);
    const int status = answer.response.status;
    if (isRedirect(status)) {
      std::optional<HttpRequest> next = redirected(request, status, answer.location);
      if (!next) co_return answer.response;
      if (++redirects > kMaxRedirects) {
        throw NetworkException(QNetworkReply::TooManyRedirectsError);
      }
      request = std::move(*next);
      continue;
    }
    if (status == 401 && !renewed) {
      if (const std::optional<QString> refused = bearerToken(request.headers)) {
        renewed = true;
        const std::optional<QString> token = co_await AuthService::renewRefusedToken(*refused, session);
        if (token) {
          setHeader(request.headers, QStringLiteral("Authorization"), QStringLiteral("Bearer ") + *token);
          continue;
        }
      }
    }
    co_return answer.response;
  }
}

// GCC 12 destroys an aggregate built inside a co_await expression twice, so
// each request is built as a local first.
QCoro::Task<HttpResponse> get(QUrl url, HttpHeaders headers) {
  HttpRequest request{"GET", std::move(url), std::move(headers), std::nullopt, {}, {}};
  co_return co_await send(std::move(request));
}

QCoro::Task<HttpResponse> get(QUrl url, HttpHeaders headers, AnswerKind kind) {
  HttpRequest request{"GET", std::move(url), std::move(headers), std::nullopt, {}, {}};
  request.answer = kind;
  co_return co_await send(std::move(request));
}

QCoro::Task<HttpResponse> deleteResource(QUrl url, HttpHeaders headers) {
  HttpRequest request{"DELETE", std::move(url), std::move(headers), std::nullopt, {}, {}};
  co_return co_await send(std::move(request));
}

QCoro::Task<HttpResponse> postJson(QUrl url, HttpHeaders headers, QJsonValue json) {
  HttpRequest request{"POST", std::move(url), std::move(headers), encodeJson(json), {}, {}};
  co_return co_await send(std::move(request));
}

QCoro::Task<HttpResponse> putJson(QUrl url, HttpHeaders headers, QJsonValue json) {
  HttpRequest request{"PUT", std::move(url), std::move(headers), encodeJson(json), {}, {}};
  co_return co_await send(std::move(request));
}

QCoro::Task<HttpResponse> postJson(QUrl url, HttpHeaders headers, Utils::OrderedFields fields) {
  HttpRequest request{"POST", std::move(url), std::move(headers), Utils::orderedJsonText(fields), {}, {}};
  co_return co_await send(std::move(request));
}

QCoro::Task<HttpResponse> putJson(QUrl url, HttpHeaders headers, Utils::OrderedFields fields) {
  HttpRequest request{"PUT", std::move(url), std::move(headers), Utils::orderedJsonText(fields), {}, {}};
  co_return co_await send(std::move(request));
}

QCoro::Task<HttpResponse> patchJson(QUrl url, HttpHeaders headers, QJsonValue json) {
  HttpRequest request{"PATCH", std::move(url), std::move(headers), encodeJson(json), {}, {}};
  co_return co_await send(std::move(request));
}

QCoro::Task<HttpResponse> postEmpty(QUrl url, HttpHeaders headers) {
  // An empty body rather than none, so "Content-Length: 0" is sent.
  HttpRequest request{"POST", std::move(url), std::move(headers), QByteArray(), {}, {}};
  co_return co_await send(std::move(request));
}

QCoro::Task<HttpResponse> postMultipart(QUrl url, HttpHeaders headers, QList<HttpFormField> fields,
                                        QList<HttpFilePart> files) {
  HttpRequest request{"POST", std::move(url), std::move(headers), std::nullopt, std::move(fields), std::move(files)};
  co_return co_await send(std::move(request));
}

QCoro::Task<HttpResponse> putMultipart(QUrl url, HttpHeaders headers, QList<HttpFormField> fields,
                                       QList<HttpFilePart> files) {
  HttpRequest request{"PUT", std::move(url), std::move(headers), std::nullopt, std::move(fields), std::move(files)};
  co_return co_await send(std::move(request));
}

}  // namespace HttpClient

#include "http_client.moc"
