#pragma once

#include "helpers/utils/request_utils.h"
#include "model/course.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <utility>

/// The gateway's courses under AppConstant::courseUrl() ("/courses/"): courses,
/// their topics, the topics' notes and exams, and today's notes and exams.
/// Every call first obtains a valid access token and fails with the
/// translation of "session_expired" (sending nothing) when there is none, then
/// sends exactly "Content-Type", "Authorization" and "Accept-Language". A read
/// fails with its own translated phrase on any status but 200; an answer that
/// does not decode fails with JsonTypeError (the whole list is lost); a request
/// without an answer with NetworkException. Writes never fail for a status.
namespace CourseService {

/// The texts of the course form, sent in the order given.
using CourseForm = QList<std::pair<QString, QString>>;

/// GET "courses/".
[[nodiscard]] QCoro::Task<QList<Course>> fetchCourses();
/// POST "courses/" with the form as a JSON object of texts, keys in order;
/// 200 and 201 succeed with the answer's "message" or "course_added_successfully".
[[nodiscard]] QCoro::Task<Utils::ResultMap> addCourse(CourseForm form);
/// DELETE "courses/<id>/": 204 succeeds with "course_deleted" without reading
/// the body; anything else through Utils::parseErrors.
[[nodiscard]] QCoro::Task<Utils::ResultMap> deleteCourse(qint64 courseId);
/// DELETE "courses/topics/<id>/": 204 succeeds with "topic_deleted_successfully"
/// without reading the body; anything else through Utils::parseErrors.
[[nodiscard]] QCoro::Task<Utils::ResultMap> deleteCourseTopic(qint64 topicId);
/// GET "courses/<id>/topics/".
[[nodiscard]] QCoro::Task<QList<Topic>> fetchCourseTopics(qint64 courseId);
/// GET "courses/topics/<id>/notes/".
[[nodiscard]] QCoro::Task<QList<TopicNote>> fetchTopicNotes(qint64 topicId);
/// GET "courses/topics/<id>/exams/".
[[nodiscard]] QCoro::Task<QList<TopicExam>> fetchTopicExams(qint64 topicId);
/// POST "courses/topics/<topic>/notes/<note>/read/" without a body. Any 2xx
/// succeeds with "note_marked_as_read" and the answer object (an empty one
/// when the body is none) as the extra field "data"; anything else through
/// Utils::parseErrors.
[[nodiscard]] QCoro::Task<Utils::ResultMap> markTopicNoteAsRead(qint64 topicId, qint64 noteId);
/// GET "courses/notes-exams/today/": an object whose "notes" and "exam"
/// lists are read element by element (a list missing reads as empty; null,
/// or anything but a list, as the wrong shape).
[[nodiscard]] QCoro::Task<TodayNotesExamResponse> fetchTodayNotesAndExam();

}  // namespace CourseService
