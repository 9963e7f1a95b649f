// Generated exams: the list (or one exam by "examId"), the generation form's
// choices, generation, questions, graded submissions, attempts and deletion.

#include "dev_gateway.h"

#include <QDateTime>

namespace {

// The choices are empty for questions answered in free text. Values are built by position in
// braces, so the order of the fields matters here and in the two structs below.
struct Question {
  qint64 id = 0;
  QString text;
  QStringList choices;
  QString correct;
  QString type;
};

// One graded submission. Each entry in answers carries the full question as JSON next to the given
// answer, so an attempt can be shown without looking the question up again.
struct Attempt {
  qint64 id = 0;
  QJsonArray answers;
  int score = 0;
  QString submittedAt;
};

// Questions and attempts are held by value: copying an exam copies them, and removing it removes
// them. An unset stage value is kept apart from 0 and reaches the client as null.
struct Exam {
  qint64 id = 0;
  QString subject;
  QString topic;
  QString educationLevel;
  QString stageType;
  std::optional<int> stageValue;
  QString country;
  QString questionType;
  QString createdAt;
  QList<Question> questions;
  QList<Attempt> attempts;
};

// Everything one owner has. The counters only go up, so a deleted exam's id isn't given out again.
// They start at the same numbers for each owner, so an id means something only within its own
// store.
struct Store {
  QList<Exam> exams;
  qint64 nextExamId = 40;
  qint64 nextQuestionId = 400;
  qint64 nextAttemptId = 900;
};

// Guards the map below. Handlers that touch a store lock it first and hold it until the reply is
// built, since they work with references and pointers into the store.
std::mutex examsMutex;
QMap<QString, Store> storesByOwner;

// Same rule as for the study histories: a business shares one store, and the prefixes keep a user
// id from meeting an equal business id.
QString ownerOf(const DevSession& session) {
  return session.businessId.isEmpty() ? QStringLiteral("user:") + QString::number(session.userId)
                                      : QStringLiteral("business:") + session.businessId;
}

// A positive argument gives a time in the past: now(30) is thirty hours ago, in UTC.
QString now(qint64 hoursBack = 0) {
  return QDateTime::currentDateTimeUtc().addSecs(-hoursBack * 3600).toString(Qt::ISODateWithMs);
}

const QStringList kLevels{"Primary", "Secondary", "University"};
const QStringList kStages{"Class", "Grade", "Year", "Form"};
// The order matters: makeQuestions steps through this list when it has to mix types.
const QStringList kTypes{"multiple_choice", "true_false", "short_answer", "open_ended"};
const QStringList kCountries{"Botswana", "Burundi", "Cameroon", "Democratic Republic of the Congo", "Ethiopia",
                             "Ghana", "Kenya", "Malawi", "Mozambique", "Nigeria", "Rwanda", "Senegal",
                             "Somalia", "South Africa", "South Sudan", "Tanzania", "Uganda", "Zambia", "Zimbabwe"};

// Uses up one question id per call. Braced lists are evaluated left to right, so the ids follow
// the order in which the questions are written.
Question question(Store& store, const QString& text, const QStringList& choices, const QString& correct,
                  const QString& type) {
  return {store.nextQuestionId++, text, choices, correct, type};
}

QJsonObject toJson(const Question& q) {
  return {{"id", q.id},
          {"question", q.text},
          {"choices", q.choices.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonArray::fromStringList(q.choices)},
          {"correct_answer", q.correct},
          {"type", q.type}};
}

// Optional texts left empty become null, while subject and topic stay strings. Questions and
// attempts are left out; they have routes of their own.
QJsonObject toJson(const Exam& exam) {
  auto textOrNull = [](const QString& text) { return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text); };
  return {{"id", exam.id},
          {"subject", exam.subject},
          {"topic", exam.topic},
          {"education_level", textOrNull(exam.educationLevel)},
          {"stage_type", textOrNull(exam.stageType)},
          {"stage_value", exam.stageValue ? QJsonValue(*exam.stageValue) : QJsonValue(QJsonValue::Null)},
          {"country", textOrNull(exam.country)},
          {"question_type", textOrNull(exam.questionType)},
          {"created_at", exam.createdAt}};
}

// The total is the number of stored answers. It equals the number of questions, because grading
// stores one entry per question, answered or not.
QJsonObject toJson(const Attempt& attempt) {
  return {{"id", attempt.id},
          {"score", attempt.score},
          {"total", attempt.answers.size()},
          {"submitted_at", attempt.submittedAt},
          {"answers", attempt.answers}};
}

// Call this with examsMutex held. An owner's first call builds three example exams, with ids 40 to
// 42. The entry stays in the map after its exams are deleted, so the examples don't come back.
Store& storeOf(const DevSession& session) {
  auto it = storesByOwner.find(ownerOf(session));
  if (it != storesByOwner.end()) return *it;
  Store store;
  Exam water{store.nextExamId++, "Geography", "The water cycle", "Primary", "Class", 6, "Kenya", "multiple_choice",
             now(2), {}, {}};
  water.questions = {
      question(store, "Which process turns water vapour into clouds?", {"Evaporation", "Condensation", "Runoff"},
               "Condensation", "multiple_choice"),
      question(store, "Rain, snow and hail are all forms of precipitation.", {"True", "False"}, "True", "true_false"),
      question(store, "What do we call water that flows over the ground into rivers?", {}, "Runoff", "short_answer"),
  };
  // One earlier attempt: two right, the last answer wrong.
  Attempt earlier{store.nextAttemptId++, {}, 0, now(1)};
  for (qsizetype i = 0; i < water.questions.size(); ++i) {
    const Question& q = water.questions.at(i);
    // With three questions, i = 0 and 1 take the correct answer, and i = 2 takes "Evaporation"
    // where "Runoff" is right, so the score ends at 2 of 3.
    const QString answer = i + 1 < water.questions.size() ? q.correct : QStringLiteral("Evaporation");
    const bool correct = answer == q.correct;
    if (correct) ++earlier.score;
    earlier.answers.append(QJsonObject{{"question", toJson(q)}, {"user_answer", answer}, {"is_correct", correct}});
  }
  // The attempt is copied, so its score and answers must be complete by now.
  water.attempts = {earlier};
  Exam fractions{store.nextExamId++, "Mathematics", "Adding fractions with different denominators", "Secondary",
                 QString(), std::nullopt, "Tanzania", "short_answer", now(30), {}, {}};
  fractions.questions = {
      question(store, "1/2 + 1/4 = ?", {}, "3/4", "short_answer"),
      question(store, "2/3 + 1/6 = ?", {}, "5/6", "short_answer"),
  };
  Exam cells{store.nextExamId++, "Biology", "Cell structure", "Secondary", "Form", 2, "Uganda", "true_false", now(80),
             {}, {}};
  cells.questions = {
      question(store, "Plant cells have a cell wall.", {"True", "False"}, "True", "true_false"),
      question(store, "Animal cells contain chloroplasts.", {"True", "False"}, "False", "true_false"),
  };
  // Newest first: 2, 30 and 80 hours old. The insert below copies the store, counters included, so
  // it has to come last; the next exam then gets id 43.
  store.exams = {water, fractions, cells};
  return *storesByOwner.insert(ownerOf(session), store);
}

// Ids are compared as text, so "040" or "abc" simply finds nothing. The pointer leads into the
// exam list: use it only under the lock and before exams are added or removed.
Exam* findExam(Store& store, const QString& id) {
  for (Exam& exam : store.exams) {
    if (QString::number(exam.id) == id) return &exam;
  }
  return nullptr;
}

FakeResponse notFound() { return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}}); }

/// Sample questions for a new exam of the given type and size.
QList<Question> makeQuestions(Store& store, const QString& subject, const QString& topic, const QString& type,
                              int count) {
  QList<Question> out;
  for (int i = 0; i < count; ++i) {
    // A type outside the known four, such as an empty one, gives a mix. Five questions then come
    // out as multiple choice, true/false, short answer, open ended and multiple choice again.
    const QString kind = kTypes.contains(type) ? type : kTypes.at(i % kTypes.size());
    const QString about = topic.isEmpty() ? subject : topic;
    if (kind == "multiple_choice") {
      out.append(question(store, QStringLiteral("Question %1 on %2: which statement is right?").arg(i + 1).arg(about),
                          {"The first one", "The second one", "The third one"}, "The second one", kind));
    } else if (kind == "true_false") {
      // The right answer alternates, starting with "True" for statement 1.
      out.append(question(store, QStringLiteral("Statement %1 about %2 is true.").arg(i + 1).arg(about),
                          {"True", "False"}, i % 2 == 0 ? "True" : "False", kind));
    } else {
      // Both short_answer and open_ended end up here. With no choices, the client receives null
      // for them.
      out.append(question(store, QStringLiteral("In one word: what is key %1 of %2?").arg(i + 1).arg(about), {},
                          "Answer", kind));
    }
  }
  return out;
}

}  // namespace

DEV_GATEWAY_ROUTES(exams) {
  // Replies with an array even when one exam is asked for. An unknown examId gives an empty array
  // with status 200, not a 404.
  gateway.onAuthenticated("GET", "/api/exam/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(examsMutex);
    QJsonArray list;
    const QString wanted = request.queryValue("examId");
    for (const Exam& exam : storeOf(session).exams) {
      if (wanted.isEmpty() || QString::number(exam.id) == wanted) list.append(toJson(exam));
    }
    return FakeResponse::json(200, list);
  });

  // Needs no lock: the lists are constant and the same for every session.
  gateway.onAuthenticated("GET", "/api/exam/metadata/", [](const RecordedRequest&, const DevSession&) {
    return FakeResponse::json(200, QJsonObject{{"education_levels", QJsonArray::fromStringList(kLevels)},
                                               {"countries", QJsonArray::fromStringList(kCountries)},
                                               {"stages", QJsonArray::fromStringList(kStages)},
                                               {"question_types", QJsonArray::fromStringList(kTypes)}});
  });

  gateway.onAuthenticated("POST", "/api/exam/generate/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(examsMutex);
    Store& store = storeOf(session);
    const QJsonObject body = request.json();
    // Both fields are checked before replying, so a form with two blanks gets both messages at
    // once. This comes before any id is taken, so a refused request changes no counter.
    QMap<QString, QString> errors;
    for (const char* key : {"subject", "topic"}) {
      if (body.value(key).toString().trimmed().isEmpty()) errors.insert(key, "This field may not be blank.");
    }
    if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);
    bool ok = false;
    // Text that isn't a whole number, or is missing, gives 5 questions. Numbers are held within 1
    // to 60: "0" gives 1 and "200" gives 60.
    int count = body.value("question_count").toString().toInt(&ok);
    if (!ok) count = 5;
    count = std::clamp(count, 1, 60);
    Exam exam{store.nextExamId++, body.value("subject").toString().trimmed(), body.value("topic").toString().trimmed(),
              body.value("education_level").toString(), body.value("stage_type").toString(), std::nullopt,
              body.value("country").toString(), body.value("question_type").toString(), now(), {}, {}};
    // toInt sets ok afresh, so the result for the count doesn't carry over. "6" is stored as 6; an
    // empty text leaves the stage unset.
    const int stage = body.value("stage_value").toString().toInt(&ok);
    if (ok) exam.stageValue = stage;
    exam.questions = makeQuestions(store, exam.subject, exam.topic, exam.questionType, count);
    // The list keeps a copy, so the questions must be in the exam before this line. Prepending
    // keeps the newest exam first.
    store.exams.prepend(exam);
    return FakeResponse::json(201, toJson(exam));
  });

  gateway.onAuthenticated("GET", "/api/exam/:id/questions/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(examsMutex);
    const Exam* exam = findExam(storeOf(session), request.pathParam("id"));
    if (exam == nullptr) return notFound();
    QJsonArray list;
    for (const Question& q : exam->questions) list.append(toJson(q));
    return FakeResponse::json(200, list);
  });

  // Expects "answers" as an object keyed by question id, for example "400" with "Condensation".
  // Grading walks the exam's questions rather than the given keys, so unknown keys are ignored and
  // a skipped question is stored with an empty answer.
  gateway.onAuthenticated("POST", "/api/exam/:id/submit/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(examsMutex);
    Store& store = storeOf(session);
    Exam* exam = findExam(store, request.pathParam("id"));
    if (exam == nullptr) return notFound();
    const QJsonObject given = request.json().value("answers").toObject();
    Attempt attempt{store.nextAttemptId++, {}, 0, now()};
    for (const Question& q : exam->questions) {
      const QString answer = given.value(QString::number(q.id)).toString();
      // Outer spaces and letter case don't count, so " condensation " is right. Otherwise the text
      // must match: "6/8" is wrong where "3/4" is expected.
      const bool correct = answer.trimmed().compare(q.correct, Qt::CaseInsensitive) == 0;
      if (correct) ++attempt.score;
      attempt.answers.append(QJsonObject{{"question", toJson(q)}, {"user_answer", answer}, {"is_correct", correct}});
    }
    // Newest first, the order in which the attempts route lists them. Submitting again adds
    // another attempt and leaves earlier ones as they are.
    exam->attempts.prepend(attempt);
    return FakeResponse::json(200, toJson(attempt));
  });

  // An exam nobody has submitted gives an empty array; only an unknown id gives 404.
  gateway.onAuthenticated("GET", "/api/exam/:id/attempts/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(examsMutex);
    const Exam* exam = findExam(storeOf(session), request.pathParam("id"));
    if (exam == nullptr) return notFound();
    QJsonArray list;
    for (const Attempt& attempt : exam->attempts) list.append(toJson(attempt));
    return FakeResponse::json(200, list);
  });

  gateway.onAuthenticated("DELETE", "/api/exam/:id/delete/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(examsMutex);
    Store& store = storeOf(session);
    const QString id = request.pathParam("id");
    // Walks by index because removeAt needs a position, which findExam doesn't give. The return
    // right after the removal matters, since later exams move down by one. Deleting the same id
    // twice gives 204, then 404.
    for (qsizetype i = 0; i < store.exams.size(); ++i) {
      if (QString::number(store.exams.at(i).id) == id) {
        store.exams.removeAt(i);
        return FakeResponse::empty(204);
      }
    }
    return notFound();
  });
}
