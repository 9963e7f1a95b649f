/*
 * Turns course operations into gateway requests and their answers into model lists or result maps.
 * The plain list reads only build an address and pass it to ListReader with a failure text and an
 * element decoder. Writes and deletions obtain session headers, send, and let the shared result
 * helpers judge the status. Two calls judge it themselves: marking a note as read, and today's
 * notes and exam, which come as two lists in one object. No state is kept between calls.
 */
#include "course_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/list_reader.h"
#include "helpers/utils/ordered_json.h"

#include <QJsonArray>
#include <QUrl>

namespace {


// Ends in a slash, so callers append directly: topic 7 gives "topics/7/" under the course address,
// and its notes "topics/7/notes/".
QString topicUrl(qint64 topicId) {
  return Utils::resourceUrl(AppConstant::courseUrl() + QStringLiteral("topics/"), topicId);
}

}  // namespace

namespace CourseService {

QCoro::Task<QList<Course>> fetchCourses() {
  co_return co_await ListReader::fetchList<Course>(QUrl(AppConstant::courseUrl()), translated("failed_to_fetch_courses"),
                                                   QStringLiteral("course"), &Course::fromJson);
}

QCoro::Task<Utils::ResultMap> addCourse(CourseForm form) {
  Utils::OrderedFields fields;
  // Keeps the pairs in the form's order, and a key given twice is appended twice. Each value is
  // sent as a JSON text even when it looks like a number: "5" does not become 5.
  for (const auto& [key, text] : form) fields.append({key, QJsonValue(text)});
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  HttpRequest request;
  request.method = "POST";
  request.url = QUrl(AppConstant::courseUrl());
  request.headers = headers;
  request.body = Utils::orderedJsonText(fields);
  const HttpResponse response = co_await HttpClient::send(std::move(request));
  co_return Utils::writeResult(response, translated("course_added_successfully"));
}

QCoro::Task<Utils::ResultMap> deleteCourse(qint64 courseId) {
  const QUrl url(Utils::resourceUrl(AppConstant::courseUrl(), courseId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
  co_return Utils::deleteResult(response, translated("course_deleted"));
}

// Addresses the topic by its own id; the course it belongs to is not needed.
QCoro::Task<Utils::ResultMap> deleteCourseTopic(qint64 topicId) {
  const QUrl url(topicUrl(topicId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
  co_return Utils::deleteResult(response, translated("topic_deleted_successfully"));
}

QCoro::Task<QList<Topic>> fetchCourseTopics(qint64 courseId) {
  // The topic list hangs below its course, so course 3 gives "3/topics/", whereas topicUrl puts
  // "topics/" before the id of a single topic.
  const QUrl url(Utils::resourceUrl(AppConstant::courseUrl(), courseId) + QStringLiteral("topics/"));
  co_return co_await ListReader::fetchList<Topic>(url, translated("failed_to_fetch_course_topics"), QStringLiteral("topic"),
                                                  &Topic::fromJson);
}

QCoro::Task<QList<TopicNote>> fetchTopicNotes(qint64 topicId) {
  const QUrl url(topicUrl(topicId) + QStringLiteral("notes/"));
  co_return co_await ListReader::fetchList<TopicNote>(url, translated("failed_to_fetch_topic_notes"),
                                                      QStringLiteral("note"), &TopicNote::fromJson);
}

QCoro::Task<QList<TopicExam>> fetchTopicExams(qint64 topicId) {
  const QUrl url(topicUrl(topicId) + QStringLiteral("exams/"));
  co_return co_await ListReader::fetchList<TopicExam>(url, translated("failed_to_fetch_topic_exams"),
                                                      QStringLiteral("topic exam"), &TopicExam::fromJson);
}

QCoro::Task<Utils::ResultMap> markTopicNoteAsRead(qint64 topicId, qint64 noteId) {
  // Topic 7 and note 12 give "topics/7/notes/12/read/" under the course address.
  const QUrl url(Utils::resourceUrl(topicUrl(topicId) + QStringLiteral("notes/"), noteId) + QStringLiteral("read/"));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::postEmpty(url, headers);
  // The success range is tested here because writeResult takes only 200 and 201 as success; a 204
  // must also count as marked.
  if (response.isSuccess()) {
    // Checked before the result is filled, so a 2xx answer that cannot be read comes back as a
    // refusal, not as a marked note.
    if (std::optional<Utils::ResultMap> refusal = Utils::unreadableAnswer(response)) co_return *refusal;
    // Any 2xx marks the note: the answer's "exam" (when there is one) is read by the caller.
    Utils::ResultMap result;
    result.success = true;
    result.successMessage = translated("note_marked_as_read");
    result.extraFields.insert(QStringLiteral("data"), response.jsonObject().toVariantMap());
    co_return result;
  }
  co_return Utils::writeResult(response, translated("failed_to_mark_note_as_read"));
}

QCoro::Task<TodayNotesExamResponse> fetchTodayNotesAndExam() {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const QString failureText = translated("failed_to_load_notes_exams");
  // The request and the reading below are wrapped separately with the same text, because the
  // status has to be judged between them.
  const HttpResponse response = co_await Utils::failingAs(
      ListReader::get(QUrl(AppConstant::courseUrl() + QStringLiteral("notes-exams/today/")), headers), failureText);
  if (response.status != 200) Utils::failStatus(response, failureText);
  // Its two lists read element by element, off the window thread.
  co_return co_await Utils::failingAs(
      ListReader::readObject<TodayNotesExamResponse>(response, QStringLiteral("notes and exams"),
                                                     [](ListReader::Document& today) {
                                                       // The reading function captures nothing, so it
                                                       // shares no local data with the waiting coroutine
                                                       // while it runs on another thread.
                                                       TodayNotesExamResponse read;
                                                       // Both lists are taken from the document before
                                                       // rest() is called. Its value is dropped because
                                                       // nothing besides the lists is used here.
                                                       read.notes = today.list<TopicNote>("notes", QStringLiteral("note"),
                                                                                          &TopicNote::fromJson);
                                                       read.exam = today.list<TopicExam>("exam", QStringLiteral("exam"),
                                                                                         &TopicExam::fromJson);
                                                       (void)today.rest();
                                                       return read;
                                                     }),
      failureText);
}

}  // namespace CourseService
