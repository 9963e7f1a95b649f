// Study tools: the request that turns a topic, a question, a document or an
// image into notes, summaries, answers or revision questions; and the
// histories of study-tool and task-application predictions, which the
// prediction list serves by "is_education" and "tai".

#include "dev_gateway.h"

#include <QDateTime>

#include <algorithm>

namespace {

// One owner's histories, each keyed by a name such as "education" or "tai:1". The flag, rather
// than an empty map, tells whether the examples were added, so an owner who deletes them all
// doesn't get them back. The id counter is shared by the owner's histories, so an id stands for
// one record across them.
struct EducationHistories {
  bool seeded = false;
  int nextId = 1;
  QMap<QString, QList<QJsonObject>> byHistory;  // newest first
};

// Guards the map below. The three functions outside this namespace lock it and the helpers inside
// don't. One thread can't lock a std::mutex twice, so code that holds it must not call those
// three.
std::mutex educationMutex;
QMap<QString, EducationHistories> educationOwners;

// The prefix keeps user 7 and a business whose id is "7" apart. Sessions with the same business id
// share one set of histories, whichever user they belong to.
QString educationOwnerOf(const DevSession& session) {
  return session.businessId.isEmpty() ? QStringLiteral("user:") + QString::number(session.userId)
                                      : QStringLiteral("business:") + session.businessId;
}

QString educationHoursAgo(int hours) {
  return QDateTime::currentDateTimeUtc().addSecs(-hours * 3600).toString(Qt::ISODateWithMs);
}

// Call this with educationMutex held, and keep holding it while the reference is in use. The map
// creates the owner on first use; the five examples then take ids h1 to h5, so the first recorded
// prediction becomes h6.
EducationHistories& educationHistoriesOf(const DevSession& session) {
  EducationHistories& owner = educationOwners[educationOwnerOf(session)];
  if (owner.seeded) return owner;
  owner.seeded = true;
  const auto add = [&owner](const QString& history, QJsonObject record) {
    record.insert("id", QStringLiteral("h%1").arg(owner.nextId++));
    owner.byHistory[history].append(record);
  };
  // Records are appended here, so the examples of one history have to be written newest first: 3,
  // 26, then 50 hours old.
  add("education", {{"model_name", "Study assistant"}, {"task_key", "notes"}, {"input_type", "text"},
                    {"input_text", "Photosynthesis in green plants"},
                    {"output_text", "Photosynthesis turns light, water and carbon dioxide into glucose and oxygen. "
                                    "It happens in the chloroplasts, mostly in the leaves."},
                    {"predicted_at", educationHoursAgo(3)}});
  add("education", {{"model_name", "Study assistant"}, {"task_key", "image_to_notes"}, {"input_type", "image"},
                    {"input_text", "image_to_notes"},
                    {"output_text", "The board shows the water cycle: evaporation, condensation, precipitation."},
                    {"predicted_at", educationHoursAgo(26)}});
  add("education", {{"model_name", "Study assistant"}, {"task_key", "general_question"}, {"input_type", "text"},
                    {"input_text", "Why is the sky blue?"},
                    {"output_text", "Air scatters short (blue) wavelengths of sunlight far more than long ones."},
                    {"predicted_at", educationHoursAgo(50)}});
  add("tai:1", {{"model_name", "Translator (shop catalogue)"}, {"task_key", "translation"}, {"input_type", "text"},
                {"input_text", "Karibu dukani kwetu, bei zetu ni nafuu."},
                {"output_text", "(Kiswahili → English) Welcome to our shop, our prices are low."},
                {"predicted_at", educationHoursAgo(5)}});
  add("tai:1", {{"model_name", "Translator (shop catalogue)"}, {"task_key", "translation"}, {"input_type", "text"},
                {"input_text", "Open every day from eight in the morning."},
                {"output_text", "(English → Kiswahili) Tunafungua kila siku kuanzia saa mbili asubuhi."},
                {"predicted_at", educationHoursAgo(30)}});
  return owner;
}

/// What the study assistant answers.
QString educationAnswer(const QString& category, const RecordedRequest& request) {
  // A missing part and an empty one both read as an empty string, so the texts below are built
  // without further checks.
  const auto field = [&request](const char* name) {
    const RecordedPart* part = request.part(QString::fromLatin1(name));
    return part != nullptr ? QString::fromUtf8(part->content) : QString();
  };
  const RecordedPart* document = request.part("document");
  const QString file = document != nullptr ? document->fileName : QString();
  if (category == "notes") {
    return QStringLiteral("Notes on %1 (%2 level, %3 paragraphs):\n\n%1 is explained step by step, with its key terms, "
                          "a worked example and a short summary at the end.")
        .arg(field("topic"), field("level"), field("no_of_paragraphs"));
  }
  if (category == "revision_questions" || category == "revision_questions_from_document") {
    QString text = QStringLiteral("%1 revision questions (%2, %3):\n")
                       .arg(field("no_of_questions"), field("question_type"), field("difficulty_level"));
    // Text that isn't a number reads as 0 and so gives one question; "25" gives ten.
    const int count = std::clamp(field("no_of_questions").toInt(), 1, 10);
    for (int i = 1; i <= count; ++i) {
      // The first arg() puts the number in both %1 places, the second fills %2. Without a topic,
      // the name of the uploaded document takes its place.
      text += QStringLiteral("\n%1. Question %1 on %2").arg(i).arg(field("topic").isEmpty() ? file : field("topic"));
      if (field("answers_provided") == "yes") text += QStringLiteral("\n   Answer: see the notes, section %1.").arg(i);
    }
    return text;
  }
  if (category == "document_summarizer") {
    return QStringLiteral("Summary of %1 (%2): the document sets out its aims, the method it follows and its results.")
        .arg(file, field("summary_type"));
  }
  if (category == "document_question") {
    return QStringLiteral("From %1: the answer to \"%2\" is in its second section.").arg(file, field("question"));
  }
  if (category == "general_question") {
    return QStringLiteral("A short answer to \"%1\": it depends on the conditions; here are the main points.")
        .arg(field("question"));
  }
  // The route has already checked the category, so only the two image tasks get this far.
  return QStringLiteral("From the picture %1: the notes and answers it holds, written out.").arg(file);
}

}  // namespace

// The examples are seeded before the record goes in, so a new owner's first record lands on top of
// them. The id and the time are set here and replace any the caller supplied; prepending keeps the
// list newest first.
void devRecordSidePrediction(const DevSession& session, const QString& history, QJsonObject record) {
  std::lock_guard lock(educationMutex);
  EducationHistories& owner = educationHistoriesOf(session);
  record.insert("id", QStringLiteral("h%1").arg(owner.nextId++));
  record.insert("predicted_at", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
  owner.byHistory[history].prepend(record);
}

// Returns a copy, so the caller can read it after the lock is released. An unknown history name
// gives an empty list and adds no entry to the map.
QList<QJsonObject> devSidePredictions(const DevSession& session, const QString& history) {
  std::lock_guard lock(educationMutex);
  return educationHistoriesOf(session).byHistory.value(history);
}

// The caller names no history, so every list of the owner is searched. The result is false when
// this owner has no such record, even if another owner has one with the same id.
bool devDeleteSidePrediction(const DevSession& session, const QString& id) {
  std::lock_guard lock(educationMutex);
  EducationHistories& owner = educationHistoriesOf(session);
  qsizetype removed = 0;
  for (QList<QJsonObject>& records : owner.byHistory) {
    removed += records.removeIf([&id](const QJsonObject& record) { return record.value("id").toString() == id; });
  }
  return removed > 0;
}

DEV_GATEWAY_ROUTES(education) {
  gateway.onAuthenticated("POST", "/api/model-hub/education/", [](const RecordedRequest& request, const DevSession& session) {
    static const QStringList categories{"revision_questions", "document_summarizer", "notes", "general_question",
                                        "document_question", "revision_questions_from_document", "image_to_notes",
                                        "answer_questions_from_image"};
    const RecordedPart* categoryPart = request.part("category");
    const QString category = categoryPart != nullptr ? QString::fromUtf8(categoryPart->content) : QString();
    // The match is exact and case-sensitive, and a missing category reads as empty and is refused
    // here too. educationAnswer depends on this check, because its last return takes whatever
    // category is left.
    if (!categories.contains(category)) return FakeResponse::json(400, QJsonObject{{"error", "Unknown category."}});
    const bool needsDocument = category == "document_summarizer" || category == "document_question" ||
                               category == "revision_questions_from_document";
    // Only the presence of the part is checked, not its content.
    if (needsDocument && request.part("document") == nullptr) {
      return FakeResponse::json(400, QJsonObject{{"error", "Upload a document for this task."}});
    }
    const QString output = educationAnswer(category, request);
    const auto text = [&request](const char* name) {
      const RecordedPart* part = request.part(QString::fromLatin1(name));
      return part != nullptr ? QString::fromUtf8(part->content) : QString();
    };
    // The input shown in the history is the question, else the topic, else the category key. An
    // image_to_notes request with neither is listed as "image_to_notes", like the seeded image
    // example.
    QString input = text("question");
    if (input.isEmpty()) input = text("topic");
    if (input.isEmpty()) input = category;  // a key of the text tables
    // This call locks educationMutex itself, so the handler must not hold it. Requests refused
    // above leave no record.
    devRecordSidePrediction(session, "education",
                            QJsonObject{{"model_name", "Study assistant"}, {"task_key", category},
                                        {"input_type", "text"}, {"input_text", input}, {"output_text", output}});
    return FakeResponse::json(200, QJsonObject{{"output_text", output}});
  });
}
