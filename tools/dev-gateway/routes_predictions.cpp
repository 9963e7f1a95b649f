// Predictions with the caller's models: a history of 45 earlier predictions
// (leaf photographs, review sentiments and churn rows), paged 20 at a time and
// filtered by model, new predictions (one record per uploaded image, or one
// for a text or a row of values), deletion, and the pictures themselves.

#include "dev_gateway.h"

#include <QDateTime>
#include <QJsonDocument>

#include <algorithm>
#include <tuple>

namespace {

// The model's id and name are copied into each record, so listing needs no model lookup. Image
// records have an empty inputText; text and tabular records have an empty picture.
struct DevPrediction {
  int id = 0;
  QString modelId;
  QString modelName;
  QString inputType;
  QString inputText;
  QString outputText;
  QString taskKey;
  /// The picture: a drawn leaf ("leaf:<n>") or an uploaded file ("upload:<id>").
  QString picture;
  QString predictedAt;
};

struct DevPredictionStore {
  // Tells a store that was never filled from one whose records were all deleted, so the samples do
  // not come back after the last deletion.
  bool seeded = false;
  int nextId = 1;
  QList<DevPrediction> predictions;  // newest first
};

struct DevUpload {
  QByteArray bytes;
  QByteArray contentType;
};

// Guards both maps below. Handlers that need the models fetch them before locking, so the mutex is
// not held during that call.
std::mutex predictionsMutex;
QMap<QString, DevPredictionStore> predictionStores;
QMap<int, DevUpload> predictionUploads;

// Users of one business share a history; the prefix keeps a user id from meeting an equal business
// id.
QString predictionOwnerOf(const DevSession& session) {
  return session.businessId.isEmpty() ? QStringLiteral("user:") + QString::number(session.userId)
                                      : QStringLiteral("business:") + session.businessId;
}

/// The caller's first model of an input type: (id, name).
std::pair<QString, QString> firstModelOf(const QList<QJsonObject>& models, const QString& inputType) {
  // List order decides between several models of one type. With no match both strings are empty,
  // and the sample records then carry an empty model id and name.
  for (const QJsonObject& model : models) {
    if (model.value("input_type").toString() == inputType) {
      return {model.value("id").toString(), model.value("name").toString()};
    }
  }
  return {};
}

// Returns the caller's history, creating and seeding it on first use; models matters only then.
// The caller must hold predictionsMutex for as long as it uses the reference.
DevPredictionStore& predictionStoreOf(const DevSession& session, const QList<QJsonObject>& models) {
  DevPredictionStore& store = predictionStores[predictionOwnerOf(session)];
  if (store.seeded) return store;
  store.seeded = true;
  static const QStringList leafLabels{"Leaf rust", "Healthy", "Blight", "Grey leaf spot"};
  static const QStringList reviews{"Huduma ilikuwa nzuri sana, nitarudi tena.",
                                   "Chakula kilichelewa na kilikuwa baridi.",
                                   "Bei ni nafuu na wafanyakazi ni wakarimu.",
                                   "Sikupenda jinsi walivyonijibu kwenye simu."};
  static const QStringList plans{"basic", "family", "premium"};
  const auto leafModel = firstModelOf(models, "image");
  const auto textModel = firstModelOf(models, "text");
  const auto tabularModel = firstModelOf(models, "tabular");
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // Row 0 is ten minutes old and each later row 90 minutes older, so the list is built newest
  // first and reaches back about 66 hours. The remainder by three gives 15 rows of each input
  // type.
  for (int i = 0; i < 45; ++i) {
    DevPrediction p;
    p.id = store.nextId++;
    p.predictedAt = now.addSecs(-i * 5400 - 600).toString(Qt::ISODateWithMs);
    switch (i % 3) {
      case 0:
        p.inputType = "image";
        std::tie(p.modelId, p.modelName) = leafModel;
        p.taskKey = "classify_images";
        // Dividing by three counts the image rows alone: i = 0, 3, 6, 9 take the four labels in
        // turn and i = 12 starts again.
        p.outputText = leafLabels.at((i / 3) % leafLabels.size());
        p.picture = QStringLiteral("leaf:%1").arg(i);
        break;
      case 1:
        p.inputType = "text";
        std::tie(p.modelId, p.modelName) = textModel;
        p.taskKey = "sentiment";
        p.inputText = reviews.at((i / 3) % reviews.size());
        // Matches the order of the reviews above: the first and third are praise, the second and
        // fourth complaints. Adding or reordering reviews would break this pairing.
        p.outputText = (i / 3) % 2 == 0 ? "positive" : "negative";
        break;
      default:
        p.inputType = "tabular";
        std::tie(p.modelId, p.modelName) = tabularModel;
        p.taskKey = "churn";
        // The row is stored as compact JSON text with its numbers as strings, the form outputFor
        // reads back. For i = 2 the tenure is "5" and the fee "39".
        p.inputText = QString::fromUtf8(
            QJsonDocument(QJsonObject{{"tenure_months", QString::number(3 + i)},
                                      {"monthly_fee", QString::number(19 + (i % 4) * 10)},
                                      {"plan", plans.at(i % plans.size())}})
                .toJson(QJsonDocument::Compact));
        // Among the tabular rows this picks i = 2, 14, 26 and 38, so four of the fifteen leave.
        // The label is set here directly and does not come from the tenure rule in outputFor.
        p.outputText = i % 4 == 2 ? "leaves" : "stays";
        break;
    }
    store.predictions.append(p);
  }
  // Newest first, ids growing with time.
  for (qsizetype i = 0; i < store.predictions.size(); ++i) {
    // The loop above numbered the newest row 1, so the ids are turned round: index 0 becomes 45
    // and the last row 1. Later predictions then continue upwards from 46.
    store.predictions[i].id = static_cast<int>(store.predictions.size() - i);
  }
  store.nextId = static_cast<int>(store.predictions.size()) + 1;
  return store;
}

// Ids go out as strings. The picture marker is turned into a link that the media route at the end
// can resolve: "leaf:12" becomes leaf-12.svg and "upload:46" becomes upload-46.
QJsonObject predictionJson(const DevPrediction& p, const QString& base) {
  QJsonObject json{{"id", QString::number(p.id)},   {"model", p.modelId},         {"model_name", p.modelName},
                   {"input_type", p.inputType},     {"input_text", p.inputText},  {"output_text", p.outputText},
                   {"task_key", p.taskKey},         {"predicted_at", p.predictedAt}};
  if (p.picture.startsWith("leaf:")) {
    json.insert("input_url", base + QStringLiteral("/media/predictions/leaf-%1.svg").arg(p.picture.mid(5)));
  } else if (p.picture.startsWith("upload:")) {
    json.insert("input_url", base + QStringLiteral("/media/predictions/upload-%1").arg(p.picture.mid(7)));
  } else {
    // Text and tabular records still carry the key, with null, so the reply has the same shape for
    // every input type.
    json.insert("input_url", QJsonValue::Null);
  }
  return json;
}

/// A photographed leaf: its colour and spots follow the sample's number.
QByteArray leafSvg(int n) {
  static const QStringList backgrounds{"#d9e4c8", "#c8d8e4", "#e8dcc4", "#d4e8d8"};
  static const QStringList leaves{"#4f8a3c", "#6a9e2f", "#3f7a4a", "#7a8f2f"};
  QString spots;
  // Spots are computed from n without randomness, so the same address gives the same picture each
  // time. There are n % 5 of them: for n = 3 the first sits at (111, 103) with radius 4, and the
  // next two have radii 6 and 8.
  for (int s = 0; s < n % 5; ++s) {
    spots += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#a0522d\" opacity=\"0.8\"/>")
                 .arg(90 + (s * 23 + n * 7) % 60)
                 .arg(70 + (s * 31 + n * 11) % 50)
                 .arg(4 + s % 3 * 2);
  }
  // Both list lookups need n to be zero or more, since a negative remainder would be an invalid
  // index; the media route checks this before calling.
  return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"240\" height=\"240\" viewBox=\"0 0 240 240\">"
                        "<rect width=\"240\" height=\"240\" fill=\"%1\"/>"
                        "<path d=\"M40 200 C40 90 120 30 210 30 C210 130 150 200 40 200 Z\" fill=\"%2\"/>"
                        "<path d=\"M40 200 L190 50\" stroke=\"#2e5a22\" stroke-width=\"4\"/>%3</svg>")
      .arg(backgrounds.at(n % backgrounds.size()), leaves.at(n % leaves.size()), spots)
      .toUtf8();
}

// Decides by the file name's ending alone, ignoring case, and does not look at the bytes. Any
// other ending, .jpg included, is served as JPEG.
QByteArray pictureTypeOf(const QString& fileName) {
  const QString lower = fileName.toLower();
  if (lower.endsWith(".png")) return "image/png";
  if (lower.endsWith(".gif")) return "image/gif";
  if (lower.endsWith(".bmp")) return "image/bmp";
  if (lower.endsWith(".webp")) return "image/webp";
  if (lower.endsWith(".svg")) return "image/svg+xml";
  return "image/jpeg";
}

/// What the sample models answer.
QString outputFor(const QString& inputType, const QString& inputText, int n) {
  // The picture itself is not examined. n is the new prediction's id, so images sent together get
  // successive labels: id 46 gives "Leaf rust", 47 "Blight" and 48 "Healthy".
  if (inputType == "image") {
    static const QStringList labels{"Healthy", "Leaf rust", "Blight"};
    return labels.at(n % labels.size());
  }
  if (inputType == "tabular") {
    // Text that is not a JSON object parses to an empty row, whose tenure reads as 0 and so
    // answers "leaves". A tenure of "5" leaves as well, while "6" stays.
    const QJsonObject row = QJsonDocument::fromJson(inputText.toUtf8()).object();
    return row.value("tenure_months").toString().toInt() < 6 ? "leaves" : "stays";
  }
  // Entries are matched as parts of words, ignoring case, which lets "elewa" catch "kilichelewa".
  // One hit is enough for a negative answer; text without a hit is positive.
  static const QStringList unhappy{"baridi", "elewa", "sikupenda", "bad", "late", "cold", "slow"};
  for (const QString& word : unhappy) {
    if (inputText.contains(word, Qt::CaseInsensitive)) return "negative";
  }
  return "positive";
}

}  // namespace

DEV_GATEWAY_ROUTES(predictions) {
  // Counting goes through the same seeding as the list, so the samples are included even if the
  // history has not been opened yet.
  gateway.countWith("predictions", [](const DevSession& session) {
    const QList<QJsonObject> models = devModels(session);
    std::lock_guard lock(predictionsMutex);
    return static_cast<int>(predictionStoreOf(session, models).predictions.size());
  });

  gateway.onAuthenticated("GET", "/api/model-hub/predictions/", [&gateway](const RecordedRequest& request,
                                                                           const DevSession& session) {
    const QList<QJsonObject> models = devModels(session);
    std::lock_guard lock(predictionsMutex);
    const DevPredictionStore& store = predictionStoreOf(session, models);
    // Study tools and task applications keep histories of their own.
    const QString tai = request.queryValue("tai");
    const bool education = request.queryValue("is_education") == "true";
    // The stored history is used only when neither filter is given. If both are, is_education
    // takes precedence over tai in the choice below.
    const bool ownHistory = tai.isEmpty() && !education;
    const QString model = request.queryValue("model");
    const QString base = gateway.server().baseUrl();
    QList<QJsonObject> matching;
    if (ownHistory) {
      for (const DevPrediction& p : store.predictions) {
        if (model.isEmpty() || p.modelId == model) matching.append(predictionJson(p, base));
      }
    } else {
      matching = devSidePredictions(session, education ? QStringLiteral("education") : "tai:" + tai);
    }
    // A missing or unreadable page parses as 0 and is raised to 1, as are negative numbers.
    const int page = std::max(1, request.queryValue("page").toInt());
    // Caps a request for 500 rows at 100 and keeps the size above zero.
    const int size = std::clamp(request.queryValue("page_size").toInt(), 1, 100);
    // Widening before the multiplication keeps a very large page number from overflowing int.
    const qsizetype from = static_cast<qsizetype>(page - 1) * size;
    // Page 1 is valid even when nothing matches and returns an empty list. With 45 records at 20 a
    // page, page 3 starts at 40 and is served, while page 4 would start at 60 and gets the 404.
    if (from > 0 && from >= matching.size()) return FakeResponse::json(404, QJsonObject{{"detail", "Invalid page."}});
    QJsonArray results;
    for (qsizetype i = from; i < std::min<qsizetype>(matching.size(), from + size); ++i) results.append(matching.at(i));
    // The %1 stays open here so that the same text can give both the next and the previous link.
    const QString self = base + "/api/model-hub/predictions/?page=%1&page_size=" + QString::number(size);
    // With 45 records at 20 a page, page 2 ends at 40 and has a next link; page 3 would end at 60,
    // so its next is null.
    const bool more = from + size < matching.size();
    return FakeResponse::json(200, QJsonObject{{"count", matching.size()},
                                               {"next", more ? QJsonValue(self.arg(page + 1)) : QJsonValue()},
                                               {"previous", page > 1 ? QJsonValue(self.arg(page - 1)) : QJsonValue()},
                                               {"results", results}});
  });

  gateway.onAuthenticated("POST", "/api/model-hub/predictions/", [&gateway](const RecordedRequest& request,
                                                                            const DevSession& session) {
    const QList<QJsonObject> models = devModels(session);
    const RecordedPart* modelPart = request.part("model");
    const RecordedPart* taskPart = request.part("task_key");
    // A part that was not sent becomes an empty string, which the checks below turn into a field
    // error instead of a null access.
    const QString modelId = modelPart ? QString::fromUtf8(modelPart->content) : QString();
    const QString taskKey = taskPart ? QString::fromUtf8(taskPart->content) : QString();
    const RecordedPart* textPart = request.part("input_text");
    const QString inputText = textPart ? QString::fromUtf8(textPart->content) : QString();
    QJsonObject model;
    for (const QJsonObject& candidate : models) {
      if (candidate.value("id").toString() == modelId) model = candidate;
    }
    // Everything is validated before the lock is taken and the store touched, so a refused request
    // uses up no id and stores no upload.
    if (model.isEmpty()) return DevGateway::fieldErrors({{"model", "Unknown model."}});
    if (taskKey.isEmpty()) return DevGateway::fieldErrors({{"task_key", "This field is required."}});
    const QString inputType = model.value("input_type").toString();
    // These pointers refer to parts owned by the request and are used only within this call. An
    // input_file part without a file name is not counted as an upload.
    QList<const RecordedPart*> files;
    for (const RecordedPart& part : request.parts) {
      if (part.name == "input_file" && !part.fileName.isEmpty()) files.append(&part);
    }
    if (inputType == "image" && files.isEmpty()) {
      return DevGateway::fieldErrors({{"input_file", "Send at least one image."}});
    }
    if (inputType != "image" && inputText.trimmed().isEmpty()) {
      return DevGateway::fieldErrors({{"input_text", "This field may not be blank."}});
    }

    std::lock_guard lock(predictionsMutex);
    DevPredictionStore& store = predictionStoreOf(session, models);
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    QList<DevPrediction> made;
    // Each image gets its own record; a text or a row of values always makes exactly one.
    const int count = inputType == "image" ? static_cast<int>(files.size()) : 1;
    for (int i = 0; i < count; ++i) {
      DevPrediction p;
      p.id = store.nextId++;
      p.modelId = modelId;
      p.modelName = model.value("name").toString();
      p.inputType = inputType;
      p.inputText = inputType == "image" ? QString() : inputText;
      p.taskKey = taskKey;
      p.outputText = outputFor(inputType, inputText, p.id);
      p.predictedAt = now;
      if (inputType == "image") {
        // The bytes are filed under the prediction's id, and the marker on the next line repeats
        // that id so the media route can find them.
        predictionUploads.insert(p.id, DevUpload{files.at(i)->content, pictureTypeOf(files.at(i)->fileName)});
        p.picture = QStringLiteral("upload:%1").arg(p.id);
      }
      made.append(p);
    }
    QJsonArray answer;
    const QString base = gateway.server().baseUrl();
    // Prepending from the back keeps the upload order at the top of the history: files A and B
    // with ids 46 and 47 are listed as A, B, the same order as in the answer.
    for (qsizetype i = made.size() - 1; i >= 0; --i) store.predictions.prepend(made.at(i));
    for (const DevPrediction& p : made) answer.append(predictionJson(p, base));
    return FakeResponse::json(201, answer);
  });

  gateway.onAuthenticated("DELETE", "/api/model-hub/predictions/:id/", [](const RecordedRequest& request,
                                                                          const DevSession& session) {
    const QList<QJsonObject> models = devModels(session);
    std::lock_guard lock(predictionsMutex);
    DevPredictionStore& store = predictionStoreOf(session, models);
    const QString id = request.pathParam("id");
    const qsizetype removed =
        store.predictions.removeIf([&id](const DevPrediction& p) { return QString::number(p.id) == id; });
    // The other histories are tried only when the caller's own had no such id, so a match here
    // never removes a record there as well.
    if (removed == 0 && !devDeleteSidePrediction(session, id)) {
      return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}});
    }
    return FakeResponse::empty(204);
  });

  gateway.on("GET", "/media/predictions/:name", [](const RecordedRequest& request) {
    const QString name = request.pathParam("name");
    bool numeric = false;
    if (name.startsWith("leaf-") && name.endsWith(".svg")) {
      // Nine is the length of "leaf-" plus ".svg", leaving just the number: "leaf-12.svg" has 11
      // characters, so two are read. "leaf-.svg" leaves nothing, fails to parse and falls through
      // to the 404.
      const int n = name.mid(5, name.size() - 9).toInt(&numeric);
      if (numeric && n >= 0) return FakeResponse::text(200, leafSvg(n), "image/svg+xml");
    } else if (name.startsWith("upload-")) {
      const int id = name.mid(7).toInt(&numeric);
      // Only uploads need the lock; leaves are drawn from their number and touch no shared state.
      std::lock_guard lock(predictionsMutex);
      // A failed parse also yields 0, hence the numeric check. Testing contains first matters
      // because indexing the map with an unknown id would insert an empty upload.
      if (numeric && predictionUploads.contains(id)) {
        const DevUpload& upload = predictionUploads[id];
        return FakeResponse::text(200, upload.bytes, upload.contentType);
      }
    }
    return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}});
  });
}
