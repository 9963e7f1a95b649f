/*
 * Serves bundle pictures to Qt Quick. A request is split into key and radius, the key is resolved
 * to a file, and the picture is decoded at a reduced or enlarged size before any rounding. A key
 * that is refused or a file that cannot be decoded ends in a null image.
 */
#include "asset_image_provider.h"

#include "asset_bundle.h"
#include "helpers/widgets/gateway_images.h"

#include <QFileInfo>
#include <QImageReader>
#include <QQmlEngine>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

AssetImageProvider::AssetImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QSize AssetImageProvider::scaledSize(const QSize& original, const QSize& requested) {
  if (original.isEmpty() || (requested.width() <= 0 && requested.height() <= 0)) return {};
  const qreal byWidth = requested.width() > 0 ? qreal(requested.width()) / original.width() : 0;
  const qreal byHeight = requested.height() > 0 ? qreal(requested.height()) / original.height() : 0;
  // The larger ratio covers both sides: 400x200 asked for at 100x100 gives 0.25 and 0.5, so
  // 200x100 is decoded. A side not given counts as 0 and never wins.
  const qreal ratio = std::max(byWidth, byHeight);
  // At least one pixel, as a very thin picture could otherwise round to an empty size.
  return {std::max(1, int(std::lround(original.width() * ratio))), std::max(1, int(std::lround(original.height() * ratio)))};
}

QImage AssetImageProvider::requestImage(const QString& request, QSize* size, const QSize& requestedSize) {
  const qsizetype mark = request.indexOf(QLatin1Char('?'));
  // Without a "?" the mark is -1, and left(-1) returns the whole string.
  const QString id = request.left(mark);
  const qreal radius = mark < 0 ? 0 : QUrlQuery(request.mid(mark + 1)).queryItemValue(QStringLiteral("radius")).toDouble();
  const QString file = AssetBundle::path(id);
  if (file.isEmpty()) return {};
  // The format named by the suffix, without detection: Qt then loads that
  // decoder alone (detecting asks every plug-in). A file whose contents are
  // not what its suffix says is read again with detection.
  QImage image;
  for (const bool detect : {false, true}) {
    QImageReader reader(file, QFileInfo(file).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(detect);
    reader.setDecideFormatFromContent(detect);
    reader.setAutoTransform(true);
    // An unreadable header gives an invalid size, which leaves scaling off.
    const QSize scaled = scaledSize(reader.size(), requestedSize);
    if (scaled.isValid()) reader.setScaledSize(scaled);
    if (reader.read(&image)) break;
  }
  // Rounding needs an exact target, so a radius with one side missing is ignored.
  if (radius > 0 && requestedSize.width() > 0 && requestedSize.height() > 0)
    image = GatewayImages::shape(image, requestedSize, radius);
  if (size != nullptr) *size = image.size();
  return image;
}

void AssetImageProvider::install(QQmlEngine* engine) {
  if (engine != nullptr && engine->imageProvider(QStringLiteral("asset")) == nullptr) {
    // The engine takes ownership of the provider.
    engine->addImageProvider(QStringLiteral("asset"), new AssetImageProvider);
  }
}
