#include "course_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/long_list.h"
#include "helpers/utils/ordered_json.h"

#include <QJsonArray>
#include <QUrl>

namespace {


/// GET of a list, each element an object read by `read`; any status but 200
/// fails with the translated phrase.
template <typename T, typename Read>
QCoro::Task<QList<T>> readList(QString url, const char* failureKey, QString what, Read read) {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::get(QUrl(url), headers);
  if (response.status != 200) Utils::failStatus(response, translated(failureKey));
  // A long list is read on a worker thread: the window goes on meanwhile.
  // (The reading captures references to this call's frame: GCC 12 destroys a
  // temporary of the awaited call twice.)
  const QString unreadable = Utils::unreadableText(response);
  co_return co_await Utils::readOnWorker<QList<T>>(response, [&unreadable, &what, &read](const HttpResponse& answer) {
    const QJsonValue decoded = Utils::decodedAnswer(answer, unreadable);
    if (!decoded.isArray()) throw JsonTypeError(QStringLiteral("The ") + what + QStringLiteral(" list is not a list"));
    const QJsonArray items = decoded.toArray();
    QList<T> out;
    out.reserve(items.size());
    for (const QJsonValue& item : items) out.append(read(JsonField::requiredObject(item, what)));
    return out;
  });
}

QString topicUrl(qint64 topicId) {
  return Utils::resourceUrl(AppConstant::courseUrl() + QStringLiteral("topics/"), topicId);
}

}  // namespace

namespace CourseService {

QCoro::Task<QList<Course>> fetchCourses() {
  co_return co_await readList<Course>(AppConstant::courseUrl(), "failed_to_fetch_courses", QStringLiteral("course"),
                                      &Course::fromJson);
}

QCoro::Task<Utils::ResultMap> addCourse(CourseForm form) {
  Utils::OrderedFields fields;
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

QCoro::Task<QList<Topic>> fetchCourseTopics(qint64 courseId) {
  co_return co_await readList<Topic>(Utils::resourceUrl(AppConstant::courseUrl(), courseId) + QStringLiteral("topics/"),
                                     "failed_to_fetch_course_topics", QStringLiteral("topic"), &Topic::fromJson);
}

QCoro::Task<QList<TopicNote>> fetchTopicNotes(qint64 topicId) {
  co_return co_await readList<TopicNote>(topicUrl(topicId) + QStringLiteral("notes/"), "failed_to_fetch_topic_notes",
                                         QStringLiteral("note"), &TopicNote::fromJson);
}

QCoro::Task<QList<TopicExam>> fetchTopicExams(qint64 topicId) {
  co_return co_await readList<TopicExam>(topicUrl(topicId) + QStringLiteral("exams/"), "failed_to_fetch_topic_exams",
                                         QStringLiteral("topic exam"), &TopicExam::fromJson);
}

QCoro::Task<Utils::ResultMap> markTopicNoteAsRead(qint64 topicId, qint64 noteId) {
  const QUrl url(Utils::resourceUrl(topicUrl(topicId) + QStringLiteral("notes/"), noteId) + QStringLiteral("read/"));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::postEmpty(url, headers);
  if (response.isSuccess()) {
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
  const HttpResponse response =
      co_await HttpClient::get(QUrl(AppConstant::courseUrl() + QStringLiteral("notes-exams/today/")), headers);
  if (response.status != 200) Utils::failStatus(response, translated("failed_to_load_notes_exams"));
  // A long day is read on a worker thread: the window goes on meanwhile.
  const QString unreadable = Utils::unreadableText(response);
  co_return co_await Utils::readOnWorker<TodayNotesExamResponse>(response, [&unreadable](const HttpResponse& read) {
    const QJsonValue answer = Utils::decodedAnswer(read, unreadable);
    if (!answer.isObject()) throw JsonTypeError(QStringLiteral("Today's notes and exams are not an object"));
    return TodayNotesExamResponse::fromJson(answer.toObject());
  });
}

}  // namespace CourseService
