// The service catalogue and each account's service requests: the catalogue,
// the requests (listed, created from any body, deleted).

#include "dev_gateway.h"

#include <QDateTime>
#include <QJsonDocument>

namespace {

// Serves a fixed catalogue of services and keeps each owner's requests for them. A new request
// names a mini service, which names looks up in the catalogue; what remains of the body is stored
// as its payload. The requests live in one Store per owner, reached through storeOf with
// servicesMutex held, while the catalogue is constant and read without a lock. toJson adds the
// service names at reply time, so a stored request holds only the id.
struct Request {
  qint64 id = 0;
  qint64 miniService = 0;
  QJsonObject payload;
  QJsonValue budgetMin;
  QJsonValue budgetMax;
  QString status;
  QString requestedAt;
};

// One owner's requests with their own id counter, so two owners can both have a request 30. An id
// is not used again after a delete, because nextId only grows.
struct Store {
  QList<Request> requests;
  qint64 nextId = 30;
  // Kept apart from the list being empty, so deleting all requests does not bring the samples
  // back.
  bool seeded = false;
};

std::mutex servicesMutex;
QMap<QString, Store> storesByOwner;

QString ownerOf(const DevSession& session) {
  return session.businessId.isEmpty() ? QStringLiteral("user:") + QString::number(session.userId)
                                      : QStringLiteral("business:") + session.businessId;
}

QString hoursAgo(qint64 hours) {
  return QDateTime::currentDateTimeUtc().addSecs(-hours * 3600).toString(Qt::ISODateWithMs);
}

// Describes one input of a service's form; the type is "text" unless given, as "number" and "date"
// are below.
QJsonObject field(const QString& key, const QString& label, const QString& type = QStringLiteral("text")) {
  return {{"key", key}, {"label", label}, {"type", type}};
}

QJsonObject mini(qint64 id, const QString& name, const QJsonArray& fields) {
  return {{"id", id}, {"name", name}, {"fields", fields}};
}

/// The catalogue: id -> {major service name, mini service}.
const QJsonArray& catalogue() {
  // Built once, on the first call, and shared by reference from then on. The variety matters to
  // whoever reads it: service 13 has an empty field list, and major service 3 has null in place of
  // its list.
  static const QJsonArray majors{
      QJsonObject{{"id", 1},
                  {"name", "Data and models"},
                  {"mini_services",
                   QJsonArray{mini(11, "Dataset labelling",
                                   {field("dataset_name", "Dataset name"), field("image_count", "Number of images", "number")}),
                              mini(12, "Custom model training",
                                   {field("task", "What should the model do?"), field("deadline", "Deadline", "date")}),
                              mini(13, "Model review", {})}}},
      QJsonObject{{"id", 2},
                  {"name", "Cameras and devices"},
                  {"mini_services",
                   QJsonArray{mini(21, "Camera installation", {field("site", "Site address"), field("cameras", "Number of cameras", "number")}),
                              mini(22, "Agent set-up support", {field("contact", "Contact phone")})}}},
      QJsonObject{{"id", 3}, {"name", "Training and workshops"}, {"mini_services", QJsonValue::Null}}};
  return majors;
}

// Returns the major service's name first, then the mini service's: 12 gives "Data and models" and
// "Custom model training". An unknown id gives nullopt, which the POST handler uses as its
// validity test.
std::optional<std::pair<QString, QString>> names(qint64 miniServiceId) {
  for (const QJsonValue& major : catalogue()) {
    // toArray turns the null list of major service 3 into an empty array, so the loop passes over
    // it.
    for (const QJsonValue& service : major[QStringLiteral("mini_services")].toArray()) {
      if (service[QStringLiteral("id")].toInteger() == miniServiceId) {
        return std::pair{major[QStringLiteral("name")].toString(), service[QStringLiteral("name")].toString()};
      }
    }
  }
  return std::nullopt;
}

QJsonObject toJson(const Request& request) {
  const auto serviceNames = names(request.miniService).value_or(std::pair<QString, QString>());
  return {{"id", request.id},
          {"mini_service", request.miniService},
          {"mini_service_name", serviceNames.second},
          {"major_service_name", serviceNames.first},
          {"payload", request.payload},
          {"status", request.status},
          {"budget_min", request.budgetMin},
          {"budget_max", request.budgetMax},
          {"requested_at", request.requestedAt}};
}

// operator[] creates an empty Store for a new owner, and the flag then triggers the seeding. The
// reference points into the shared map, so servicesMutex must be held while it is used.
Store& storeOf(const DevSession& session) {
  Store& store = storesByOwner[ownerOf(session)];
  if (!store.seeded) {
    store.seeded = true;
    // A braced list is evaluated left to right, so the samples get ids 30 to 33 and the first
    // created request gets 34. They vary in form: budgets as strings, numbers or null, and one
    // status with a capital letter.
    store.requests = {
        {store.nextId++, 12, QJsonObject{{"task", "Count goats"}}, "2000.0", "15000.0", "approved", hoursAgo(72)},
        {store.nextId++, 21, QJsonObject{{"site", "Arusha"}}, 500, 4000, "Pending", hoursAgo(30)},
        {store.nextId++, 11, QJsonObject{}, "100.0", "1099.0", "rejected", hoursAgo(5)},
        {store.nextId++, 22, QJsonObject{}, QJsonValue::Null, QJsonValue::Null, "in_review", QString()}};
  }
  return store;
}

}  // namespace

DEV_GATEWAY_ROUTES(services) {
  gateway.onAuthenticated("GET", "/api/services/major-services/",
                          [](const RecordedRequest&, const DevSession&) { return FakeResponse::json(200, catalogue()); });

  gateway.onAuthenticated("GET", "/api/services/user-mini-requests/", [](const RecordedRequest&, const DevSession& session) {
    std::lock_guard lock(servicesMutex);
    QJsonArray out;
    for (const Request& request : storeOf(session).requests) out.append(toJson(request));
    return FakeResponse::json(200, out);
  });

  gateway.onAuthenticated("POST", "/api/services/user-mini-requests/", [](const RecordedRequest& request, const DevSession& session) {
    const QJsonObject body = request.json();
    const QJsonValue miniService = body.value(QStringLiteral("mini_service"));
    // The id must be a JSON number: the string "12" is refused. toInteger gives 0 for a number
    // that is not whole, so 12.5 fails too, as the catalogue has no 0.
    if (!miniService.isDouble() || !names(miniService.toInteger())) {
      return DevGateway::fieldErrors({{QStringLiteral("mini_service"), QStringLiteral("Choose a service from the catalogue.")}});
    }
    // Whatever is left becomes the payload, without a check against the service's fields:
    // {"mini_service": 12, "task": "x", "budget_min": 5} stores {"task": "x"}.
    QJsonObject payload = body;
    for (const char* key : {"mini_service", "budget_min", "budget_max"}) payload.remove(QString::fromLatin1(key));
    std::lock_guard lock(servicesMutex);
    Store& store = storeOf(session);
    // A budget that was not sent is an undefined value, and QJsonObject drops such keys, so the
    // reply lacks the key instead of holding null.
    Request created{store.nextId++, miniService.toInteger(), payload, body.value(QStringLiteral("budget_min")),
                    body.value(QStringLiteral("budget_max")), QStringLiteral("pending"), hoursAgo(0)};
    store.requests.append(created);
    return FakeResponse::json(201, toJson(created));
  });

  gateway.onAuthenticated("DELETE", "/api/services/user-mini-requests/:id/", [](const RecordedRequest& request, const DevSession& session) {
    bool numeric = false;
    const qint64 id = request.pathParam(QStringLiteral("id")).toLongLong(&numeric);
    std::lock_guard lock(servicesMutex);
    QList<Request>& requests = storeOf(session).requests;
    // An id that does not parse as a number counts as nothing removed and ends in the same 404 as
    // an unknown one.
    const qsizetype removed = numeric ? requests.removeIf([id](const Request& r) { return r.id == id; }) : 0;
    if (removed == 0) return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}});
    return FakeResponse::empty(204);
  });
}
