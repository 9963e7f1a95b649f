#include "gateway_images.h"

#include "app_constant.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/async.h"
#include "helpers/utils/request_utils.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickAsyncImageProvider>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QThread>

namespace {

const QString kProvider = QStringLiteral("gateway");
/// The first segment of a fitted picture's id, in place of a radius.
const QString kFitted = QStringLiteral("fit");

/// Why pictures could not be had, by address (a few hundred at most: a page
/// asks for its own again when it opens).
struct Failures {
  QMutex lock;
  QHash<QString, QString> byAddress;
};

Failures& failures() {
  static Failures kept;
  return kept;
}

QString addressKey(const QUrl& url) { return url.toString(QUrl::FullyEncoded); }

/// One fetch, run on the main thread (where the HTTP client lives); it says
/// what came back and goes.
class GatewayImageFetch : public QObject {
  Q_OBJECT

 public:
  void start(const QUrl& url) { fireAndForget(run(url)); }

 signals:
  void done(const QByteArray& body, const QString& error);

 private:
  QCoro::Task<> run(QUrl url) {
    QPointer<GatewayImageFetch> guard(this);
    QByteArray body;
    QString error;
    try {
      const HttpResponse response = co_await GatewayImages::fetch(url);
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
    // Said before the view hears of it (the response is told after this).
    GatewayImages::setFailure(url, error);
    if (!guard) co_return;
    emit done(body, error);
    deleteLater();
  }
};

/// The answer to one image request; it lives on the provider's loading thread.
class GatewayImageResponse : public QQuickImageResponse {
  Q_OBJECT

 public:
  GatewayImageResponse(QUrl url, QSize size, qreal radius, bool fit)
      : m_url(std::move(url)), m_size(size), m_radius(radius), m_fit(fit) {}

  [[nodiscard]] QQuickTextureFactory* textureFactory() const override {
    return QQuickTextureFactory::textureFactoryForImage(m_image);
  }
  [[nodiscard]] QString errorString() const override { return m_error; }

  void deliver(const QByteArray& body, const QString& error) {
    if (error.isEmpty()) {
      const QImage decoded = QImage::fromData(body);
      if (decoded.isNull()) {
        m_error = Translator::translateOnAnyThread(QStringLiteral("picture_unreadable"),
                                                   QStringLiteral("The picture cannot be read"));
        GatewayImages::setFailure(m_url, m_error);
      } else {
        m_image = m_fit ? GatewayImages::fitted(decoded, m_size) : GatewayImages::shape(decoded, m_size, m_radius);
      }
    } else {
      m_error = error;
    }
    emit finished();
  }

 private:
  QUrl m_url;
  QSize m_size;
  qreal m_radius;
  bool m_fit;
  QImage m_image;
  QString m_error;
};

class GatewayImageProvider : public QQuickAsyncImageProvider {
 public:
  QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override {
    // id: "<radius>/<percent-encoded address>", or "fit/<percent-encoded address>"
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    const bool fit = id.left(slash) == kFitted;
    const qreal radius = fit ? 0.0 : std::max(0.0, id.left(slash).toDouble());
    const QUrl url(QUrl::fromPercentEncoding(id.mid(slash + 1).toUtf8()), QUrl::StrictMode);

    auto* response = new GatewayImageResponse(url, requestedSize, radius, fit);
    auto* fetch = new GatewayImageFetch;
    fetch->moveToThread(QCoreApplication::instance()->thread());
    // The answer is queued to the response's thread; a response dropped
    // meanwhile takes the connection with it.
    QObject::connect(fetch, &GatewayImageFetch::done, response, &GatewayImageResponse::deliver);
    QMetaObject::invokeMethod(fetch, [fetch, url] { fetch->start(url); }, Qt::QueuedConnection);
    return response;
  }
};

bool isWebAddress(const QUrl& url) {
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

int portOf(const QUrl& url) { return url.port(url.scheme() == QLatin1String("https") ? 443 : 80); }

}  // namespace

GatewayImages* GatewayImages::create(QQmlEngine* engine, QJSEngine*) {
  if (engine->imageProvider(kProvider) == nullptr) engine->addImageProvider(kProvider, new GatewayImageProvider);
  return new GatewayImages;
}

QString GatewayImages::source(const QString& url, qreal radius) {
  const QUrl address(url, QUrl::StrictMode);
  if (!isWebAddress(address)) return {};
  return QStringLiteral("image://gateway/%1/%2")
      .arg(QString::number(std::max(0.0, radius), 'f', 1),
           QString::fromLatin1(QUrl::toPercentEncoding(address.toString(QUrl::FullyEncoded))));
}

QString GatewayImages::fittedSource(const QString& url) {
  const QUrl address(url, QUrl::StrictMode);
  if (!isWebAddress(address)) return {};
  return QStringLiteral("image://gateway/%1/%2")
      .arg(kFitted, QString::fromLatin1(QUrl::toPercentEncoding(address.toString(QUrl::FullyEncoded))));
}

QString GatewayImages::failureOf(const QString& url) {
  const QString key = addressKey(QUrl(url, QUrl::StrictMode));
  Failures& kept = failures();
  const QMutexLocker locked(&kept.lock);
  return kept.byAddress.value(key);
}

void GatewayImages::setFailure(const QUrl& url, const QString& why) {
  constexpr qsizetype kKept = 256;
  Failures& kept = failures();
  const QMutexLocker locked(&kept.lock);
  if (why.isEmpty()) {
    kept.byAddress.remove(addressKey(url));
    return;
  }
  if (kept.byAddress.size() >= kKept) kept.byAddress.clear();
  kept.byAddress.insert(addressKey(url), why);
}

bool GatewayImages::isGatewayOrigin(const QUrl& url) {
  const QUrl gateway(AppConstant::apiBaseUrl());
  return isWebAddress(url) && url.scheme() == gateway.scheme() &&
         url.host().compare(gateway.host(), Qt::CaseInsensitive) == 0 && portOf(url) == portOf(gateway);
}

QCoro::Task<HttpResponse> GatewayImages::fetch(QUrl url) {
  if (!isWebAddress(url)) throw AppException(translated("not_a_web_address"));
  HttpHeaders headers;
  if (isGatewayOrigin(url)) headers = co_await Utils::sessionHeaders(false);
  // A picture the window shows: no press sent it.
  QCoro::Task<HttpResponse> fetching = [&] {
    const HttpClient::BackgroundSends background;
    return HttpClient::get(std::move(url), std::move(headers), AnswerKind::File);
  }();
  co_return co_await std::move(fetching);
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

  QImage shaped(size, QImage::Format_ARGB32_Premultiplied);
  shaped.fill(Qt::transparent);
  QPainter painter(&shaped);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath outline;
  outline.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
  painter.setClipPath(outline);
  painter.drawImage(QPoint(0, 0), scaled, middle);
  return shaped;
}

#include "gateway_images.moc"
