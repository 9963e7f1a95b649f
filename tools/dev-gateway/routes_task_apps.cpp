// Task applications: the catalogue with its models, what it allows, one
// application, predictions, and the upload of knowledge-base documents.

#include "dev_gateway.h"

#include <QDateTime>
#include <QUuid>

namespace {

// Held by the list, single-application and predict handlers while they read the catalogue. The
// count and devTaskApplicationModels read it without the lock. The catalogue is const once built,
// so the lock orders readers and protects no writes; a handler that changed an application would
// need it in all of these places.
std::mutex taskAppsMutex;

// UTC time with milliseconds. The value is worked out when called, so the catalogue's dates count
// back from the moment it is first built and then stay fixed while the program runs.
QString taskAppsDaysAgo(qint64 days) {
  return QDateTime::currentDateTimeUtc().addDays(-days).toString(Qt::ISODateWithMs);
}

// Every column has the type "text", even the similarity label that holds 1, so the description is
// what tells a user which values to put in it.
QJsonObject taskAppsColumn(const QString& column, const QString& description) {
  return {{"column_name", column}, {"type", "text"}, {"description", description}};
}

// The task a retraining of an application's model asks for: one data file.
QJsonArray taskAppsTasks(const QString& key, const QString& label, const QJsonArray& columns) {
  // The columns become the "details" of the one training input. "prediction_inputs" stays empty,
  // so this task describes retraining only.
  return {QJsonObject{{"key", key},
                      {"label", label},
                      {"description", "Retrains the model on your own examples."},
                      {"training_inputs", QJsonArray{QJsonObject{{"name", "examples"}, {"type", "file"}, {"details", columns}}}},
                      {"prediction_inputs", QJsonArray{}}}};
}

// The model_url is derived from the id: "ta-m1" gives "/media/models/ta-m1.bin". Ids must
// therefore stay unique across all applications. The age is in days before now, and tasks may be
// an empty array, as it is for the two document applications.
QJsonObject taskAppsModel(const QString& id, const QString& name, const QString& trainingType, const QJsonArray& tasks,
                          qint64 age) {
  return {{"id", id},
          {"name", name},
          {"description", QJsonValue::Null},
          {"project_name", ""},
          {"scope", "public"},
          {"training_type", trainingType},
          {"framework", "huggingface"},
          {"input_type", "text"},
          {"url", QJsonValue::Null},
          {"model_url", "/media/models/" + id + ".bin"},
          {"tasks", tasks},
          {"version", 1},
          {"created_at", taskAppsDaysAgo(age)}};
}

// The key names one application and is what a prediction request sends; task_key names the kind of
// task and may repeat, as "document_qa" does for applications 5 and 6. The name is sent twice, as
// "name" and "label". A higher id gives a later created_at: id 1 is 199 days old, id 6 is 194. An
// id above 190 would be created after its own updated_at.
QJsonObject taskApp(int id, const QString& name, const QString& taskName, const QString& taskKey, const QString& key,
                    const QJsonValue& description, const QJsonValue& dataLink, const QJsonArray& models) {
  return {{"id", id},
          {"task_name", taskName},
          {"task_key", taskKey},
          {"name", name},
          {"description", description},
          {"key", key},
          {"label", name},
          {"data_link", dataLink},
          {"hf_models", models},
          {"created_at", taskAppsDaysAgo(200 - id)},
          {"updated_at", taskAppsDaysAgo(10)}};
}

const QList<QJsonObject>& taskAppsCatalogue() {
  // A function-local static is built by the first caller, and C++ makes other threads wait until
  // it is done, so this step needs no lock. Callers get a reference to the one list and must copy
  // an application if they want to alter it.
  static const QList<QJsonObject> catalogue = [] {
    // One task array per kind of task, shared by the models of an application, so a base model and
    // its retrained versions ask for the same columns.
    const QJsonArray translation = taskAppsTasks(
        "translation", "Translation", {taskAppsColumn("source_text", "The sentence to translate"),
                                       taskAppsColumn("target_text", "Its translation")});
    const QJsonArray synopsis = taskAppsTasks(
        "summarization", "Summaries", {taskAppsColumn("text", "The long text"), taskAppsColumn("summary", "Its summary")});
    const QJsonArray similarity = taskAppsTasks(
        "sentence_similarity", "Sentence similarity",
        {taskAppsColumn("sentence1", "A question"), taskAppsColumn("sentence2", "Another question"),
         taskAppsColumn("label", "1 when both ask the same")});
    const QJsonArray writing = taskAppsTasks(
        "text_generation", "Content writing", {taskAppsColumn("prompt", "What to write about"), taskAppsColumn("text", "The text")});
    // The order here is the order the list route sends. Descriptions and data links may be null,
    // and application 4 has a data_link that is plain text, so a client can't assume that either
    // field holds a usable value. The keys given here are repeated in taskAppsAnswer and in the
    // allowed-content-data lists and must match them.
    return QList<QJsonObject>{
        taskApp(1, "Swahili–English translator", "Translation", "translation", "translation",
                "Translates letters, notices and product texts between Kiswahili, English and 40 other languages.",
                "https://norvia.ai/datasets/translation-pairs",
                {taskAppsModel("ta-m1", "Translator base", "pretrained", translation, 90),
                 taskAppsModel("ta-m2", "Translator (shop catalogue)", "retrained", translation, 12)}),
        taskApp(2, "Meeting notes summariser", "Summarization", "summarization", "synopsis",
                "Turns long minutes and reports into a short synopsis in the style you choose.", QJsonValue::Null,
                {taskAppsModel("ta-m3", "Summariser base", "pretrained", synopsis, 80),
                 taskAppsModel("ta-m4", "Summariser (board minutes)", "retrained", synopsis, 4),
                 taskAppsModel("ta-m5", "Summariser (field reports)", "retrained", synopsis, 2)}),
        taskApp(3, "Duplicate question finder", "Sentence similarity", "sentence_similarity", "duplicate_detection",
                "Tells whether two support questions ask the same thing.",
                "https://norvia.ai/datasets/question-pairs",
                {taskAppsModel("ta-m6", "Similarity base", "pretrained", similarity, 70)}),
        taskApp(4, "Product description writer", "Text generation", "text_generation", "content_writing",
                QJsonValue::Null, "not a web address",
                {taskAppsModel("ta-m7", "Writer base", "pretrained", writing, 60),
                 taskAppsModel("ta-m8", "Writer (crafts shop)", "retrained", writing, 9)}),
        taskApp(5, "Staff handbook assistant", "Document question answering", "document_qa", "document_search",
                "Answers staff questions from the documents you upload into a project.", QJsonValue::Null,
                {taskAppsModel("ta-m10", "Handbook assistant (staff policies)", "retrained", QJsonArray{}, 15)}),
        taskApp(6, "Contract reader", "Document question answering", "document_qa", "contract_reader",
                "Reads a contract you upload and answers questions about its clauses.", QJsonValue::Null,
                {taskAppsModel("ta-m9", "Contract reader (leases)", "retrained", QJsonArray{}, 20)}),
    };
  }();
  return catalogue;
}

// Chooses the answer by the application's key alone; the model has no influence. A key with no
// branch of its own, such as "synopsis", "content_writing" or one outside the catalogue, gets the
// "Done: " text at the end.
QString taskAppsAnswer(const QString& key, const RecordedRequest& request) {
  // A part that was not sent reads as an empty string, so the branches below need no null checks
  // and a missing input never fails the prediction.
  const auto field = [&request](const char* name) {
    const RecordedPart* part = request.part(QString::fromLatin1(name));
    return part != nullptr ? QString::fromUtf8(part->content) : QString();
  };
  if (key == "translation") {
    // With "en", "sw" and "Hello" this gives "(en → sw) Hello". The three values go into one arg()
    // call, which replaces the markers in a single pass, so a "%1" typed in the prompt is left as
    // it is.
    return QStringLiteral("(%1 → %2) %3").arg(field("source_language"), field("target_language"), field("prompt"));
  }
  if (key == "duplicate_detection") {
    return field("sentence1").trimmed().compare(field("sentence2").trimmed(), Qt::CaseInsensitive) == 0
               ? QStringLiteral("These questions ask the same thing (similarity 0.97).")
               : QStringLiteral("These questions ask different things (similarity 0.31).");
  }
  if (key == "document_search" || key == "contract_reader") {
    // The same text for every question; neither the prompt nor the uploaded document is read here.
    return QStringLiteral("According to the uploaded documents: staff take 21 days of paid leave a year, "
                          "booked with the line manager two weeks ahead.");
  }
  // Echoes at most the first 200 UTF-16 units of the prompt; a shorter prompt comes back whole.
  return QStringLiteral("Done: ") + field("prompt").left(200);
}

}  // namespace

// Flattens the catalogue into one list of models, application by application. The ids are not in
// numeric order: ta-m10 belongs to application 5 and so comes before ta-m9 of application 6.
QList<QJsonObject> devTaskApplicationModels() {
  QList<QJsonObject> models;
  for (const QJsonObject& application : taskAppsCatalogue()) {
    for (const QJsonValue& model : application.value("hf_models").toArray()) models.append(model.toObject());
  }
  return models;
}

DEV_GATEWAY_ROUTES(task_apps) {
  // The session is ignored: every account gets the same figure, taken from the list that the first
  // route below sends, so the two agree.
  gateway.countWith("task_applications", [](const DevSession&) { return static_cast<int>(taskAppsCatalogue().size()); });

  gateway.onAuthenticated("GET", "/api/model-hub/task-applications/", [](const RecordedRequest&, const DevSession&) {
    std::lock_guard lock(taskAppsMutex);
    QJsonArray list;
    for (const QJsonObject& application : taskAppsCatalogue()) list.append(application);
    return FakeResponse::json(200, list);
  });

  gateway.onAuthenticated("GET", "/api/model-hub/task-applications/allowed-content-data/", [](const RecordedRequest&, const DevSession&) {
    // The last three lists hold application keys, not task keys, and sort the applications by what
    // they accept. "document_search" is in both the document and the knowledge-base list, while
    // "synopsis" is in none. Renaming a key in the catalogue means renaming it here too.
    return FakeResponse::json(
        200, QJsonObject{{"categories", QJsonArray{"Blog post", "Product description", "Social media post", "Email"}},
                         {"size_categories", QJsonArray{"Short", "Medium", "Long"}},
                         {"summary_categories", QJsonArray{"Bullet points", "One paragraph", "Headline"}},
                         {"text_only_task_apps", QJsonArray{"translation", "duplicate_detection", "content_writing"}},
                         {"document_task_apps", QJsonArray{"contract_reader", "document_search"}},
                         {"kb_task_apps", QJsonArray{"document_search"}}});
  });

  gateway.onAuthenticated("GET", "/api/model-hub/task-applications/:id", [](const RecordedRequest& request, const DevSession&) {
    std::lock_guard lock(taskAppsMutex);
    for (const QJsonObject& application : taskAppsCatalogue()) {
      // The id is compared as text, so "3" finds application 3, while "03" or "abc" match nothing
      // and end in the 404 below.
      if (QString::number(application.value("id").toInt()) == request.pathParam("id")) {
        return FakeResponse::json(200, application);
      }
    }
    return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}});
  });

  gateway.onAuthenticated("POST", "/api/model-hub/task-applications/predict/", [](const RecordedRequest& request, const DevSession& session) {
    const RecordedPart* key = request.part("task_app_key");
    const RecordedPart* model = request.part("model");
    // Errors are collected before answering, so a request that lacks both the key and the model is
    // told about both at once.
    QMap<QString, QString> errors;
    if (key == nullptr || key->content.isEmpty()) errors.insert("task_app_key", "This field is required.");
    if (model == nullptr || model->content.isEmpty()) errors.insert("model", "Choose a model to predict with.");
    if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);
    const QString appKey = QString::fromUtf8(key->content);
    // Worked out before the application is looked up, so a key outside the catalogue still gets an
    // answer with status 200, though nothing is kept in a history for it.
    const QString output = taskAppsAnswer(appKey, request);
    // Kept in the application's history ("tai" of the prediction list).
    QJsonObject application;
    {
      // The block copies the matching application and gives up the lock before the prediction is
      // recorded, so devRecordSidePrediction never runs with this mutex held.
      std::lock_guard lock(taskAppsMutex);
      for (const QJsonObject& candidate : taskAppsCatalogue()) {
        if (candidate.value("key").toString() == appKey) application = candidate;
      }
    }
    // Stays empty when the model id does not belong to this application; the prediction goes ahead
    // and is recorded without a model name.
    QString modelName;
    for (const QJsonValue& candidate : application.value("hf_models").toArray()) {
      if (candidate.toObject().value("id").toString() == QString::fromUtf8(model->content)) {
        modelName = candidate.toObject().value("name").toString();
      }
    }
    const RecordedPart* prompt = request.part("prompt");
    const RecordedPart* document = request.part("document");
    // The history shows the prompt or, when that is missing or empty, the file name of the
    // document. With neither, as when only sentence1 and sentence2 are sent, input_text is empty.
    QString input = prompt != nullptr ? QString::fromUtf8(prompt->content) : QString();
    if (input.isEmpty() && document != nullptr) input = document->fileName;
    if (!application.isEmpty()) {
      // The key is built from the application's id: a prediction with application 3 goes under
      // "tai:3".
      devRecordSidePrediction(session, QStringLiteral("tai:%1").arg(application.value("id").toInt()),
                              QJsonObject{{"model_name", modelName}, {"input_text", input}, {"output_text", output},
                                          {"task_key", application.value("task_key").toString()},
                                          {"input_type", "text"}});
    }
    // The id is a new random UUID for each answer and is not passed to the history entry above.
    return FakeResponse::json(200, QJsonObject{{"output_text", output},
                                               {"id", QUuid::createUuid().toString(QUuid::WithoutBraces)}});
  });

  gateway.onAuthenticated("POST", "/api/kb/upload/", [](const RecordedRequest& request, const DevSession& session) {
    const RecordedPart* project = request.part("project");
    QMap<QString, QString> errors;
    if (project == nullptr || project->content.isEmpty()) {
      errors.insert("project", "This field is required.");
    } else {
      bool known = false;
      // Only projects that devProjects lists for this session count, so an id outside that list is
      // refused like one that doesn't exist.
      for (const auto& [id, name] : devProjects(session)) known = known || id == QString::fromUtf8(project->content);
      if (!known) errors.insert("project", "Project not found.");
    }
    int files = 0;
    for (const RecordedPart& part : request.parts) {
      if (part.name != QLatin1String("files")) continue;
      // Empty files are counted as well, so the "at least one document" message below can't
      // replace the message about an empty file. The map holds one message per field: if a.pdf and
      // b.pdf are both empty, only the later one is named.
      ++files;
      if (part.content.isEmpty()) errors.insert("files", part.fileName + ": the file is empty.");
    }
    if (files == 0) errors.insert("files", "Send at least one document.");
    // One empty file refuses the whole upload, the good files included.
    if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);
    // Reports how many parts were named "files". This handler keeps none of their content.
    return FakeResponse::json(201, QJsonObject{{"uploaded", files}, {"message", "The documents are being indexed."}});
  });
}
