// Camera predictions: each account's predictions page by page (with drawn
// snapshots of the scenes), their deletion, and the camera agent's set-up
// message.

#include "dev_gateway.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {

struct Prediction {
  qint64 id = 0;
  QString cameraId;
  QString timestamp;
  QJsonObject prediction;
  int scene = 0;
};

struct Store {
  QList<Prediction> predictions;
  bool seeded = false;
};

std::mutex camerasMutex;
QMap<QString, Store> storesByOwner;

const QStringList kLabels{"person", "car", "dog", "person", "truck"};
const QStringList kCameras{"gate-east", "parking", "warehouse"};

QString ownerOf(const DevSession& session) {
  return session.businessId.isEmpty() ? QStringLiteral("user:") + QString::number(session.userId)
                                      : QStringLiteral("business:") + session.businessId;
}

Store& storeOf(const DevSession& session) {
  Store& store = storesByOwner[ownerOf(session)];
  if (!store.seeded) {
    store.seeded = true;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < 45; ++i) {
      const QString label = kLabels.at(i % kLabels.size());
      const double score = 0.99 - (i % 9) * 0.04;
      store.predictions.append({1000 - i, kCameras.at(i % kCameras.size()),
                                now.addSecs(-i * 1800).toString(Qt::ISODateWithMs),
                                QJsonObject{{"label", label}, {"score", std::round(score * 100) / 100}}, i});
    }
  }
  return store;
}

/// A camera's view of the scene: sky, ground, the detected object and its box.
QByteArray snapshotSvg(int scene) {
  static const QStringList skies{"#8fb8de", "#f2c48d", "#3b4a6b", "#a7c7a2"};
  static const QStringList grounds{"#6b705c", "#8d7b68", "#2f3e46", "#7f8c5a"};
  const QString label = kLabels.at(scene % kLabels.size());
  const int shift = (scene * 37) % 90;
  QString object;
  if (label == QLatin1String("person")) {
    object = QStringLiteral("<circle cx=\"%1\" cy=\"92\" r=\"14\" fill=\"#e0b48a\"/>"
                            "<rect x=\"%2\" y=\"108\" width=\"34\" height=\"58\" rx=\"10\" fill=\"#c0392b\"/>")
                 .arg(60 + shift).arg(43 + shift);
  } else if (label == QLatin1String("dog")) {
    object = QStringLiteral("<ellipse cx=\"%1\" cy=\"150\" rx=\"26\" ry=\"13\" fill=\"#8e5b3a\"/>"
                            "<circle cx=\"%2\" cy=\"137\" r=\"10\" fill=\"#8e5b3a\"/>")
                 .arg(60 + shift).arg(86 + shift);
  } else {
    const int width = label == QLatin1String("truck") ? 90 : 70;
    object = QStringLiteral("<rect x=\"%1\" y=\"122\" width=\"%2\" height=\"34\" rx=\"8\" fill=\"#2d6cdf\"/>"
                            "<circle cx=\"%3\" cy=\"158\" r=\"9\" fill=\"#222\"/><circle cx=\"%4\" cy=\"158\" r=\"9\" fill=\"#222\"/>")
                 .arg(30 + shift).arg(width).arg(46 + shift).arg(14 + shift + width);
  }
  const QString svg =
      QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"240\" height=\"180\" viewBox=\"0 0 240 180\">"
                     "<rect width=\"240\" height=\"110\" fill=\"%1\"/><rect y=\"110\" width=\"240\" height=\"70\" fill=\"%2\"/>"
                     "<rect x=\"150\" y=\"40\" width=\"70\" height=\"72\" fill=\"#d8d2c4\"/>"
                     "<rect x=\"162\" y=\"54\" width=\"18\" height=\"18\" fill=\"#5b6770\"/>"
                     "<rect x=\"190\" y=\"54\" width=\"18\" height=\"18\" fill=\"#5b6770\"/>%3"
                     "<rect x=\"%4\" y=\"72\" width=\"110\" height=\"100\" fill=\"none\" stroke=\"#39ff14\" stroke-width=\"3\"/>"
                     "</svg>")
          .arg(skies.at(scene % skies.size()), grounds.at(scene % grounds.size()), object)
          .arg(20 + shift);
  return svg.toUtf8();
}

QJsonObject toJson(const Prediction& p, const QString& base) {
  // Every third record sends its prediction as JSON text, as some agents do.
  const QJsonValue prediction = p.scene % 3 == 1
                                    ? QJsonValue(QString::fromUtf8(QJsonDocument(p.prediction).toJson(QJsonDocument::Compact)))
                                    : QJsonValue(p.prediction);
  return {{"id", p.id},
          {"camera_id", p.cameraId},
          {"timestamp", p.timestamp},
          {"prediction", prediction},
          {"snapshot", p.scene % 11 == 7 ? QJsonValue(QJsonValue::Null)
                                         : QJsonValue(base + QStringLiteral("/media/cameras/%1.svg").arg(p.scene))},
          {"created_at", p.timestamp}};
}

}  // namespace

DEV_GATEWAY_ROUTES(cameras) {
  gateway.onAuthenticated("GET", "/api/cameras/predictions/", [&gateway](const RecordedRequest& request, const DevSession& session) {
    bool pageOk = false;
    bool sizeOk = false;
    const int page = request.queryValue(QStringLiteral("page")).toInt(&pageOk);
    const int size = request.queryValue(QStringLiteral("page_size")).toInt(&sizeOk);
    if (!pageOk || page < 1 || !sizeOk || size < 1) return FakeResponse::json(404, QJsonObject{{"detail", "Invalid page."}});
    std::lock_guard lock(camerasMutex);
    const QList<Prediction>& all = storeOf(session).predictions;
    const qsizetype first = qsizetype(page - 1) * size;
    if (first > 0 && first >= all.size()) return FakeResponse::json(404, QJsonObject{{"detail", "Invalid page."}});
    QJsonArray results;
    for (qsizetype i = first; i < std::min(all.size(), first + size); ++i) results.append(toJson(all.at(i), gateway.server().baseUrl()));
    const QString base = gateway.server().apiBaseUrl() + QStringLiteral("/cameras/predictions/?page=%1&page_size=") + QString::number(size);
    const bool more = first + size < all.size();
    return FakeResponse::json(200, QJsonObject{{"count", all.size()},
                                               {"next", more ? QJsonValue(base.arg(page + 1)) : QJsonValue()},
                                               {"previous", page > 1 ? QJsonValue(base.arg(page - 1)) : QJsonValue()},
                                               {"results", results}});
  });

  gateway.onAuthenticated("DELETE", "/api/cameras/predictions/:id/", [](const RecordedRequest& request, const DevSession& session) {
    bool numeric = false;
    const qint64 id = request.pathParam(QStringLiteral("id")).toLongLong(&numeric);
    std::lock_guard lock(camerasMutex);
    QList<Prediction>& all = storeOf(session).predictions;
    const qsizetype removed = numeric ? all.removeIf([id](const Prediction& p) { return p.id == id; }) : 0;
    if (removed == 0) return FakeResponse::json(404, QJsonObject{{"error", "Prediction not found."}});
    return FakeResponse::empty(204);
  });

  gateway.onAuthenticated("GET", "/api/cameras/predictions/configuration-message/", [](const RecordedRequest&, const DevSession& session) {
    const QString message = QStringLiteral(
        "# norvia camera agent\n"
        "1. Install the camera agent on a computer that reaches your cameras.\n"
        "2. Open its settings and paste:\n\n"
        "server: https://norvia.ai/api\n"
        "agent_key: demo-%1-7f3a9c\n"
        "cameras:\n"
        "  - name: gate-east\n"
        "    url: rtsp://192.168.1.20:554/stream1\n"
        "  - name: parking\n"
        "    url: rtsp://192.168.1.21:554/stream1\n\n"
        "3. Start the agent: predictions appear here within a minute.")
                                .arg(session.userId);
    return FakeResponse::json(200, QJsonObject{{"message", message}});
  });

  gateway.on("GET", "/media/cameras/:name", [](const RecordedRequest& request) {
    QString name = request.pathParam(QStringLiteral("name"));
    if (!name.endsWith(QLatin1String(".svg"))) return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}});
    name.chop(4);
    bool numeric = false;
    const int scene = name.toInt(&numeric);
    if (!numeric || scene < 0) return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}});
    return FakeResponse::text(200, snapshotSvg(scene), "image/svg+xml");
  });
}
