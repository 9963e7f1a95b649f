/*
 * Loads courses, their topics, and the notes and exams of a topic or of today into separate list
 * models, and runs the form that adds a course. The course list goes through the base class's
 * load, the others through side loads of their own; busy() joins them. In the form, the start date
 * and the chosen duration together give the end date. Deletions and a saved course reload the list
 * concerned instead of editing rows, and marking a note as read reloads the topic's notes before
 * leading on to the exam.
 */
#include "course_controller.h"

#include "controller/kit/record_delete.h"
#include "helpers/forms/required_text_rule.h"
#include "helpers/services/course_service.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/async.h"
#include "helpers/utils/text_cut.h"
#include "helpers/widgets/date_picking.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"

#include <QColor>
#include <QPointer>
#include <QJsonObject>
#include <QUrl>

#include <cmath>
#include <memory>
#include <utility>

namespace {

const QString kCourseName = QStringLiteral("name");
const QString kStartDate = QStringLiteral("start_date");
const QString kEndDate = QStringLiteral("end_date");


QString dayText(const QDateTime& value) { return value.isValid() ? value.date().toString(QStringLiteral("yyyy-MM-dd")) : QString(); }

/// The lengths a course can be given, in the order offered.
const QList<std::pair<QString, int>>& durationTable() {
  // Built once, on the first call. Each key serves as translation key and as the value the form
  // hands back, and months are fixed lengths: two_months is 60 days whatever the calendar says. No
  // length may be 0, as durationDays uses 0 for an unknown key.
  static const QList<std::pair<QString, int>> table{
      {QStringLiteral("one_week"), 7},     {QStringLiteral("two_weeks"), 14},  {QStringLiteral("three_weeks"), 21},
      {QStringLiteral("one_month"), 30},   {QStringLiteral("two_months"), 60}, {QStringLiteral("three_months"), 90}};
  return table;
}

// Keeps a name from breaking the query it is put in: "R&D" becomes "R%26D", so the & no longer
// starts a new parameter. The encoded bytes are plain ASCII, so reading them as Latin-1 loses
// nothing.
QString encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

}  // namespace

CourseListModel::CourseListModel(QObject* parent) : RecordListModel<Course>(parent) {
  addRole("startDateText", [](const Course& c) { return dayText(c.startDate); });
  addRole("endDateText", [](const Course& c) { return dayText(c.endDate); });
}

TopicListModel::TopicListModel(QObject* parent) : RecordListModel<Topic>(parent) {
  addRole("durationText", [](const Topic& t) { return QString::number(t.durationDays); });
  addRole("startDateText", [](const Topic& t) { return dayText(t.startDate); });
  addRole("endDateText", [](const Topic& t) { return dayText(t.endDate); });
}

// One model class serves both the notes of a topic and today's notes. The short roles are cut
// copies; the full content stays in the record, where viewNote reads it.
TopicNoteListModel::TopicNoteListModel(QObject* parent) : RecordListModel<TopicNote>(parent) {
  addRole("contentShort", [](const TopicNote& n) { return Utils::cutText(n.content); });
  addRole("courseNameShort", [](const TopicNote& n) { return Utils::cutText(n.courseName); });
  addRole("topicNameShort", [](const TopicNote& n) { return Utils::cutText(n.topicName); });
  addRole("dayText", [](const TopicNote& n) { return QString::number(n.dayNumber); });
  addRole("createdOnText", [](const TopicNote& n) { return dayText(n.generatedAt); });
}

TopicExamListModel::TopicExamListModel(QObject* parent) : RecordListModel<TopicExam>(parent) {
  addRole("dayText", [](const TopicExam& e) { return QString::number(e.dayNumber); });
  addRole("examDateText", [](const TopicExam& e) { return dayText(e.examDate); });
  addRole("statusText", [](const TopicExam& e) { return translated(e.isLocked ? "locked" : "open"); });
  // The status in its colour: red while locked, green once open.
  addRole("statusColor", [](const TopicExam& e) { return QColor::fromRgba(e.isLocked ? 0xFFD4526E : 0xFF17A497); });
}

// The three field controllers come from calls on m_form, and members are initialised in the order
// the class declares them, not the order written here: m_form has to be declared before them.
CourseController::CourseController(QObject* parent)
    : RecordController(parent),
      m_courses(new CourseListModel(this)),
      m_topics(new TopicListModel(this)),
      m_topicNotes(new TopicNoteListModel(this)),
      m_topicExams(new TopicExamListModel(this)),
      m_todayNotes(new TopicNoteListModel(this)),
      m_todayExams(new TopicExamListModel(this)),
      m_form(new RecordForm(this)),
      m_nameController(m_form->addTextField(kCourseName, QStringLiteral("label_course_name"), true,
                                            {std::make_shared<MyNameValidator>(3, 255)})),
      m_startDateController(m_form->addTextField(
          kStartDate, QString(), false, {std::make_shared<RequiredTextRule>(QStringLiteral("start_date_required"), true)})),
      m_endDateController(m_form->addTextField(
          kEndDate, QString(), false, {std::make_shared<RequiredTextRule>(QStringLiteral("end_date_required"), true)})) {
  watchRows(m_courses);
}

// Topic deletion counts through m_topicWork, the other waits through their loads. A new side load
// has to be added here, or busy() stays false while it runs alone.
bool CourseController::busy() const {
  return loading() || m_topicsLoad.loading() || m_topicWork.busy() || m_notesLoad.loading() || m_examsLoad.loading() ||
         m_todayLoad.loading();
}

QCoro::Task<> CourseController::fetchCoursesAsync() {
  co_await runLoad(
      CourseService::fetchCourses(), [this](QList<Course> list) { m_courses->setRecords(std::move(list)); },
      translated("failed_to_fetch_courses"));
}

void CourseController::fetchCourseTopics(qint64 courseId) { fireAndForget(fetchCourseTopicsAsync(courseId), &lcRecords); }

QCoro::Task<> CourseController::fetchCourseTopicsAsync(qint64 courseId) {
  // Remembered for deleteCourseTopicAsync, which is given a topic id alone and needs the course to
  // load its topics again.
  m_topicsCourse = courseId;
  co_await m_topicsLoad.run(
      this, CourseService::fetchCourseTopics(courseId),
      [this](QList<Topic> list) { m_topics->setRecords(std::move(list)); }, translated("failed_to_fetch_course_topics"));
}

void CourseController::fetchTopicNotes(qint64 topicId) { fireAndForget(fetchTopicNotesAsync(topicId), &lcRecords); }

QCoro::Task<> CourseController::fetchTopicNotesAsync(qint64 topicId) {
  co_await m_notesLoad.run(
      this, CourseService::fetchTopicNotes(topicId),
      [this](QList<TopicNote> list) { m_topicNotes->setRecords(std::move(list)); },
      translated("failed_to_fetch_topic_notes"));
}

void CourseController::fetchTopicExams(qint64 topicId) { fireAndForget(fetchTopicExamsAsync(topicId), &lcRecords); }

QCoro::Task<> CourseController::fetchTopicExamsAsync(qint64 topicId) {
  co_await m_examsLoad.run(
      this, CourseService::fetchTopicExams(topicId),
      [this](QList<TopicExam> list) { m_topicExams->setRecords(std::move(list)); },
      translated("failed_to_fetch_topic_exams"));
}

void CourseController::fetchTodaysNotesExam() { fireAndForget(fetchTodaysNotesExamAsync(), &lcRecords); }

QCoro::Task<> CourseController::fetchTodaysNotesExamAsync() {
  co_await m_todayLoad.run(
      this, CourseService::fetchTodayNotesAndExam(),
      [this](TodayNotesExamResponse today) {
        m_todayNotes->setRecords(std::move(today.notes));
        m_todayExams->setRecords(std::move(today.exam));
      },
      translated("failed_to_fetch_todays_notes_and_exams"));
}

// ---- the course form -------------------------------------------------------

void CourseController::prepareCreate() {
  m_form->startCreate();
  m_nameController->clear();
  m_startDateController->clear();
  m_endDateController->clear();
  m_selectedDuration.clear();
  // Rebuilt at each preparation, because the labels are translated here and then kept as plain
  // text; the value stays the untranslated key that chooseDuration expects.
  m_durations.clear();
  for (const auto& [key, days] : durationTable()) {
    m_durations.append(QVariantMap{{QStringLiteral("text"), Translator::translate(key)}, {QStringLiteral("value"), key}});
  }
  update();
}

void CourseController::pickStartDate(const QString& date) {
  // Parsing and formatting again brings the picked text to the form's one date format. The end
  // date is worked out after the start is set, since updateEndDateFromDuration reads it back from
  // the field.
  m_startDateController->setText(DatePicking::format(DatePicking::parse(date)));
  validator()->checkAgain(kStartDate);
  updateEndDateFromDuration();
  update();
}

void CourseController::pickEndDate(const QString& date) {
  // Leaves the chosen duration as it is, so a later change of the start date or duration works the
  // end date out again over the one picked here.
  m_endDateController->setText(DatePicking::format(DatePicking::parse(date)));
  validator()->checkAgain(kEndDate);
  update();
}

void CourseController::chooseDuration(const QString& key) {
  if (durationDays(key) == 0) return;
  m_selectedDuration = key;
  updateEndDateFromDuration();
  update();
}

int CourseController::durationDays(const QString& key) {
  for (const auto& [name, days] : durationTable()) {
    if (name == key) return days;
  }
  return 0;
}

// The days are added to the start, which is not itself counted: the 1st with one_week (7) gives
// the 8th. A start that cannot be parsed gives an empty text, which updateEndDateFromDuration
// takes as no change.
QString CourseController::endDateFor(const QString& startDate, int days) {
  const QDate start = DatePicking::parse(startDate);
  if (!start.isValid()) return {};
  // Calendar days: a summer-time change between the two dates moves nothing.
  return DatePicking::format(start.addDays(days));
}

// Does nothing until both the start and a duration are there, so the user can give them in either
// order: the second one fills the end date.
void CourseController::updateEndDateFromDuration() {
  const QString start = m_startDateController->text().trimmed();
  if (start.isEmpty() || m_selectedDuration.isEmpty()) return;
  const QString end = endDateFor(start, durationDays(m_selectedDuration));
  if (end.isEmpty()) return;
  m_endDateController->setText(end);
  // "End date is required" goes once the duration has filled the date.
  validator()->checkAgain(kEndDate);
  update();
}

QCoro::Task<bool> CourseController::submitAsync() {
  RecordSave save;
  // The fields are read when the form calls this, not when submitAsync is called. The dates are
  // trimmed; the name goes as the field holds it.
  save.send = [this] {
    CourseService::CourseForm form;
    form.append({kCourseName, m_nameController->text()});
    form.append({kStartDate, m_startDateController->text().trimmed()});
    form.append({kEndDate, m_endDateController->text().trimmed()});
    return CourseService::addCourse(std::move(form));
  };
  save.successText = translated("course_added_successfully");
  save.fields = {kCourseName, kStartDate, kEndDate};
  save.saved = [this] {
    m_nameController->clear();
    m_startDateController->clear();
    m_endDateController->clear();
  };
  save.reload = [this] { return fetchCoursesAsync(); };
  return m_form->save(std::move(save));
}

// ---- deletion and the read mark --------------------------------------------

QCoro::Task<bool> CourseController::deleteRecordAsync(QString id) {
  const qint64 courseId = id.toLongLong();
  RecordDelete deletion;
  deletion.question = translated("are_you_sure_you_want_to_delete_this_course");
  deletion.send = [courseId] { return CourseService::deleteCourse(courseId); };
  deletion.successText = translated("course_deleted_successfully");
  deletion.failure = translated("failed_to_delete_course");
  // Nothing is taken out of m_courses here; the row goes when the reloaded list replaces the old
  // one.
  deletion.reload = [this] { return fetchCoursesAsync(); };
  return RecordKit::deleteRecord(this, listWork(), std::move(deletion), notices());
}

void CourseController::deleteCourseTopic(qint64 topicId) {
  fireAndForget(deleteCourseTopicAsync(topicId), &lcRecords);
}

QCoro::Task<bool> CourseController::deleteCourseTopicAsync(qint64 topicId) {
  RecordDelete deletion;
  deletion.question = translated("are_you_sure_you_want_to_delete_this_topic");
  deletion.send = [topicId] { return CourseService::deleteCourseTopic(topicId); };
  deletion.successText = translated("topic_deleted_successfully");
  deletion.failure = translated("failed_to_delete_topic");
  deletion.refusalFallback = translated("failed_to_delete_record");
  // The course is copied now, while the deletion is set up. If another course's topics are opened
  // before it ends, the reload still asks for the course that was shown when the deletion began.
  deletion.reload = [this, courseId = m_topicsCourse] { return fetchCourseTopicsAsync(courseId); };
  return RecordKit::deleteRecord(this, m_topicWork, std::move(deletion), notices());
}

void CourseController::markTopicNoteAsRead(int topicId, int noteId) {
  fireAndForget(markTopicNoteAsReadAsync(topicId, noteId), &lcRecords);
}

QCoro::Task<> CourseController::markTopicNoteAsReadAsync(qint64 topicId, qint64 noteId) {
  // The work suspends twice: to mark the note and to load the notes again; only then does the exam
  // open. The guard is tested after each wait, also in the catch, because the controller may be
  // gone by then.
  QPointer<CourseController> guard(this);
  BusyScope busy(this, listWork());
  try {
    const Utils::ResultMap result = co_await CourseService::markTopicNoteAsRead(topicId, noteId);
    if (!guard) co_return;
    // A refusal comes back as a result with success false, perhaps with its own text; only thrown
    // errors reach the catch below.
    if (!result.success) {
      Utils::showSnackBar(result.error.isEmpty() ? translated("mark_note_as_read_failed") : result.error);
      co_return;
    }
    // The note's exam: 0 when the answer names none (the exam page then lists every exam).
    const QJsonValue exam = result.extraFields.value(QStringLiteral("data")).toJsonObject().value(QStringLiteral("exam"));
    qint64 examId = 0;
    if (!exam.isUndefined() && !exam.isNull()) {
      // 12 passes and stays 12; 12.5 fails the trunc test and "12" the isDouble test, and both
      // throw to the catch below, so no exam opens. Missing data needs no test of its own:
      // toObject then gives an empty object, whose exam is undefined.
      const double number = exam.toDouble(std::nan(""));
      if (!exam.isDouble() || std::trunc(number) != number) throw JsonTypeError(QStringLiteral("Unexpected value for \"exam\""));
      examId = static_cast<qint64>(number);
    }
    co_await fetchTopicNotesAsync(topicId);
    if (!guard) co_return;
    Utils::showSnackBar(result.successMessage.isEmpty() ? translated("note_marked_as_read") : result.successMessage,
                        Utils::kSuccessColor);
    NavigationService::instance()->toNamed(examRoute(examId));
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(RecordNotices::failureText(translated("mark_note_as_read_failed"), error));
  }
}

// ---- row actions and routes -------------------------------------------------

void CourseController::viewNote(const TopicNote& note) {
  if (!note.canBeRead) {
    Utils::showSnackBar(translated("to_be_read_in_future") + QStringLiteral("!"));
    return;
  }
  // The dialog gets true for a note still unread, and the note id before the topic id, the reverse
  // of markTopicNoteAsRead's order.
  Utils::showTextDialog(translated("topic_notes"), note.content, !note.isRead, static_cast<int>(note.id),
                        static_cast<int>(note.topic));
}

void CourseController::openExam(const TopicExam& exam) {
  if (exam.isLocked) {
    Utils::showSnackBar(translated("exam_locked"));
    return;
  }
  NavigationService::instance()->toNamed(examRoute(exam.exam));
}

void CourseController::viewTopicNote(int row) {
  // The row comes from outside and may no longer exist after a reload; one below 0 or past the end
  // is ignored.
  if (row >= 0 && row < m_topicNotes->count()) viewNote(m_topicNotes->at(row));
}

void CourseController::viewTodayNote(int row) {
  if (row >= 0 && row < m_todayNotes->count()) viewNote(m_todayNotes->at(row));
}

void CourseController::openTopicExam(int row) {
  if (row >= 0 && row < m_topicExams->count()) openExam(m_topicExams->at(row));
}

void CourseController::openTodayExam(int row) {
  if (row >= 0 && row < m_todayExams->count()) openExam(m_todayExams->at(row));
}

// The id is cast to int before it is encoded, so it has to fit in one; the same holds for the
// other routes below.
QString CourseController::topicsRoute(qint64 courseId, const QString& courseName) {
  return RoutesName::courseTopics() + QStringLiteral("?s=") + NavigationService::encodeRouteId(static_cast<int>(courseId)) +
         QStringLiteral("&course-name=") + encoded(courseName);
}

QString CourseController::topicNotesRoute(qint64 topicId, const QString& topicName) {
  return RoutesName::courseTopicsNotes() + QStringLiteral("?s=") + NavigationService::encodeRouteId(static_cast<int>(topicId)) +
         QStringLiteral("&topic-name=") + encoded(topicName);
}

QString CourseController::topicExamsRoute(qint64 topicId, const QString& topicName) {
  return RoutesName::courseTopicsExams() + QStringLiteral("?s=") + NavigationService::encodeRouteId(static_cast<int>(topicId)) +
         QStringLiteral("&topic-name=") + encoded(topicName);
}

// An id of 0 is encoded like any other, so the route stays complete when markTopicNoteAsReadAsync
// found no exam.
QString CourseController::examRoute(qint64 examId) {
  return RoutesName::exam() + QStringLiteral("?s=") + NavigationService::encodeRouteId(static_cast<int>(examId));
}
