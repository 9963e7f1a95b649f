#include "gateway_images.h"

#include "app_constant.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/async.h"
#include "helpers/utils/request_utils.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QQuickWindow>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

const QString kProvider = QStringLiteral("gateway");
/// The first segment of a fitted picture's id, in place of a radius.
const QString kFitted = QStringLiteral("fit");
/// Between the first segment and the attempt, when it is not the first.
constexpr QChar kAttemptMark = QLatin1Char('@');

QString addressKey(const QUrl& url) { return url.toString(QUrl::FullyEncoded); }

bool isWebAddress(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

std::chrono::milliseconds& deadlineSetting() {
  static std::chrono::milliseconds deadline{60000};
  return deadline;
}

/// The provider's source: "image://gateway/<first>[@<attempt>]/<address>".
QString sourceOf(const QString& url, const QString& first, int attempt) {
  const QUrl address(url, QUrl::StrictMode);
  if (!isWebAddress(address)) return {};
  const QString head = attempt > 0 ? first + kAttemptMark + QString::number(attempt) : first;
  return QStringLiteral("image://gateway/%1/%2")
      .arg(head, QString::fromLatin1(QUrl::toPercentEncoding(address.toString(QUrl::FullyEncoded))));
}

}  // namespace

/// The picture at one address while something holds it, on the main thread
/// (where the HTTP client lives): fetched the first time it is wanted, its
/// bytes (or why it could not be had) kept for every size asked of it. The
/// fetch is its own: it ends when the picture goes. One that could not be had
/// is fetched anew when asked again, as its next attempt.
class HeldPicture : public QObject {
  Q_OBJECT

 public:
  explicit HeldPicture(QUrl url) : m_url(std::move(url)) {}

  /// Holders: GatewayPictures and the provider's requests waiting for it.
  int holds = 0;

  [[nodiscard]] bool settled() const { return m_settled; }
  [[nodiscard]] bool failed() const { return m_settled && !m_failure.isEmpty(); }
  [[nodiscard]] QByteArray bytes() const { return m_bytes; }
  [[nodiscard]] QString failure() const { return m_failure; }
  [[nodiscard]] int attempt() const { return m_attempt; }

  /// Starts the fetch, once per attempt.
  void want() {
    if (m_started) return;
    m_started = true;
    fireAndForget(run(m_attempt));
  }

  /// A failed picture becomes the next attempt, fetched when next wanted.
  void askAgain() {
    if (!failed()) return;
    m_started = false;
    m_settled = false;
    m_failure.clear();
    m_bytes.clear();
    ++m_attempt;
    emit changed();
  }

  /// The bytes of an attempt were no picture: it failed, with this reason.
  void unreadable(int attempt, const QString& why) {
    if (attempt != m_attempt || !m_settled || !m_failure.isEmpty()) return;
    m_bytes.clear();
    m_failure = why;
    emit changed();
  }

 signals:
  /// It came, or could not be had.
  void settledNow();
  /// Whether it failed, or its attempt, changed.
  void changed();

 private:
  QCoro::Task<> run(int attempt) {
    QPointer<HeldPicture> guard(this);
    const QUrl url = m_url;
    QByteArray body;
    QString error;
    try {
      const HttpResponse response = co_await GatewayImages::fetch(url, this);
      if (response.status == 200) {
        body = response.body;
      } else {
        error = Utils::statusWords(response);
      }
    } catch (const AppException& failure) {
      error = failure.message();
    } catch (const std::exception& failure) {
      error = exceptionText(failure);
    }
    // Let go meanwhile: its fetch was abandoned, and nobody waits for it.
    if (!guard || attempt != m_attempt) co_return;
    m_bytes = body;
    m_failure = error;
    m_settled = true;
    emit settledNow();
    if (!error.isEmpty()) emit changed();
  }

  QUrl m_url;
  bool m_started = false;
  bool m_settled = false;
  int m_attempt = 0;
  QByteArray m_bytes;
  QString m_failure;
};

namespace {

/// The pictures held, by address (main thread only).
QHash<QString, HeldPicture*>& shelf() {
  static QHash<QString, HeldPicture*> held;
  return held;
}

/// Holds the picture at an address (made, not yet fetched, when none held it).
HeldPicture* holdPicture(const QUrl& url) {
  HeldPicture*& held = shelf()[addressKey(url)];
  if (held == nullptr) held = new HeldPicture(url);
  ++held->holds;
  return held;
}

/// Lets go of it; the last holder's going ends its fetch and drops its bytes.
void releasePicture(const QUrl& url) {
  const auto found = shelf().find(addressKey(url));
  if (found == shelf().end() || --found.value()->holds > 0) return;
  HeldPicture* held = found.value();
  shelf().erase(found);
  // Not at once: the last holder may be answering its signal.
  held->deleteLater();
}

/// Tells the picture at an address, from any thread, that the bytes of an
/// attempt are no picture.
void tellUnreadable(const QUrl& url, int attempt, const QString& why) {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [key = addressKey(url), attempt, why] {
        if (HeldPicture* held = shelf().value(key)) held->unreadable(attempt, why);
      },
      Qt::QueuedConnection);
}

/// One image request's wait for its picture, on the main thread: it holds the
/// picture until it has passed on what came, or until the request is dropped.
class PictureWaiter : public QObject {
  Q_OBJECT

 public:
  explicit PictureWaiter(QUrl url) : m_url(std::move(url)) {}

  void start() {
    if (m_dropped) return;
    m_held = holdPicture(m_url);
    m_holding = true;
    if (m_held->settled()) {
      finish();
      return;
    }
    connect(m_held, &HeldPicture::settledNow, this, &PictureWaiter::finish);
    m_held->want();
  }

  /// The request needs it no more (answered, or cancelled by the view).
  void drop() {
    if (m_dropped) return;
    m_dropped = true;
    if (m_holding) releasePicture(m_url);
    deleteLater();
  }

 signals:
  void done(const QByteArray& body, const QString& error, int attempt);

 private:
  void finish() {
    emit done(m_held->bytes(), m_held->failure(), m_held->attempt());
    drop();
  }

  QUrl m_url;
  HeldPicture* m_held = nullptr;
  bool m_holding = false;
  bool m_dropped = false;
};

/// The answer to one image request; it lives on the provider's loading thread,
/// where it is told what came, cancelled, and made from the bytes.
class GatewayImageResponse : public QQuickImageResponse {
  Q_OBJECT

 public:
  GatewayImageResponse(QUrl url, QSize size, qreal radius, bool fit)
      : m_url(std::move(url)), m_size(size), m_radius(radius), m_fit(fit) {}

  [[nodiscard]] QQuickTextureFactory* textureFactory() const override {
    return QQuickTextureFactory::textureFactoryForImage(m_image);
  }
  [[nodiscard]] QString errorString() const override { return m_error; }

  void deliver(const QByteArray& body, const QString& error, int attempt) {
    if (m_finished) return;
    if (error.isEmpty()) {
      const QImage decoded = QImage::fromData(body);
      if (decoded.isNull()) {
        m_error = Translator::translateOnAnyThread(QStringLiteral("picture_unreadable"),
                                                   QStringLiteral("The picture cannot be read"));
        tellUnreadable(m_url, attempt, m_error);
      } else {
        m_image = m_fit ? GatewayImages::fitted(decoded, m_size) : GatewayImages::shape(decoded, m_size, m_radius);
      }
    } else {
      m_error = error;
    }
    m_finished = true;
    emit finished();
  }

  /// The view wants it no more (its item went, or asked another size): the
  /// wait ends, which lets go of the picture, and the view is told it is done.
  void cancel() override {
    if (m_finished) return;
    m_finished = true;
    emit dropped();
    emit finished();
  }

 signals:
  void dropped();

 private:
  QUrl m_url;
  QSize m_size;
  qreal m_radius;
  bool m_fit;
  QImage m_image;
  QString m_error;
  /// Told the view it is done (delivered or cancelled); both happen on its thread.
  bool m_finished = false;
};

class GatewayImageProvider : public QQuickAsyncImageProvider {
 public:
  QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override {
    // id: "<radius>/<percent-encoded address>" or "fit/<percent-encoded
    // address>", the first segment followed by "@<attempt>" after the first.
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    const QString first = id.left(slash).section(kAttemptMark, 0, 0);
    const bool fit = first == kFitted;
    const qreal radius = fit ? 0.0 : std::max(0.0, first.toDouble());
    const QUrl url(QUrl::fromPercentEncoding(id.mid(slash + 1).toUtf8()), QUrl::StrictMode);

    auto* response = new GatewayImageResponse(url, requestedSize, radius, fit);
    auto* waiter = new PictureWaiter(url);
    waiter->moveToThread(QCoreApplication::instance()->thread());
    // What came is queued to the response's thread (a response gone
    // meanwhile takes the connection with it); a response cancelled, or gone,
    // ends the wait on the main thread, after its start (both are queued
    // there from here, in order).
    QObject::connect(waiter, &PictureWaiter::done, response, &GatewayImageResponse::deliver);
    QObject::connect(response, &GatewayImageResponse::dropped, waiter, &PictureWaiter::drop);
    QObject::connect(response, &QObject::destroyed, waiter, &PictureWaiter::drop);
    QMetaObject::invokeMethod(waiter, &PictureWaiter::start, Qt::QueuedConnection);
    return response;
  }
};

int portOf(const QUrl& url) { return url.port(url.scheme() == QLatin1String("https") ? 443 : 80); }

}  // namespace

GatewayImages* GatewayImages::create(QQmlEngine* engine, QJSEngine*) {
  if (engine->imageProvider(kProvider) == nullptr) engine->addImageProvider(kProvider, new GatewayImageProvider);
  return new GatewayImages;
}

QString GatewayImages::source(const QString& url, qreal radius, int attempt) {
  return sourceOf(url, QString::number(std::max(0.0, radius), 'f', 1), attempt);
}

QString GatewayImages::fittedSource(const QString& url, int attempt) { return sourceOf(url, kFitted, attempt); }

bool GatewayImages::isGatewayOrigin(const QUrl& url) {
  const QUrl gateway(AppConstant::apiBaseUrl());
  return isWebAddress(url) && url.scheme() == gateway.scheme() &&
         url.host().compare(gateway.host(), Qt::CaseInsensitive) == 0 && portOf(url) == portOf(gateway);
}

QCoro::Task<HttpResponse> GatewayImages::fetch(QUrl url, QObject* owner) {
  if (!isWebAddress(url)) throw AppException(translated("not_a_web_address"));
  const QPointer<QObject> holder(owner);
  HttpHeaders headers;
  if (isGatewayOrigin(url)) headers = co_await Utils::sessionHeaders(false);
  if (owner != nullptr && holder.isNull()) throw NetworkException(QNetworkReply::OperationCanceledError);
  HttpRequest request{"GET", std::move(url), std::move(headers), std::nullopt, {}, {}};
  request.answer = AnswerKind::File;
  request.connections = Connections::Pictures;
  request.deadline = deadlineSetting();
  request.owner = holder;
  // A picture the window shows: no press sent it.
  QCoro::Task<HttpResponse> fetching = [&] {
    const HttpClient::BackgroundSends background;
    return HttpClient::send(std::move(request));
  }();
  co_return co_await std::move(fetching);
}

std::chrono::milliseconds GatewayImages::deadline() { return deadlineSetting(); }

void GatewayImages::setDeadline(std::chrono::milliseconds deadline) { deadlineSetting() = deadline; }

GatewayPicture::GatewayPicture(QObject* parent) : QObject(parent) {}

GatewayPicture::~GatewayPicture() {
  if (!m_address.isEmpty()) releasePicture(m_address);
}

void GatewayPicture::setUrl(const QString& url) {
  if (url == m_url) return;
  m_url = url;
  const bool wasFailed = failed();
  if (m_held) disconnect(m_held, nullptr, this, nullptr);
  if (!m_address.isEmpty()) releasePicture(m_address);
  m_address.clear();
  m_held.clear();
  const QUrl address(url, QUrl::StrictMode);
  if (isWebAddress(address)) {
    // The same address the provider is asked for (GatewayImages::source).
    m_address = QUrl(address.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    m_held = holdPicture(m_address);
    connect(m_held, &HeldPicture::changed, this, [this] {
      emit stateChanged();
      followSight();
    });
    // A new holder of a picture that could not be had (a row made again)
    // asks for it again.
    m_held->askAgain();
  }
  emit urlChanged();
  if (wasFailed || failed()) emit stateChanged();
  followSight();
}

void GatewayPicture::setItem(QQuickItem* item) {
  if (item == m_item) return;
  stopFollowing();
  m_item = item;
  emit itemChanged();
  followSight();
}

bool GatewayPicture::failed() const { return m_held && m_held->failed(); }

QString GatewayPicture::failureText() const { return failed() ? m_held->failure() : QString(); }

int GatewayPicture::attempt() const { return m_held ? m_held->attempt() : 0; }

void GatewayPicture::askAgain() {
  if (m_held) m_held->askAgain();
}

bool GatewayPicture::inSight(const QQuickItem* item) {
  if (item == nullptr || !item->isVisible() || item->width() <= 0 || item->height() <= 0) return false;
  const QQuickWindow* window = item->window();
  if (window == nullptr || !window->isVisible()) return false;
  QRectF sight = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) &
                 QRectF(0, 0, window->width(), window->height());
  for (const QQuickItem* above = item->parentItem(); above != nullptr && !sight.isEmpty(); above = above->parentItem()) {
    if (above->clip()) sight &= above->mapRectToScene(QRectF(0, 0, above->width(), above->height()));
  }
  return !sight.isEmpty();
}

void GatewayPicture::followSight() {
  if (!failed() || !m_item) {
    stopFollowing();
    return;
  }
  if (m_windowWatch) return;
  // Where the item stands as the failure is known; its coming back into
  // sight from elsewhere asks again.
  m_wasInSight = inSight(m_item);
  m_windowWatch = connect(m_item, &QQuickItem::windowChanged, this, [this] {
    disconnect(m_frames);
    if (m_item && m_item->window()) {
      m_frames = connect(m_item->window(), &QQuickWindow::afterAnimating, this, &GatewayPicture::sightMaybeChanged);
    }
    sightMaybeChanged();
  });
  if (m_item->window()) {
    m_frames = connect(m_item->window(), &QQuickWindow::afterAnimating, this, &GatewayPicture::sightMaybeChanged);
  }
}

void GatewayPicture::stopFollowing() {
  disconnect(m_frames);
  disconnect(m_windowWatch);
  m_frames = {};
  m_windowWatch = {};
}

void GatewayPicture::sightMaybeChanged() {
  const bool now = inSight(m_item);
  const bool cameBack = now && !m_wasInSight;
  m_wasInSight = now;
  if (cameBack) askAgain();
}

QImage GatewayImages::fitted(const QImage& image, const QSize& size) {
  if (image.isNull()) return image;
  const int width = size.width() > 0 ? std::min(size.width(), image.width()) : image.width();
  const int height = size.height() > 0 ? std::min(size.height(), image.height()) : image.height();
  if (width == image.width() && height == image.height()) return image;
  return image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage GatewayImages::shape(const QImage& image, const QSize& size, qreal radius) {
  if (image.isNull() || size.isEmpty()) return image;
  const QImage scaled = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
  const QRect middle((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2, size.width(),
                     size.height());
  if (radius <= 0) return scaled.copy(middle);

  // The corners are cleared pixel by pixel, each edge pixel kept as much as
  // the rounded outline covers it, with no painter: a painter's first use in
  // the process (its raster engine, an antialiased clip) held the sign-in
  // page's first frame some 6 ms for its flag's corners.
  QImage shaped = scaled.copy(middle).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const qreal round = std::min(radius, std::min(shaped.width(), shaped.height()) / 2.0);
  const int reach = int(std::ceil(round));
  for (int y = 0; y < shaped.height(); ++y) {
    const bool top = y < reach;
    if (!top && y < shaped.height() - reach) continue;
    auto* line = reinterpret_cast<QRgb*>(shaped.scanLine(y));
    const qreal centreY = top ? round : shaped.height() - round;
    const qreal pixelY = y + 0.5;
    if (top ? pixelY > centreY : pixelY < centreY) continue;
    for (int x = 0; x < shaped.width(); ++x) {
      const bool left = x < reach;
      if (!left && x < shaped.width() - reach) continue;
      const qreal centreX = left ? round : shaped.width() - round;
      const qreal pixelX = x + 0.5;
      if (left ? pixelX > centreX : pixelX < centreX) continue;
      const qreal covered = std::clamp(round - std::hypot(pixelX - centreX, pixelY - centreY) + 0.5, 0.0, 1.0);
      if (covered >= 1.0) continue;
      const QRgb pixel = line[x];
      line[x] = qRgba(qRound(qRed(pixel) * covered), qRound(qGreen(pixel) * covered), qRound(qBlue(pixel) * covered),
                      qRound(qAlpha(pixel) * covered));
    }
  }
  return shaped;
}

#include "gateway_images.moc"
