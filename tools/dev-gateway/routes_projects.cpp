// Projects, and the zip upload of images into a project.

#include "dev_gateway.h"

#include <QDateTime>
#include <QUuid>

namespace {

// Lists, creates, edits and deletes the projects of a user or a business, and answers zip uploads
// aimed at one of them. All of it works on a process-wide map guarded by projectsMutex: each entry
// point takes the lock, fetches its owner's list through projectsOf and keeps the lock until its
// reply is built. Submitted fields go through invalidFields before anything is stored, and toJson
// shapes what is sent back. An upload is checked and acknowledged, but it changes no state.
struct Project {
  QString id;
  QString name;
  QString description;
  QString createdAt;
};

// Projects of each owner (a user, or a business), seeded on first sight.
std::mutex projectsMutex;
QMap<QString, QList<Project>> projectsByOwner;

// Sessions of the same business map to the same key and so see the same projects; without a
// business the key is the user's own id.
QString ownerOf(const DevSession& session) {
  return session.businessId.isEmpty() ? QStringLiteral("user:") + QString::number(session.userId)
                                      : QStringLiteral("business:") + session.businessId;
}

QString now(qint64 daysBack = 0) {
  return QDateTime::currentDateTimeUtc().addDays(-daysBack).toString(Qt::ISODateWithMs);
}

// Call with projectsMutex held and keep it while using the reference, which points into the shared
// map. Only an owner with no entry is seeded, so the samples do not return once all projects are
// deleted.
QList<Project>& projectsOf(const DevSession& session) {
  auto it = projectsByOwner.find(ownerOf(session));
  if (it != projectsByOwner.end()) return *it;
  // Newest first, as the gateway lists them.
  QList<Project> seed{
      {QUuid::createUuid().toString(QUuid::WithoutBraces), "Receipts reader", QString(), now(1)},
      {QUuid::createUuid().toString(QUuid::WithoutBraces), "Customer churn",
       "Monthly subscription records for the churn model.", now(12)},
      {QUuid::createUuid().toString(QUuid::WithoutBraces), "Crop disease scouting",
       "Leaf photographs from the field trials, labelled by disease.", now(40)},
  };
  return *projectsByOwner.insert(ownerOf(session), seed);
}

// An empty description goes out as null, not as an empty string.
QJsonObject toJson(const Project& project) {
  return {{"id", project.id},
          {"name", project.name},
          {"description", project.description.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(project.description)},
          {"created_at", project.createdAt}};
}

// The gateway's checks of a project's fields; `except` is the project being edited.
QMap<QString, QString> invalidFields(const QJsonObject& body, const QList<Project>& projects, const QString& except) {
  QMap<QString, QString> errors;
  // Trimmed before the checks, just as the handlers trim it before storing. So " receipts READER "
  // is refused while "Receipts reader" exists, and surrounding spaces do not count towards the 100
  // characters.
  const QString name = body.value("name").toString().trimmed();
  if (name.isEmpty()) {
    errors.insert("name", "This field may not be blank.");
  } else if (name.size() > 100) {
    errors.insert("name", "Ensure this field has no more than 100 characters.");
  } else {
    for (const Project& project : projects) {
      if (project.id != except && project.name.compare(name, Qt::CaseInsensitive) == 0) {
        errors.insert("name", "A project with this name already exists.");
      }
    }
  }
  // A description is optional: a missing one reads as an empty string and passes. Exactly 500
  // characters still pass.
  if (body.value("description").toString().size() > 500) {
    errors.insert("description", "Ensure this field has no more than 500 characters.");
  }
  return errors;
}

FakeResponse notFound() { return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}}); }

}  // namespace

// Gives code outside this unit the id and name of each project, as copies that stay valid after
// the lock is released. It takes projectsMutex itself, and std::mutex is not recursive, so calling
// it with that lock held would deadlock.
QList<std::pair<QString, QString>> devProjects(const DevSession& session) {
  std::lock_guard lock(projectsMutex);
  QList<std::pair<QString, QString>> out;
  for (const Project& project : projectsOf(session)) out.append({project.id, project.name});
  return out;
}

DEV_GATEWAY_ROUTES(projects) {
  // Counting goes through projectsOf, so it can be the call that seeds an owner: a new one counts
  // 3, not 0. The callback locks projectsMutex, so it must not run while that is held.
  gateway.countWith("projects", [](const DevSession& session) {
    std::lock_guard lock(projectsMutex);
    return static_cast<int>(projectsOf(session).size());
  });

  gateway.onAuthenticated("GET", "/api/projects/", [](const RecordedRequest&, const DevSession& session) {
    std::lock_guard lock(projectsMutex);
    QJsonArray list;
    for (const Project& project : projectsOf(session)) list.append(toJson(project));
    return FakeResponse::json(200, list);
  });

  gateway.onAuthenticated("POST", "/api/projects/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(projectsMutex);
    QList<Project>& projects = projectsOf(session);
    const QJsonObject body = request.json();
    const QMap<QString, QString> errors = invalidFields(body, projects, QString());
    if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);
    Project created{QUuid::createUuid().toString(QUuid::WithoutBraces), body.value("name").toString().trimmed(),
                    body.value("description").toString(), now()};
    // The front is the newest place, so a created project is listed first.
    projects.prepend(created);
    return FakeResponse::json(201, toJson(created));
  });

  gateway.onAuthenticated("PUT", "/api/projects/:id/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(projectsMutex);
    QList<Project>& projects = projectsOf(session);
    const QString id = request.pathParam("id");
    const QJsonObject body = request.json();
    for (Project& project : projects) {
      if (project.id != id) continue;
      // Passing the project's own id lets it keep its name, or change only the letter case of it.
      // Nothing is assigned until the checks pass.
      const QMap<QString, QString> errors = invalidFields(body, projects, id);
      if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);
      project.name = body.value("name").toString().trimmed();
      project.description = body.value("description").toString();
      return FakeResponse::json(200, toJson(project));
    }
    return notFound();
  });

  gateway.onAuthenticated("DELETE", "/api/projects/:id/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(projectsMutex);
    QList<Project>& projects = projectsOf(session);
    const QString id = request.pathParam("id");
    // Returning straight after removeAt matters: the later items have shifted down by one, so the
    // index would no longer fit the loop.
    for (qsizetype i = 0; i < projects.size(); ++i) {
      if (projects.at(i).id == id) {
        projects.removeAt(i);
        return FakeResponse::empty(204);
      }
    }
    return notFound();
  });

  gateway.onAuthenticated("POST", "/api/images/upload-zip/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(projectsMutex);
    // Each part is a null pointer when the form did not carry it, so the tests below check the
    // pointer before the content.
    const RecordedPart* project = request.part("project");
    const RecordedPart* file = request.part("zip_file");
    const RecordedPart* url = request.part("zip_url");
    if (project == nullptr || project->content.isEmpty()) {
      return FakeResponse::json(400, QJsonObject{{"error", "A project is required."}});
    }
    // Only the caller's own projects are searched, so another owner's project id gives the same
    // 404 as an unknown one.
    bool known = false;
    for (const Project& candidate : projectsOf(session)) known = known || candidate.id == QString::fromUtf8(project->content);
    if (!known) return FakeResponse::json(404, QJsonObject{{"error", "Project not found."}});
    if (file == nullptr && (url == nullptr || url->content.isEmpty())) {
      return FakeResponse::json(400, QJsonObject{{"error", "Send a zip file or a zip URL."}});
    }
    // Zip signatures begin with the letters "PK", and only these two bytes are looked at. A file
    // that was sent must pass even if a URL came with it; the URL itself is not fetched.
    if (file != nullptr && !file->content.startsWith("PK")) {
      return FakeResponse::json(400, QJsonObject{{"error", "The file is not a zip archive."}});
    }
    return FakeResponse::json(201, QJsonObject{{"id", QString::fromUtf8(project->content)},
                                               {"message", "The images are being added to the project."}});
  });
}
