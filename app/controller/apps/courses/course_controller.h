#pragma once

#include "controller/kit/record_controller.h"
#include "controller/kit/record_form.h"
#include "controller/kit/record_list_model.h"
#include "controller/kit/side_load.h"
#include "helpers/forms/text_field_controller.h"
#include "helpers/utils/dialogs.h"
#include "model/course.h"

#include <QCoroTask>
#include <QDate>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

#include <optional>

/// Rows of the course area's tables: the records' fields plus their dates as
/// "yyyy-MM-dd" ("startDateText", "endDateText", "createdOnText",
/// "examDateText"), numbers as texts, long texts cut to 30 characters
/// ("contentShort", "courseNameShort", "topicNameShort") and an exam's
/// "statusText" ("locked" or "open", translated) with its "statusColor".
class CourseListModel : public RecordListModel<Course> {
 public:
  explicit CourseListModel(QObject* parent = nullptr);
};
class TopicListModel : public RecordListModel<Topic> {
 public:
  explicit TopicListModel(QObject* parent = nullptr);
};
class TopicNoteListModel : public RecordListModel<TopicNote> {
 public:
  explicit TopicNoteListModel(QObject* parent = nullptr);
};
class TopicExamListModel : public RecordListModel<TopicExam> {
 public:
  explicit TopicExamListModel(QObject* parent = nullptr);
};

/// The one controller of the course pages, the add-course dialog and the text
/// dialog's read mark: the courses (its list, loaded by the courses page when
/// it opens, never by another course page), the topics of the course last
/// opened, the notes and exams of the topic last opened and today's notes and
/// exams (side loads, each with its own state), the course form, and the
/// operations on them (the record kit's save and deletion; a deletion reloads
/// the courses). Loads of different lists may run together, and of two loads
/// of one list the newer lands. Failures are shown in red snack bars and leave
/// the lists as they were.
class CourseController : public RecordController, public TextDialogReadMarker {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(RecordListModelBase* courses READ courseRows CONSTANT)
  Q_PROPERTY(RecordListModelBase* topics READ topicRows CONSTANT)
  Q_PROPERTY(RecordListModelBase* topicNotes READ topicNoteRows CONSTANT)
  Q_PROPERTY(RecordListModelBase* topicExams READ topicExamRows CONSTANT)
  Q_PROPERTY(RecordListModelBase* todayNotes READ todayNoteRows CONSTANT)
  Q_PROPERTY(RecordListModelBase* todayExams READ todayExamRows CONSTANT)
  /// Each side load's state: running, and the message of its newest failure
  /// (empty otherwise); for a course's or a topic's lists, whether the gateway
  /// answered that the course or topic is not there (404).
  Q_PROPERTY(bool topicsLoading READ topicsLoading NOTIFY updated)
  Q_PROPERTY(QString topicsFailureText READ topicsFailureText NOTIFY updated)
  Q_PROPERTY(bool topicsMissing READ topicsMissing NOTIFY updated)
  Q_PROPERTY(bool notesLoading READ notesLoading NOTIFY updated)
  Q_PROPERTY(QString notesFailureText READ notesFailureText NOTIFY updated)
  Q_PROPERTY(bool notesMissing READ notesMissing NOTIFY updated)
  Q_PROPERTY(bool examsLoading READ examsLoading NOTIFY updated)
  Q_PROPERTY(QString examsFailureText READ examsFailureText NOTIFY updated)
  Q_PROPERTY(bool examsMissing READ examsMissing NOTIFY updated)
  Q_PROPERTY(bool todayLoading READ todayLoading NOTIFY updated)
  Q_PROPERTY(QString todayFailureText READ todayFailureText NOTIFY updated)
  /// The course form: "name", "start_date" and "end_date".
  Q_PROPERTY(RecordForm* form READ form CONSTANT)
  Q_PROPERTY(TextFieldController* startDateController READ startDateController CONSTANT)
  Q_PROPERTY(TextFieldController* endDateController READ endDateController CONSTANT)
  /// The durations offered, [{text, value}] in order (labels in the language
  /// of the dialog's opening), and the one chosen ("" for none).
  Q_PROPERTY(QVariantList durations READ durations NOTIFY updated)
  Q_PROPERTY(QString selectedDuration READ selectedDuration NOTIFY updated)

 public:
  Q_INVOKABLE explicit CourseController(QObject* parent = nullptr);

  [[nodiscard]] CourseListModel* courses() const { return m_courses; }
  [[nodiscard]] TopicListModel* topics() const { return m_topics; }
  [[nodiscard]] TopicNoteListModel* topicNotes() const { return m_topicNotes; }
  [[nodiscard]] TopicExamListModel* topicExams() const { return m_topicExams; }
  [[nodiscard]] TopicNoteListModel* todayNotes() const { return m_todayNotes; }
  [[nodiscard]] TopicExamListModel* todayExams() const { return m_todayExams; }
  [[nodiscard]] RecordListModelBase* courseRows() const { return m_courses; }
  [[nodiscard]] RecordListModelBase* topicRows() const { return m_topics; }
  [[nodiscard]] RecordListModelBase* topicNoteRows() const { return m_topicNotes; }
  [[nodiscard]] RecordListModelBase* topicExamRows() const { return m_topicExams; }
  [[nodiscard]] RecordListModelBase* todayNoteRows() const { return m_todayNotes; }
  [[nodiscard]] RecordListModelBase* todayExamRows() const { return m_todayExams; }
  /// The topics' load or a topic's deletion runs.
  [[nodiscard]] bool topicsLoading() const { return m_topicsLoad.loading() || m_topicWork.busy(); }
  [[nodiscard]] const QString& topicsFailureText() const { return m_topicsLoad.failureText(); }
  [[nodiscard]] bool topicsMissing() const { return m_topicsLoad.missing(); }
  [[nodiscard]] bool notesLoading() const { return m_notesLoad.loading(); }
  [[nodiscard]] const QString& notesFailureText() const { return m_notesLoad.failureText(); }
  [[nodiscard]] bool notesMissing() const { return m_notesLoad.missing(); }
  [[nodiscard]] bool examsLoading() const { return m_examsLoad.loading(); }
  [[nodiscard]] const QString& examsFailureText() const { return m_examsLoad.failureText(); }
  [[nodiscard]] bool examsMissing() const { return m_examsLoad.missing(); }
  [[nodiscard]] bool todayLoading() const { return m_todayLoad.loading(); }
  [[nodiscard]] const QString& todayFailureText() const { return m_todayLoad.failureText(); }
  /// Any load, the deletion or the read mark runs.
  [[nodiscard]] bool busy() const override;
  [[nodiscard]] RecordListModelBase* records() const override { return m_courses; }
  [[nodiscard]] RecordForm* form() const { return m_form; }
  [[nodiscard]] MyFormValidator* validator() const { return m_form->validator(); }
  [[nodiscard]] TextFieldController* nameController() const { return m_nameController; }
  [[nodiscard]] TextFieldController* startDateController() const { return m_startDateController; }
  [[nodiscard]] TextFieldController* endDateController() const { return m_endDateController; }
  [[nodiscard]] const QVariantList& durations() const { return m_durations; }
  [[nodiscard]] const QString& selectedDuration() const { return m_selectedDuration; }

  Q_INVOKABLE void fetchCourses() { reload(); }
  [[nodiscard]] QCoro::Task<> fetchCoursesAsync();
  Q_INVOKABLE void fetchCourseTopics(qint64 courseId);
  [[nodiscard]] QCoro::Task<> fetchCourseTopicsAsync(qint64 courseId);
  Q_INVOKABLE void fetchTopicNotes(qint64 topicId);
  [[nodiscard]] QCoro::Task<> fetchTopicNotesAsync(qint64 topicId);
  Q_INVOKABLE void fetchTopicExams(qint64 topicId);
  [[nodiscard]] QCoro::Task<> fetchTopicExamsAsync(qint64 topicId);
  Q_INVOKABLE void fetchTodaysNotesExam();
  [[nodiscard]] QCoro::Task<> fetchTodaysNotesExamAsync();

  /// The create button: empty texts, no duration, no messages, and the
  /// durations' labels in the current language.
  void prepareCreate() override;
  /// A date picked for the start (then the end follows the duration) or the end.
  Q_INVOKABLE void pickStartDate(const QString& date);
  Q_INVOKABLE void pickEndDate(const QString& date);
  /// A duration chosen by its key ("one_month"); the end date follows it.
  Q_INVOKABLE void chooseDuration(const QString& key);
  /// Sets the end date to the start date plus the chosen duration, when both
  /// are given and the start is a date.
  void updateEndDateFromDuration();
  /// The days of a duration key; 0 for an unknown one.
  [[nodiscard]] static int durationDays(const QString& key);
  /// The start date plus the days, in calendar days; "" when the start is no date.
  [[nodiscard]] static QString endDateFor(const QString& startDate, int days);

  /// Validates and creates the course (see RecordForm::save); the courses are
  /// reloaded before the dialog closes.
  [[nodiscard]] QCoro::Task<bool> submitAsync() override;

  /// Asks first, then deletes the course and reloads the courses.
  [[nodiscard]] QCoro::Task<bool> deleteRecordAsync(QString id) override;

  /// A topic row's delete action: asks first, then deletes the topic and
  /// reloads the topics of the course last loaded.
  Q_INVOKABLE void deleteCourseTopic(qint64 topicId);
  [[nodiscard]] QCoro::Task<bool> deleteCourseTopicAsync(qint64 topicId);

  /// Marks the note read, reloads the topic's notes and opens the note's exam.
  void markTopicNoteAsRead(int topicId, int noteId) override;
  [[nodiscard]] QCoro::Task<> markTopicNoteAsReadAsync(qint64 topicId, qint64 noteId);

  /// A note row's view action (topic notes or today's notes): a note that
  /// cannot be read yet is refused; another opens in the text dialog, with the
  /// read mark while it is unread.
  Q_INVOKABLE void viewTopicNote(int row);
  Q_INVOKABLE void viewTodayNote(int row);
  /// An exam row's open action: a locked exam is refused; an open one opens
  /// the exam page on its exam.
  Q_INVOKABLE void openTopicExam(int row);
  Q_INVOKABLE void openTodayExam(int row);

  /// The routes out of the course pages, names percent-encoded as query values.
  Q_INVOKABLE static QString topicsRoute(qint64 courseId, const QString& courseName);
  Q_INVOKABLE static QString topicNotesRoute(qint64 topicId, const QString& topicName);
  Q_INVOKABLE static QString topicExamsRoute(qint64 topicId, const QString& topicName);
  [[nodiscard]] static QString examRoute(qint64 examId);

 protected:
  QCoro::Task<> loadList() override { return fetchCoursesAsync(); }

 private:
  void viewNote(const TopicNote& note);
  void openExam(const TopicExam& exam);

  CourseListModel* m_courses;
  TopicListModel* m_topics;
  TopicNoteListModel* m_topicNotes;
  TopicExamListModel* m_topicExams;
  TopicNoteListModel* m_todayNotes;
  TopicExamListModel* m_todayExams;
  RecordForm* m_form;
  TextFieldController* m_nameController;
  TextFieldController* m_startDateController;
  TextFieldController* m_endDateController;
  QVariantList m_durations;
  QString m_selectedDuration;
  SideLoad m_topicsLoad;
  /// The course whose topics were asked for last: the list a topic's deletion reloads.
  qint64 m_topicsCourse = 0;
  BusyCounter m_topicWork;
  SideLoad m_notesLoad;
  SideLoad m_examsLoad;
  SideLoad m_todayLoad;
};
