// Processors: the outside servers a user registers, and the set-up message of
// their agent.

#include "dev_gateway.h"

#include <QDateTime>
#include <QUuid>

namespace {

// Answers the requests that list, register, edit and remove the servers of a user or a business,
// held in a process-wide map that is gone when the program exits. A handler takes processorsMutex,
// gets its owner's list from processorsOf (which seeds it on first use), runs processorErrors on a
// submitted body and changes the list only when no error came back. Replies are built by
// processorJson, which leaves the user name out. The set-up message touches none of this state, so
// it takes no lock.
struct DevProcessor {
  QString id;
  QString name;
  QString baseUrl;
  QString username;
  QString createdAt;
};

std::mutex processorsMutex;
QMap<QString, QList<DevProcessor>> processorsByOwner;

// The prefix keeps the two kinds of key apart: user 7 gets "user:7" while business "7" gets
// "business:7". A session with a business uses the business's key, so all sessions of that
// business share one list.
QString processorsOwnerOf(const DevSession& session) {
  return session.businessId.isEmpty() ? QStringLiteral("user:") + QString::number(session.userId)
                                      : QStringLiteral("business:") + session.businessId;
}

QString processorsNow(qint64 daysBack = 0) {
  return QDateTime::currentDateTimeUtc().addDays(-daysBack).toString(Qt::ISODateWithMs);
}

// Returns a reference into the shared map, so the caller must hold processorsMutex for as long as
// it uses the list. Seeding depends on the key being absent, not on the list being empty: an owner
// who deletes both samples keeps an empty list.
QList<DevProcessor>& processorsOf(const DevSession& session) {
  auto it = processorsByOwner.find(processorsOwnerOf(session));
  if (it != processorsByOwner.end()) return *it;
  QList<DevProcessor> seed{
      {QUuid::createUuid().toString(QUuid::WithoutBraces), "Office GPU box", "https://gpu.office.example.org:8443",
       "norvia-agent", processorsNow(3)},
      {QUuid::createUuid().toString(QUuid::WithoutBraces), "Field laptop", "https://field-laptop.example.org:8000", "field",
       processorsNow(21)},
  };
  return *processorsByOwner.insert(processorsOwnerOf(session), seed);
}

QJsonObject processorJson(const DevProcessor& processor) {
  return {{"id", processor.id}, {"name", processor.name}, {"base_url", processor.baseUrl}, {"created_at", processor.createdAt}};
}

// Collects one message per failing field; an empty map means the body is acceptable. `except` is
// the id of the server being edited, so that saving it under its present name is no duplicate. A
// new server passes an empty id, which equals no stored UUID.
QMap<QString, QString> processorErrors(const QJsonObject& body, const QList<DevProcessor>& processors, const QString& except) {
  QMap<QString, QString> errors;
  const QString name = body.value("name").toString();
  if (name.trimmed().isEmpty()) {
    errors.insert("name", "This field may not be blank.");
  } else {
    for (const DevProcessor& processor : processors) {
      if (processor.id != except && processor.name.compare(name, Qt::CaseInsensitive) == 0) {
        errors.insert("name", "A server with this name already exists.");
      }
    }
  }
  const QString url = body.value("base_url").toString();
  if (!url.startsWith("http://") && !url.startsWith("https://")) errors.insert("base_url", "Enter a valid URL.");
  if (body.value("username").toString().isEmpty()) errors.insert("username", "This field may not be blank.");
  // The password is only measured, then dropped: DevProcessor has no field for it. A missing one
  // reads as an empty string of size 0 and fails, so an edit has to send it again too.
  if (body.value("password").toString().size() < 6) errors.insert("password", "Ensure this field has at least 6 characters.");
  return errors;
}

}  // namespace

DEV_GATEWAY_ROUTES(processors) {
  gateway.onAuthenticated("GET", "/api/processors/", [](const RecordedRequest&, const DevSession& session) {
    std::lock_guard lock(processorsMutex);
    QJsonArray list;
    for (const DevProcessor& processor : processorsOf(session)) list.append(processorJson(processor));
    return FakeResponse::json(200, list);
  });

  // The gateway is captured by reference and must outlive this route. Its base address is read on
  // each request, not when the route is registered.
  gateway.onAuthenticated("GET", "/api/processors/configuration-message/", [&gateway](const RecordedRequest&, const DevSession&) {
    const QString message = QStringLiteral(
        "1. Install the agent on the server:\n"
        "   pip install norvia-agent\n\n"
        "2. Start it with the API user name and password you registered here:\n"
        "   norvia-agent --gateway %1 \\\n"
        "                --username <api user name> --password <api password>\n\n"
        "3. Keep the agent running; the server shows as ready once it has signed in.")
                                .arg(gateway.server().apiBaseUrl());
    return FakeResponse::json(200, QJsonObject{{"message", message}});
  });

  gateway.onAuthenticated("POST", "/api/processors/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(processorsMutex);
    QList<DevProcessor>& processors = processorsOf(session);
    const QJsonObject body = request.json();
    const QMap<QString, QString> errors = processorErrors(body, processors, QString());
    if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);
    DevProcessor created{QUuid::createUuid().toString(QUuid::WithoutBraces), body.value("name").toString(),
                         body.value("base_url").toString(), body.value("username").toString(), processorsNow()};
    // Added at the front to keep the order of the samples, newest first (3 days old, then 21).
    processors.prepend(created);
    return FakeResponse::json(201, processorJson(created));
  });

  gateway.onAuthenticated("PUT", "/api/processors/:id/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(processorsMutex);
    QList<DevProcessor>& processors = processorsOf(session);
    const QJsonObject body = request.json();
    for (DevProcessor& processor : processors) {
      if (processor.id != request.pathParam("id")) continue;
      // Checked before any field is assigned, so a rejected edit leaves the server as it was. An
      // accepted one keeps its id, creation time and place in the list.
      const QMap<QString, QString> errors = processorErrors(body, processors, processor.id);
      if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);
      processor.name = body.value("name").toString();
      processor.baseUrl = body.value("base_url").toString();
      processor.username = body.value("username").toString();
      return FakeResponse::json(200, processorJson(processor));
    }
    return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}});
  });

  gateway.onAuthenticated("DELETE", "/api/processors/:id/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(processorsMutex);
    // removeIf returns how many entries went. Ids are unique, so that is 1 or 0, and repeating a
    // delete gives 404.
    const qsizetype removed = processorsOf(session).removeIf(
        [&request](const DevProcessor& processor) { return processor.id == request.pathParam("id"); });
    if (removed == 0) return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}});
    return FakeResponse::empty(204);
  });
}
