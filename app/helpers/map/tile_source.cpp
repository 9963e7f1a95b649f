#include "tile_source.h"

#include "build_config.h"
#include "map_config.h"
#include "helpers/services/http_client.h"

#include <QMetaObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

TileSource*& installed() {
  static TileSource* source = nullptr;
  return source;
}

bool usableTemplate(const QString& urlTemplate) {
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
  if (m_inFlight.value(key)) return;
  QNetworkRequest request{QUrl(url)};
  request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
  request.setTransferTimeout(static_cast<int>(HttpClient::transferTimeout().count()));
  QNetworkReply* reply = HttpClient::manager()->get(request);
  m_inFlight.insert(key, reply);
  connect(reply, &QNetworkReply::finished, this, [this, reply, key] {
    reply->deleteLater();
    m_inFlight.remove(key);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QImage image;
    if (reply->error() == QNetworkReply::NoError && status == 200) image.loadFromData(reply->readAll());
    if (image.isNull()) {
      emit tileFailed(key);
    } else {
      emit tileReady(key, image);
    }
  });
}
