#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/kit/record_form.h"
#include "controller/kit/record_list_model.h"
#include "controller/reactive_controller.h"
#include "helpers/forms/my_form_validator.h"
#include "helpers/forms/text_field_controller.h"
#include "model/exam.h"

#include <QCoroTask>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

/// The exam list's rows: the records' fields plus "title" ("subject - topic")
/// and "stageText" (the stage type, else the education level, a blank and the
/// stage number).
class ExamListModel : public RecordListModel<Exam> {
 public:
  explicit ExamListModel(QObject* parent = nullptr);
};

/// The questions of the exam being taken, one row each: the question's fields
/// and "answer", the answer given at its position ("" for none). A new answer
/// changes that row's "answer" alone.
class ExamQuestionRows : public RecordListModel<ExamQuestion> {
 public:
  ExamQuestionRows(const QStringList* answers, QObject* parent);
  /// The answer at a position changed.
  void answerChanged(int row);

 private:
  int m_answerRole = -1;
};

/// The state of the exam page and of its generation dialog: the exam list, the
/// generation form's choices and values, the exam being taken (questions,
/// answers by position, the pager's position) and the attempt shown. It
/// reports every outcome itself: titled snack bars at the top ("Error",
/// "Success"), plain ones for the choices' load and the deletion.
class ExamController : public ReactiveController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(RecordListModelBase* exams READ examRows CONSTANT)
  /// True while any of the controller's requests runs.
  Q_PROPERTY(bool loading READ loading NOTIFY updated)
  /// The newest load of the exam list failed: its message, as in the snack
  /// bar; empty otherwise.
  Q_PROPERTY(QString examsFailureText READ examsFailureText NOTIFY updated)
  /// True while a submission runs (its button takes no taps meanwhile).
  Q_PROPERTY(bool submitting READ submitting NOTIFY updated)
  /// The submission's save: its busy state and why the last one failed.
  Q_PROPERTY(RecordForm* submission READ submission CONSTANT)
  /// True while a generation runs (its button takes no taps meanwhile).
  Q_PROPERTY(bool generating READ generating NOTIFY updated)

  /// The exam being taken: its id (0 for none) and its questions, a row each
  /// (see ExamQuestionRows): the pager's pages read their answers there.
  Q_PROPERTY(qint64 questionsExamId READ questionsExamId NOTIFY updated)
  Q_PROPERTY(RecordListModelBase* questions READ questionRows CONSTANT)
  Q_PROPERTY(int currentQuestionIndex READ currentQuestionIndex NOTIFY updated)

  /// The attempt the result dialog shows: {score, total, answers: [{question,
  /// userAnswer, isCorrect, correctAnswer}]}; empty when there is none.
  Q_PROPERTY(QVariantMap examResult READ examResultMap NOTIFY updated)
  Q_PROPERTY(bool hasExamResult READ hasExamResult NOTIFY updated)
  /// The attempts of the last attempts load: {title fields score, total,
  /// submittedText} in the gateway's order.
  Q_PROPERTY(QVariantList attempts READ attemptList NOTIFY updated)

  /// The generation form.
  Q_PROPERTY(MyFormValidator* validator READ validator CONSTANT)
  Q_PROPERTY(bool hasMetaData READ hasMetaData NOTIFY updated)
  /// True while the form's choices load.
  Q_PROPERTY(bool metaDataLoading READ metaDataLoading NOTIFY updated)
  /// The newest load of the form's choices failed: its message, as in the
  /// snack bar; empty otherwise.
  Q_PROPERTY(QString metaDataFailureText READ metaDataFailureText NOTIFY updated)
  Q_PROPERTY(QStringList countries READ countries NOTIFY updated)
  Q_PROPERTY(QStringList educationLevels READ educationLevels NOTIFY updated)
  Q_PROPERTY(QStringList stages READ stages NOTIFY updated)
  /// The metadata's question types, each {text, value}: the gateway's
  /// identifier ("multiple_choice") as the value, its words in the current
  /// language as the text.
  Q_PROPERTY(QVariantList questionTypeChoices READ questionTypeChoices NOTIFY updated)
  Q_PROPERTY(QString selectedCountry READ selectedCountry WRITE setSelectedCountry NOTIFY updated)
  Q_PROPERTY(QString selectedEducationLevel READ selectedEducationLevel WRITE setSelectedEducationLevel NOTIFY updated)
  Q_PROPERTY(QString selectedStageType READ selectedStageType WRITE setSelectedStageType NOTIFY updated)
  Q_PROPERTY(QString selectedQuestionType READ selectedQuestionType WRITE setSelectedQuestionType NOTIFY updated)
  Q_PROPERTY(TextFieldController* subjectController READ subjectController CONSTANT)
  Q_PROPERTY(TextFieldController* topicController READ topicController CONSTANT)
  Q_PROPERTY(TextFieldController* stageValueController READ stageValueController CONSTANT)
  Q_PROPERTY(TextFieldController* questionCountController READ questionCountController CONSTANT)

 public:
  Q_INVOKABLE explicit ExamController(QObject* parent = nullptr);

  [[nodiscard]] ExamListModel* exams() const { return m_exams; }
  [[nodiscard]] RecordListModelBase* examRows() const { return m_exams; }
  [[nodiscard]] bool loading() const { return m_loading.busy(); }
  [[nodiscard]] const QString& examsFailureText() const { return m_examsFailureText; }
  [[nodiscard]] bool submitting() const { return m_submission->submitting(); }
  [[nodiscard]] RecordForm* submission() const { return m_submission; }
  [[nodiscard]] bool generating() const { return m_generating.busy(); }
  [[nodiscard]] qint64 questionsExamId() const { return m_questionsExamId; }
  [[nodiscard]] const QList<ExamQuestion>& questions() const { return m_questions; }
  [[nodiscard]] RecordListModelBase* questionRows() const { return m_questionRows; }
  /// The answer given at each position of the questions ("" when none).
  [[nodiscard]] const QStringList& answers() const { return m_answers; }
  [[nodiscard]] int currentQuestionIndex() const { return m_currentQuestionIndex; }
  [[nodiscard]] const std::optional<ExamAttempt>& examResult() const { return m_examResult; }
  [[nodiscard]] QVariantMap examResultMap() const;
  [[nodiscard]] bool hasExamResult() const { return m_examResult.has_value(); }
  [[nodiscard]] const QList<ExamAttempt>& attempts() const { return m_attempts; }
  [[nodiscard]] QVariantList attemptList() const;
  /// When an attempt was submitted, as its card shows it.
  [[nodiscard]] static QString submittedText(const QDateTime& moment);
  [[nodiscard]] MyFormValidator* validator() const { return m_validator; }
  [[nodiscard]] const std::optional<ExamMetaData>& metaData() const { return m_metaData; }
  [[nodiscard]] bool hasMetaData() const { return m_metaData.has_value(); }
  [[nodiscard]] bool metaDataLoading() const { return m_metaDataLoading.busy(); }
  [[nodiscard]] const QString& metaDataFailureText() const { return m_metaDataFailureText; }
  [[nodiscard]] QStringList countries() const { return m_metaData ? m_metaData->countries : QStringList(); }
  [[nodiscard]] QStringList educationLevels() const { return m_metaData ? m_metaData->educationLevels : QStringList(); }
  [[nodiscard]] QStringList stages() const { return m_metaData ? m_metaData->stages : QStringList(); }
  [[nodiscard]] QStringList questionTypes() const { return m_metaData ? m_metaData->questionTypes : QStringList(); }
  [[nodiscard]] QVariantList questionTypeChoices() const;
  [[nodiscard]] const QString& selectedCountry() const { return m_selectedCountry; }
  [[nodiscard]] const QString& selectedEducationLevel() const { return m_selectedEducationLevel; }
  [[nodiscard]] const QString& selectedStageType() const { return m_selectedStageType; }
  [[nodiscard]] const QString& selectedQuestionType() const { return m_selectedQuestionType; }
  void setSelectedCountry(const QString& value);
  void setSelectedEducationLevel(const QString& value);
  void setSelectedStageType(const QString& value);
  void setSelectedQuestionType(const QString& value);
  [[nodiscard]] TextFieldController* subjectController() const { return m_subjectController; }
  [[nodiscard]] TextFieldController* topicController() const { return m_topicController; }
  [[nodiscard]] TextFieldController* stageValueController() const { return m_stageValueController; }
  [[nodiscard]] TextFieldController* questionCountController() const { return m_questionCountController; }

  /// Registers the form's country check and starts loading the choices.
  void onInit() override;

  /// The exam id a route's "s" carries: the number divided by the route id
  /// factor, truncated; 0 (every exam) when absent, not a number or below 1.
  Q_INVOKABLE static qint64 examIdFromRoute(const QString& s);

  Q_INVOKABLE void fetchMetaData();
  [[nodiscard]] QCoro::Task<> fetchMetaDataAsync();
  /// Loads the form's choices when there are none and none are loading (the
  /// generation dialog opened, the page refreshed, Retry after a failure).
  Q_INVOKABLE void ensureMetaData();
  /// Lists every exam (0) or only the one with this id; the newest load wins.
  Q_INVOKABLE void fetchExams(qint64 examId = 0);
  [[nodiscard]] QCoro::Task<> fetchExamsAsync(qint64 examId = 0);

  /// Checks the form (the country), then asks for a new exam; ignored while a
  /// generation runs. generationFinished follows a request, whatever its outcome.
  Q_INVOKABLE void generateExam();
  /// The new exam's id; none when the form failed, a generation ran already,
  /// or the request failed.
  [[nodiscard]] QCoro::Task<std::optional<qint64>> generateExamAsync();

  /// Empties the questions, answers and position, then loads the exam's
  /// questions; questionsLoaded(examId) only when they came.
  Q_INVOKABLE void fetchExamQuestions(qint64 examId);
  [[nodiscard]] QCoro::Task<bool> fetchExamQuestionsAsync(qint64 examId);

  Q_INVOKABLE void setAnswer(int position, const QString& text);
  Q_INVOKABLE void nextQuestion();
  Q_INVOKABLE void previousQuestion();
  /// The bounds of the form's number fields, applied as the
  /// user types: the stage number 1 to 12 (an empty field stays empty), the
  /// question count at most 60.
  Q_INVOKABLE void boundStageValue();
  Q_INVOKABLE void boundQuestionCount();

  /// Sends the answers of the questions held, in their order, through the
  /// kit's save (ignored while a submission runs; the titled snack bars say
  /// how it went). submitted() only after a successful one, once the attempt
  /// is held.
  Q_INVOKABLE void submitExam(qint64 examId);
  [[nodiscard]] QCoro::Task<bool> submitExamAsync(qint64 examId);

  /// Loads the exam's attempts into `attempts` (empty on failure), then
  /// attemptsFinished().
  Q_INVOKABLE void fetchExamAttempts(qint64 examId);
  [[nodiscard]] QCoro::Task<QList<ExamAttempt>> fetchExamAttemptsAsync(qint64 examId);
  /// The result dialog shows this loaded attempt.
  Q_INVOKABLE void showAttempt(int index);

  /// Asks first, then deletes the exam and takes it off the list.
  Q_INVOKABLE void deleteExam(qint64 examId);
  [[nodiscard]] QCoro::Task<> deleteExamAsync(qint64 examId);

 signals:
  void generationFinished();
  void questionsLoaded(qint64 examId);
  void submitted();
  void attemptsFinished();

 private:
  ExamListModel* m_exams;
  QList<ExamQuestion> m_questions;
  QStringList m_answers;
  ExamQuestionRows* m_questionRows;
  qint64 m_questionsExamId = 0;
  int m_currentQuestionIndex = 0;
  std::optional<ExamAttempt> m_examResult;
  QList<ExamAttempt> m_attempts;
  MyFormValidator* m_validator;
  QString m_selectedCountry = QStringLiteral("Kenya");
  QString m_selectedEducationLevel;
  QString m_selectedStageType;
  QString m_selectedQuestionType;
  TextFieldController* m_subjectController;
  TextFieldController* m_topicController;
  TextFieldController* m_stageValueController;
  TextFieldController* m_questionCountController;
  std::optional<ExamMetaData> m_metaData;
  BusyCounter m_metaDataLoading;
  QString m_metaDataFailureText;
  RecordForm* m_submission;
  BusyCounter m_loading;
  BusyCounter m_generating;
  int m_examsTicket = 0;
  QString m_examsFailureText;
  int m_questionsTicket = 0;
};
