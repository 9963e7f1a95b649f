// Trained models: the user's models of each input type and the public ones,
// the catalogues a training offers (supervised algorithms, model identifiers,
// model tasks), deletion, the three trainings (each adds a model at once),
// and the model files themselves.

#include "dev_gateway.h"

#include <QDateTime>
#include <QUuid>

namespace {

// Guards the two lists below. The helpers modelsOf and publicList expect it to be held already,
// and it is not recursive, so neither may lock it again.
std::mutex modelsMutex;
// Models are kept as the finished JSON objects of the answers, apart from model_url, which is
// stored without the server's address.
QMap<QString, QList<QJsonObject>> modelsByOwner;
// Shared by all owners and filled by publicList on first use; handlers read it through that
// function, since the list itself may still be empty.
QList<QJsonObject> publicModels;

// Forms the key of modelsByOwner. A business id wins over the user id, so sessions of one business
// see the same models; the prefix keeps equal ids of the two kinds apart.
QString ownerOf(const DevSession& session) {
  return session.businessId.isEmpty() ? QStringLiteral("user:") + QString::number(session.userId)
                                      : QStringLiteral("business:") + session.businessId;
}

QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// A time in UTC with milliseconds; 0 days means now, as the trainings use it.
QString daysAgo(qint64 days) { return QDateTime::currentDateTimeUtc().addDays(-days).toString(Qt::ISODateWithMs); }

// Describes one column or field of a task's input. With an empty description the key is left out
// altogether, so a client has to cope with its absence.
QJsonObject detail(const QString& column, const QString& description, const QString& type) {
  QJsonObject item{{"column_name", column}, {"type", type}};
  if (!description.isEmpty()) item.insert("description", description);
  return item;
}

// The tasks of the sample models: what a retraining asks for.
QJsonArray imageTasks() {
  return {QJsonObject{{"key", "classify_images"},
                      {"label", "Image classification"},
                      {"description", "Sorts photographs into the project's categories."},
                      {"training_inputs", QJsonArray{QJsonObject{{"name", "images"}, {"type", "file"}},
                                                     QJsonObject{{"name", "labels"},
                                                                 {"type", "file"},
                                                                 {"details", QJsonArray{detail("file_name", "The picture's file name", "text"),
                                                                                        detail("label", "Its category", "text")}}}}},
                      {"prediction_inputs", QJsonArray{QJsonObject{{"name", "image"}, {"type", "file"}}}}}};
}

// The two tasks differ in how much they carry: the first has columns, one of them without a
// description, and the second has an empty list of training inputs and neither description nor
// prediction inputs.
QJsonArray textTasks() {
  return {QJsonObject{{"key", "sentiment"},
                      {"label", "Sentiment of reviews"},
                      {"description", "Reads a customer review and tells whether it is positive or negative."},
                      {"training_inputs", QJsonArray{QJsonObject{{"name", "reviews"},
                                                                 {"type", "file"},
                                                                 {"details", QJsonArray{detail("review", "The review's text", "text"),
                                                                                        detail("sentiment", QString(), "positive or negative")}}},
                                                     QJsonObject{{"name", "language"}, {"type", "string"}, {"description", "Language of the reviews"}}}},
                      {"prediction_inputs", QJsonArray{QJsonObject{{"name", "text"}, {"type", "string"}}}}},
          QJsonObject{{"key", "summaries"}, {"label", "Summaries"}, {"training_inputs", QJsonArray{}}}};
}

// Covers the "json" input type, whose details name the fields of an object and not the columns of
// a file.
QJsonArray tabularTasks() {
  return {QJsonObject{{"key", "churn"},
                      {"label", "Churn prediction"},
                      {"description", "Tells which subscribers are likely to leave next month."},
                      {"training_inputs", QJsonArray{QJsonObject{{"name", "history"},
                                                                 {"type", "file"},
                                                                 {"details", QJsonArray{detail("tenure_months", "Months subscribed", "number"),
                                                                                        detail("monthly_fee", QString(), "number"),
                                                                                        detail("churned", "1 when the subscriber left", "number")}}},
                                                     QJsonObject{{"name", "target_column"}, {"type", "string"}, {"description", "Column to predict"}}}},
                      {"prediction_inputs", QJsonArray{QJsonObject{{"name", "row"},
                                                                   {"type", "json"},
                                                                   {"details", QJsonArray{detail("tenure_months", "Months subscribed", "number"),
                                                                                          detail("monthly_fee", QString(), "number"),
                                                                                          detail("plan", "basic, family or premium", "text")}}}}}}};
}

// Builds a model in the shape in which it is stored and listed. The name, description and project
// come first, and the age in days sets created_at. Many parameters are plain strings in a row, so
// swapping two of them compiles without a complaint.
QJsonObject model(const QString& name, const QString& description, const QString& project, const QString& inputType,
                  const QString& framework, const QString& scope, const QString& trainingType, const QJsonArray& tasks,
                  qint64 age) {
  // Kept in a variable because it is used twice: as the id and inside the file's path, which must
  // agree.
  const QString id = newId();
  return {{"id", id},
          {"name", name},
          {"description", description},
          {"project_name", project},
          {"scope", scope},
          {"training_type", trainingType},
          {"framework", framework},
          {"input_type", inputType},
          {"url", QJsonValue::Null},
          {"model_url", "/media/models/" + id + ".bin"},
          {"tasks", tasks},
          {"uploaded_by", 1},
          {"version", 1},
          {"created_at", daysAgo(age)}};
}

// Returns the owner's list, laying out four samples on the first call. The map entry is what marks
// the owner as known, so a list emptied by deletions stays empty. The reference leads into the map
// and may be used only while modelsMutex is held.
QList<QJsonObject>& modelsOf(const DevSession& session) {
  auto it = modelsByOwner.find(ownerOf(session));
  if (it != modelsByOwner.end()) return *it;
  QList<QJsonObject> seed{
      model("Leaf disease detector", "Spots leaf rust and blight in field photographs.", "Crop disease scouting", "image",
            "tensorflow", "user", "custom", imageTasks(), 3),
      model("Receipt reader", "Reads totals and dates from photographed receipts.", "Receipts reader", "image",
            "huggingface", "user", "retrained", imageTasks(), 8),
      model("Review sentiment (Swahili)", "Positive or negative, for customer reviews written in Kiswahili.", "", "text",
            "huggingface", "user", "pretrained", textTasks(), 15),
      model("Churn forecaster", "Random forest over twelve months of subscriptions.", "Customer churn", "tabular",
            "sklearn", "user", "custom", tabularTasks(), 5),
  };
  return *modelsByOwner.insert(ownerOf(session), seed);
}

// Builds the public models once, since ids are random: built at each call, a model's id would
// change between the listing and a later request for it. Nothing removes entries, so the list is
// empty just before the first use. The caller holds modelsMutex.
const QList<QJsonObject>& publicList() {
  if (publicModels.isEmpty()) {
    publicModels = {
        model("Maize leaf classifier", "Healthy, rust, blight or grey spot, from one photograph.", "Open crops", "image",
              "tensorflow", "public", "pretrained", imageTasks(), 60),
        model("News topic tagger", "Tags short news texts with one of twelve topics.", "", "text", "huggingface",
              "public", "pretrained", textTasks(), 90),
        model("House price estimator", "Gradient boosting over location, size and age.", "Open housing", "tabular",
              "sklearn", "public", "pretrained", tabularTasks(), 120),
    };
  }
  return publicModels;
}

// Takes the object by value, so the address goes into the answer and not into the stored model. It
// must be applied once: a second pass would put the base in front of an address that is already
// complete.
QJsonObject withAddresses(QJsonObject item, const QString& base) {
  item.insert("model_url", base + item.value("model_url").toString());
  return item;
}

// The project's name as the training form names a model ("<project> model").
QString projectNameOf(const QString& modelName) {
  // Cuts the six characters of " model" off the end: "Customer churn model" gives "Customer
  // churn". The match is case-sensitive and needs the space, so "Churn Model" or plain "model"
  // gives an empty project name.
  return modelName.endsWith(" model") ? modelName.chopped(6) : QString();
}

// The common end of the three trainings: puts the new model in front of the owner's list and
// answers with its id. The status "training" is part of this answer alone; the stored model has no
// such field and is listed at once.
FakeResponse trained(QList<QJsonObject>& models, QJsonObject created) {
  models.prepend(created);
  return FakeResponse::json(201, QJsonObject{{"id", created.value("id")}, {"status", "training"},
                                             {"message", "Training started."}});
}

}  // namespace

// Returns a copy, the owner's models first and the public ones after, with model_url still
// relative. It takes modelsMutex itself, so it must not be called by code that already holds it,
// such as the handlers below.
QList<QJsonObject> devModels(const DevSession& session) {
  std::lock_guard lock(modelsMutex);
  return modelsOf(session) + publicList();
}

DEV_GATEWAY_ROUTES(models) {
  gateway.countWith("models", [](const DevSession& session) {
    std::lock_guard lock(modelsMutex);
    // Counts the owner's models and leaves the public ones out, as the list does without a scope.
    return static_cast<int>(modelsOf(session).size());
  });

  gateway.onAuthenticated("GET", "/api/model-hub/models/", [&gateway](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(modelsMutex);
    const QString scope = request.queryValue("scope");
    QList<QJsonObject> list;
    if (scope == "public") {
      list = publicList();
    } else if (scope == "all") {
      list = modelsOf(session) + publicList();
    } else {
      // Any other scope, a missing one included, means the owner's models.
      list = modelsOf(session);
    }
    QJsonArray answer;
    for (const QJsonObject& item : list) answer.append(withAddresses(item, gateway.server().baseUrl()));
    return FakeResponse::json(200, answer);
  });

  gateway.onAuthenticated("DELETE", "/api/model-hub/models/:id/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(modelsMutex);
    // The public list is searched first, so that a public model is refused with 403. Looked for
    // among the owner's models alone, it would be answered as not found.
    for (const QJsonObject& item : publicList()) {
      if (item.value("id").toString() == request.pathParam("id")) {
        return FakeResponse::json(403, QJsonObject{{"detail", "Public models cannot be deleted."}});
      }
    }
    // The list itself and not a copy, so that the removal lasts. removeIf tells how many entries
    // went, and 0 means the owner has no model with this id.
    QList<QJsonObject>& models = modelsOf(session);
    const qsizetype removed =
        models.removeIf([&request](const QJsonObject& item) { return item.value("id").toString() == request.pathParam("id"); });
    if (removed == 0) return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}});
    return FakeResponse::empty(204);
  });

  gateway.onAuthenticated("GET", "/api/model-hub/supervised-model-algorithms/", [](const RecordedRequest&, const DevSession&) {
    QJsonArray list;
    // Ids follow the order of the list, from 1 to 5, so adding an entry anywhere but at the end
    // renumbers those after it.
    int id = 1;
    for (const auto& [name, code, type] :
         QList<std::tuple<QString, QString, QString>>{{"Random forest", "random_forest", "classification"},
                                                      {"Logistic regression", "logistic_regression", "classification"},
                                                      {"Gradient boosting", "gradient_boosting", "classification"},
                                                      {"Linear regression", "linear_regression", "regression"},
                                                      {"Random forest regressor", "random_forest_regressor", "regression"}}) {
      list.append(QJsonObject{{"id", id++}, {"name", name}, {"code", code}, {"model_type", type}});
    }
    return FakeResponse::json(200, list);
  });

  gateway.onAuthenticated("GET", "/api/model-hub/model-identifiers/", [](const RecordedRequest&, const DevSession&) {
    // Taken once, so the created and updated times of both entries are equal.
    const QString when = daysAgo(30);
    return FakeResponse::json(
        200, QJsonArray{QJsonObject{{"id", "mi-1"}, {"model_identifier", "resnet50"}, {"display_name", "ResNet-50"},
                                    {"architecture", "ResNet"}, {"framework", "tensorflow"}, {"category", "vision"},
                                    {"url", QJsonValue::Null}, {"is_active", true}, {"description", "Image classification backbone"},
                                    {"created_at", when}, {"updated_at", when}},
                        QJsonObject{{"id", "mi-2"}, {"model_identifier", "vit-base"}, {"display_name", "ViT base"},
                                    {"architecture", "Transformer"}, {"framework", "huggingface"}, {"category", "vision"},
                                    {"url", QJsonValue::Null}, {"is_active", true}, {"description", QJsonValue::Null},
                                    {"created_at", when}, {"updated_at", when}}});
  });

  gateway.onAuthenticated("GET", "/api/model-hub/tasks/", [](const RecordedRequest&, const DevSession&) {
    QJsonArray list;
    // Joins the three arrays into one flat list: one image task, two text tasks and one tabular
    // task give four entries. No lock is needed, as these functions build new values and touch no
    // shared list.
    for (const QJsonArray& tasks : {imageTasks(), textTasks(), tabularTasks()}) {
      for (const QJsonValue& task : tasks) list.append(task);
    }
    return FakeResponse::json(200, list);
  });

  gateway.onAuthenticated("POST", "/api/model-hub/train-custom-model-on-images/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(modelsMutex);
    const QJsonObject body = request.json();
    // All the fields are checked before answering, so the form can mark its mistakes together.
    QMap<QString, QString> errors;
    if (body.value("project").toString().isEmpty()) errors.insert("project", "This field is required.");
    if (body.value("name").toString().trimmed().isEmpty()) errors.insert("name", "This field may not be blank.");
    // Wants text that begins with a bracket: "[3,224,224]" passes, "3,224,224" does not. A JSON
    // array fails too, since toString gives an empty string for anything but a string.
    if (!body.value("input_shape").toString().startsWith('[')) errors.insert("input_shape", "Write the shape as [channels,height,width].");
    if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);
    // Trimming serves the check alone; the name is stored as sent. It also supplies the project
    // name, because the model is not given the project's id.
    const QString name = body.value("name").toString();
    // An age of 0 makes the model created now. The framework is the one sent, whereas the
    // supervised training below has a fixed one.
    return trained(modelsOf(session), model(name, "Trained on the project's images.", projectNameOf(name), "image",
                                            body.value("framework").toString(), "user", "custom", imageTasks(), 0));
  });

  gateway.onAuthenticated("POST", "/api/model-hub/train-supervised-model/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(modelsMutex);
    // This training arrives as form parts, not as JSON. A part that was not sent is a null
    // pointer, so each check tests for that before it looks at the content.
    const RecordedPart* file = request.part("file");
    const RecordedPart* name = request.part("name");
    QMap<QString, QString> errors;
    if (file == nullptr || file->content.isEmpty()) errors.insert("file", "The submitted file is empty.");
    if (name == nullptr || name->content.trimmed().isEmpty()) errors.insert("name", "This field may not be blank.");
    if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);
    // Comes after the errors are answered: from here on neither pointer can be null.
    const QString modelName = QString::fromUtf8(name->content);
    return trained(modelsOf(session), model(modelName, "Trained on " + file->fileName + ".", projectNameOf(modelName),
                                            "tabular", "sklearn", "user", "custom", tabularTasks(), 0));
  });

  gateway.onAuthenticated("POST", "/api/model-hub/retrain/:id/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(modelsMutex);
    // A retraining can start from the owner's models, the public ones or those of the task
    // applications. This is a joined copy, so adding the result to the owner's list does not
    // disturb the loop over it.
    QList<QJsonObject> known = modelsOf(session) + publicList() + devTaskApplicationModels();
    for (const QJsonObject& item : known) {
      if (item.value("id").toString() != request.pathParam("id")) continue;
      const RecordedPart* name = request.part("name");
      // Checked after the id has matched, so an unknown id is answered with 404 even when the file
      // is missing too.
      if (request.part("training_file") == nullptr) {
        return DevGateway::fieldErrors({{"training_file", "Send at least one training file."}});
      }
      // A new model with its own id, next to the original, which stays unchanged. A missing or
      // blank name falls back to the original's. The scope is set to "user", so retraining a
      // public model gives the caller one that can be deleted; description, project, input type,
      // framework and tasks are carried over.
      QJsonObject copy = model(name && !name->content.trimmed().isEmpty() ? QString::fromUtf8(name->content)
                                                                            : item.value("name").toString(),
                               item.value("description").toString(), item.value("project_name").toString(),
                               item.value("input_type").toString(), item.value("framework").toString(), "user",
                               "retrained", item.value("tasks").toArray(), 0);
      return trained(modelsOf(session), copy);
    }
    return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}});
  });

  // Answers any file name with a short text that contains it. The models are not consulted, so the
  // address of a deleted model still answers 200, and no lock is taken.
  gateway.on("GET", "/media/models/:file", [](const RecordedRequest& request) {
    return FakeResponse::text(200, "norvia sample model " + request.pathParam("file").toUtf8() + "\n",
                              "application/octet-stream");
  });
}
