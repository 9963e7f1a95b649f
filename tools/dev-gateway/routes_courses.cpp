// Courses: the list, creation (split into topics with daily notes and exams),
// deletion, a course's topics and a topic's deletion, a topic's notes and exams, marking a note read,
// and today's notes and exams. Notes open day by day from the topic's start;
// each topic's exams open on their day and lead to the sample exams.

#include "dev_gateway.h"

#include <QDate>
#include <QDateTime>

namespace {

struct Note {
  qint64 id = 0;
  int day = 0;
  QString content;
  bool read = false;
  QString readAt;
};

struct TopicExamLink {
  qint64 id = 0;
  qint64 exam = 0;
  int day = 0;
};

struct Topic {
  qint64 id = 0;
  QString name;
  int order = 0;
  QDate start;
  int days = 0;
  QString createdAt;
  QList<Note> notes;
  QList<TopicExamLink> exams;
};

struct Course {
  qint64 id = 0;
  QString name;
  QDate start;
  QDate end;
  QString createdAt;
  QList<Topic> topics;
};

struct Store {
  QList<Course> courses;
  qint64 nextCourse = 10;
  qint64 nextTopic = 100;
  qint64 nextNote = 1000;
  qint64 nextLink = 500;
};

std::mutex coursesMutex;
QMap<QString, Store> storesByOwner;

// The sample exams of the exams area, which every account starts with.
const QList<qint64> kSampleExams{40, 41, 42};

QString ownerOf(const DevSession& session) {
  return session.businessId.isEmpty() ? QStringLiteral("user:") + QString::number(session.userId)
                                      : QStringLiteral("business:") + session.businessId;
}

QString day(const QDate& date) { return date.toString(Qt::ISODate); }

QString noteText(const QString& topic, int dayNumber) {
  return QStringLiteral("Day %1 of %2. Read through the key ideas of today's part, write down two questions you "
                        "still have, and try the worked example before the exam of the topic opens.")
      .arg(dayNumber)
      .arg(topic);
}

/// A course of `days` days from `start`, split into topics of about a week.
Course makeCourse(Store& store, const QString& name, const QDate& start, const QDate& end, const QStringList& topicNames) {
  Course course{store.nextCourse++, name, start, end, QDateTime::currentDateTimeUtc().toString(Qt::ISODate), {}};
  const int total = std::max<qint64>(1, start.daysTo(end));
  const int parts = static_cast<int>(topicNames.size());
  QDate from = start;
  for (int i = 0; i < parts; ++i) {
    const int length = i + 1 < parts ? std::max(1, total / parts) : std::max<qint64>(1, from.daysTo(end));
    Topic topic{store.nextTopic++, topicNames.at(i), i + 1, from, length, course.createdAt, {}, {}};
    const int noteDays = std::min(length, 5);
    for (int d = 1; d <= noteDays; ++d) topic.notes.append({store.nextNote++, d, noteText(topic.name, d), false, {}});
    for (int d = 1; d <= std::min(length, 2); ++d) {
      topic.exams.append({store.nextLink++, kSampleExams.at((i + d) % kSampleExams.size()), std::min(length, 2 * d - 1)});
    }
    course.topics.append(topic);
    from = from.addDays(length);
  }
  return course;
}

Store& storeOf(const DevSession& session) {
  auto it = storesByOwner.find(ownerOf(session));
  if (it != storesByOwner.end()) return *it;
  Store store;
  const QDate today = QDate::currentDate();
  Course python = makeCourse(store, "Introduction to Python", today.addDays(-2), today.addDays(28),
                             {"Values & types", "Control flow", "Functions and modules", "Files and errors"});
  // The first two days of the first topic are read already.
  for (Note& note : python.topics[0].notes) {
    if (note.day <= 2) {
      note.read = true;
      note.readAt = QDateTime::currentDateTimeUtc().addDays(note.day - 3).toString(Qt::ISODate);
    }
  }
  store.courses = {python, makeCourse(store, "Kiswahili for beginners", today.addDays(5), today.addDays(35),
                                      {"Greetings", "Numbers and time", "At the market"})};
  return *storesByOwner.insert(ownerOf(session), store);
}

QJsonObject noteJson(const Course& course, const Topic& topic, const Note& note) {
  const QDate on = topic.start.addDays(note.day - 1);
  return {{"id", note.id},
          {"topic", topic.id},
          {"day_number", note.day},
          {"topic_name", topic.name},
          {"course_name", course.name},
          {"content", note.content},
          {"is_read", note.read},
          {"can_be_read", on <= QDate::currentDate()},
          {"generated_at", day(on) + "T06:00:00Z"},
          {"read_at", note.readAt.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(note.readAt)}};
}

QJsonObject examJson(const Course& course, const Topic& topic, const TopicExamLink& link) {
  const QDate on = topic.start.addDays(link.day - 1);
  const bool locked = on > QDate::currentDate();
  return {{"id", link.id},
          {"exam", link.exam},
          {"topic_name", topic.name},
          {"course_name", course.name},
          {"day_number", link.day},
          {"exam_date", day(on)},
          {"is_locked", locked},
          {"unlocked_at", locked ? QJsonValue(QJsonValue::Null) : QJsonValue(day(on) + "T06:00:00Z")}};
}

QJsonObject topicJson(const Course& course, const Topic& topic) {
  return {{"id", topic.id},
          {"name", topic.name},
          {"course_name", course.name},
          {"duration_days", topic.days},
          {"order_index", topic.order},
          {"start_date", day(topic.start)},
          {"end_date", day(topic.start.addDays(topic.days))},
          {"created_at", topic.createdAt}};
}

QJsonObject courseJson(const Course& course) {
  return {{"id", course.id},
          {"name", course.name},
          {"start_date", day(course.start)},
          {"end_date", day(course.end)},
          {"created_at", course.createdAt}};
}

FakeResponse notFound() { return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}}); }

/// The topic with this id and its course; none when there is no such topic.
std::optional<std::pair<Course*, Topic*>> findTopic(Store& store, const QString& id) {
  for (Course& course : store.courses) {
    for (Topic& topic : course.topics) {
      if (QString::number(topic.id) == id) return std::make_pair(&course, &topic);
    }
  }
  return std::nullopt;
}

}  // namespace

DEV_GATEWAY_ROUTES(courses) {
  gateway.onAuthenticated("GET", "/api/courses/", [](const RecordedRequest&, const DevSession& session) {
    std::lock_guard lock(coursesMutex);
    QJsonArray list;
    for (const Course& course : storeOf(session).courses) list.append(courseJson(course));
    return FakeResponse::json(200, list);
  });

  gateway.onAuthenticated("POST", "/api/courses/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(coursesMutex);
    Store& store = storeOf(session);
    const QJsonObject body = request.json();
    const QString name = body.value("name").toString().trimmed();
    const QDate start = QDate::fromString(body.value("start_date").toString(), Qt::ISODate);
    const QDate end = QDate::fromString(body.value("end_date").toString(), Qt::ISODate);
    QMap<QString, QString> errors;
    if (name.size() < 3) errors.insert("name", "Ensure this field has at least 3 characters.");
    if (!start.isValid()) errors.insert("start_date", "Date has wrong format. Use YYYY-MM-DD.");
    if (!end.isValid()) errors.insert("end_date", "Date has wrong format. Use YYYY-MM-DD.");
    else if (start.isValid() && end <= start) errors.insert("end_date", "The end date must follow the start date.");
    for (const Course& course : store.courses) {
      if (course.name.compare(name, Qt::CaseInsensitive) == 0) errors.insert("name", "You already have a course with this name.");
    }
    if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);
    Course course = makeCourse(store, name, start, end, {"Foundations", "Core ideas", "Practice and review"});
    store.courses.prepend(course);
    QJsonObject answer = courseJson(course);
    answer.insert("message", "Course created: its topics and notes are ready.");
    return FakeResponse::json(201, answer);
  });

  gateway.onAuthenticated("DELETE", "/api/courses/:id/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(coursesMutex);
    Store& store = storeOf(session);
    for (qsizetype i = 0; i < store.courses.size(); ++i) {
      if (QString::number(store.courses.at(i).id) == request.pathParam("id")) {
        store.courses.removeAt(i);
        return FakeResponse::empty(204);
      }
    }
    return notFound();
  });

  gateway.onAuthenticated("GET", "/api/courses/:id/topics/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(coursesMutex);
    for (const Course& course : storeOf(session).courses) {
      if (QString::number(course.id) != request.pathParam("id")) continue;
      QJsonArray list;
      for (const Topic& topic : course.topics) list.append(topicJson(course, topic));
      return FakeResponse::json(200, list);
    }
    return notFound();
  });

  gateway.onAuthenticated("DELETE", "/api/courses/topics/:id/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(coursesMutex);
    for (Course& course : storeOf(session).courses) {
      for (qsizetype i = 0; i < course.topics.size(); ++i) {
        if (QString::number(course.topics.at(i).id) == request.pathParam("id")) {
          course.topics.removeAt(i);
          return FakeResponse::empty(204);
        }
      }
    }
    return notFound();
  });

  gateway.onAuthenticated("GET", "/api/courses/topics/:id/notes/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(coursesMutex);
    const auto found = findTopic(storeOf(session), request.pathParam("id"));
    if (!found) return notFound();
    QJsonArray list;
    for (const Note& note : found->second->notes) list.append(noteJson(*found->first, *found->second, note));
    return FakeResponse::json(200, list);
  });

  gateway.onAuthenticated("GET", "/api/courses/topics/:id/exams/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(coursesMutex);
    const auto found = findTopic(storeOf(session), request.pathParam("id"));
    if (!found) return notFound();
    QJsonArray list;
    for (const TopicExamLink& link : found->second->exams) list.append(examJson(*found->first, *found->second, link));
    return FakeResponse::json(200, list);
  });

  gateway.onAuthenticated("POST", "/api/courses/topics/:topic/notes/:note/read/",
                          [](const RecordedRequest& request, const DevSession& session) {
                            std::lock_guard lock(coursesMutex);
                            const auto found = findTopic(storeOf(session), request.pathParam("topic"));
                            if (!found) return notFound();
                            Topic& topic = *found->second;
                            for (Note& note : topic.notes) {
                              if (QString::number(note.id) != request.pathParam("note")) continue;
                              if (topic.start.addDays(note.day - 1) > QDate::currentDate()) {
                                return FakeResponse::json(400, QJsonObject{{"detail", "This note cannot be read yet."}});
                              }
                              note.read = true;
                              note.readAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
                              const qint64 exam = topic.exams.isEmpty() ? kSampleExams.first() : topic.exams.first().exam;
                              return FakeResponse::json(200, QJsonObject{{"exam", exam}});
                            }
                            return notFound();
                          });

  gateway.onAuthenticated("GET", "/api/courses/notes-exams/today/", [](const RecordedRequest&, const DevSession& session) {
    std::lock_guard lock(coursesMutex);
    const QDate today = QDate::currentDate();
    QJsonArray notes;
    QJsonArray exams;
    for (const Course& course : storeOf(session).courses) {
      for (const Topic& topic : course.topics) {
        for (const Note& note : topic.notes) {
          if (topic.start.addDays(note.day - 1) == today) notes.append(noteJson(course, topic, note));
        }
        for (const TopicExamLink& link : topic.exams) {
          if (topic.start.addDays(link.day - 1) == today) exams.append(examJson(course, topic, link));
        }
      }
    }
    return FakeResponse::json(200, QJsonObject{{"notes", notes}, {"exam", exams}});
  });
}
