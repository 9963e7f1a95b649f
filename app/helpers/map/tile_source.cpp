/*
 * Picks the tile source in use and turns tile keys into downloaded images. A request becomes a
 * URL, then a coroutine that sends it and decodes the body, and the outcome comes back as a signal
 * carrying the same key. The set of keys in flight joins the two halves: request() adds a key and
 * fetch() takes it out.
 */
#include "tile_source.h"

#include "build_config.h"
#include "map_config.h"
#include "helpers/services/http_client.h"

#include "helpers/utils/async.h"

#include <QMetaObject>
#include <QPointer>
#include <QUrl>

namespace {

// Returns a reference, so install() writes the same static pointer that current() reads.
TileSource*& installed() {
  static TileSource* source = nullptr;
  return source;
}

bool usableTemplate(const QString& urlTemplate) {
  // Braces become underscores in a copy, so the template is checked as a plain URL:
  // "/{z}/{x}/{y}.png" is parsed as "/_z_/_x_/_y_.png".
  const QUrl url(QString(urlTemplate).replace(QLatin1Char('{'), QLatin1Char('_')).replace(QLatin1Char('}'), QLatin1Char('_')));
  if (!url.isValid() || url.host().isEmpty()) return false;
  if (url.scheme() == QLatin1String("https")) return true;
  // Plain http only to this machine (a development tile server).
  return url.scheme() == QLatin1String("http") &&
         (url.host() == QLatin1String("127.0.0.1") || url.host() == QLatin1String("localhost"));
}

}  // namespace

TileSource* TileSource::current() {
  if (installed() != nullptr) return installed();
  static auto* network = new NetworkTileSource(QStringLiteral(NORVIA_MAP_TILE_URL), QStringLiteral(NORVIA_MAP_TILE_ATTRIBUTION));
  return network;
}

void TileSource::install(TileSource* source) { installed() = source; }

void NoTileSource::request(TileKey key) {
  // Queued, so the caller's request() returns before the failure is signalled.
  QMetaObject::invokeMethod(this, [this, key] { emit tileFailed(key); }, Qt::QueuedConnection);
}

NetworkTileSource::NetworkTileSource(QString urlTemplate, QString attribution, QObject* parent)
    : TileSource(parent), m_template(std::move(urlTemplate)), m_attribution(std::move(attribution)) {
  m_usable = usableTemplate(m_template);
}

QByteArray NetworkTileSource::userAgent() { return QByteArrayLiteral("norvia/" NORVIA_VERSION); }

QString NetworkTileSource::urlOf(TileKey key) const {
  if (!m_usable) return {};
  return QString(m_template)
      .replace(QLatin1String("{z}"), QString::number(key.z))
      .replace(QLatin1String("{x}"), QString::number(key.x))
      .replace(QLatin1String("{y}"), QString::number(key.y));
}

void NetworkTileSource::request(TileKey key) {
  const QString url = urlOf(key);
  if (url.isEmpty()) {
    QMetaObject::invokeMethod(this, [this, key] { emit tileFailed(key); }, Qt::QueuedConnection);
    return;
  }
  // A repeat while the tile is loading sends nothing; the running fetch's signal answers both.
  if (m_inFlight.contains(key)) return;
  m_inFlight.insert(key);
  // A picture the window shows: no press sent it.
  const HttpClient::BackgroundSends background;
  fireAndForget(fetch(key, QUrl(url)));
}

QCoro::Task<> NetworkTileSource::fetch(TileKey key, QUrl url) {
  // The source may be destroyed while the coroutine is suspended; after that no member may be
  // touched.
  const QPointer<NetworkTileSource> guard(this);
  HttpRequest request{"GET", std::move(url), {{QStringLiteral("User-Agent"), QString::fromLatin1(userAgent())}},
                      std::nullopt, {}, {}};
  request.answer = AnswerKind::File;
  request.connections = Connections::Pictures;
  request.owner = this;
  QImage image;
  try {
    const HttpResponse response = co_await HttpClient::send(std::move(request));
    // Another status or an undecodable body leaves the image null, which is reported as a failure
    // below.
    if (response.status == 200) image.loadFromData(response.body);
  } catch (const AppException&) {
    // No tile: the view draws its grid there.
  }
  if (!guard) co_return;
  // Removed before the signal, so a slot that runs directly can request the same tile again.
  m_inFlight.remove(key);
  if (image.isNull()) {
    emit tileFailed(key);
  } else {
    emit tileReady(key, image);
  }
}
