/*
 * Runs the exam page: it loads exams, choices, questions and attempts through ExamService
 * coroutines, and holds the state the views read. Public calls start a task with fireAndForget,
 * and the matching Async method awaits the service, checks that the controller still lives, stores
 * the outcome and signals it. Taking an exam ties three lists together by position: the questions,
 * the answers and the question rows, which read the answers through a pointer. Questions must
 * therefore be loaded before answers can be set or submitted. A graded submission and a chosen
 * earlier attempt both end up in the same result, which the result dialog shows.
 */
#include "exam_controller.h"

#include "controller/kit/record_delete.h"
#include "controller/kit/record_notices.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/forms/my_validators.h"
#include "helpers/forms/number_text_rule.h"
#include "helpers/services/exam_service.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/formatters.h"
#include "helpers/widgets/press_guard.h"
#include "route/navigation_service.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>

#include <cmath>
#include <memory>

// Handed to fireAndForget by submitExam alone; the other calls pass no category.
Q_LOGGING_CATEGORY(lcExams, "app.exams")

namespace {

// The validator's key for the country field: onInit registers the field under it and
// setSelectedCountry writes to it, so both must use the same one.
const QString kCountry = QStringLiteral("country");


void showError(const QString& message) { Utils::showTitledSnackBar(translated("error_title"), message, Utils::kErrorColor); }
void showSuccess(const QString& message) {
  Utils::showTitledSnackBar(translated("success_title"), message, Utils::kSuccessColor);
}

/// The generation form's one check: a country is chosen.
class CountryChosen final : public MyFieldValidatorRule {
 public:
  [[nodiscard]] std::optional<QString> validate(const std::optional<QString>& value, bool,
                                                const QVariantMap&) const override {
    // Blanks alone count as no choice. Any other text passes, since the rule does not compare it
    // with the loaded countries.
    if (!value || value->trimmed().isEmpty()) return translated("select_country");
    return std::nullopt;
  }
};

/// A number field's text as sent: the whole number it reads as, in digits
/// (" 12" and "12" alike); an empty field as it stands.
QString examNumberText(const QString& text) {
  const std::optional<qint64> number = Utils::readWholeNumber(text);
  return number ? QString::number(*number) : text;
}

/// Sends the answers and keeps the graded attempt beside the result.
QCoro::Task<Utils::ResultMap> sendSubmission(qint64 examId, QList<std::pair<qint64, QString>> answers,
                                             std::shared_ptr<std::optional<ExamAttempt>> attempt) {
  // The parameters are taken by value, so they live in the coroutine's frame while the request
  // runs, even when the lambda that started it is gone.
  ExamService::SubmittedExam submitted = co_await ExamService::submitExam(examId, std::move(answers));
  *attempt = std::move(submitted.attempt);
  // Only the result map goes back to the form's save; the attempt travels through the shared
  // pointer, from which submitExamAsync's done step takes it.
  co_return submitted.result;
}

}  // namespace

ExamListModel::ExamListModel(QObject* parent) : RecordListModel<Exam>(parent) {
  addRole("title", [](const Exam& exam) { return QVariant(exam.subject + QStringLiteral(" - ") + exam.topic); });
  addRole("stageText", [](const Exam& exam) {
    // Only an absent stage type falls back to the education level; one that is present but empty
    // is used as it is. Type "grade" with value 7 gives "grade 7", and without a value the text
    // ends in the blank.
    const QString type = exam.stageType.value_or(exam.educationLevel.value_or(QString()));
    const QString value = exam.stageValue ? QString::number(*exam.stageValue) : QString();
    return QVariant(type + QLatin1Char(' ') + value);
  });
}

// The rows keep the pointer, not a copy, so they see each change to the controller's answers. The
// pointed-to list must stay the same object: the controller assigns new contents to it and never
// swaps it for another. QStringList::value gives an empty string for a row that has no answer yet.
ExamQuestionRows::ExamQuestionRows(const QStringList* answers, QObject* parent)
    : RecordListModel<ExamQuestion>(parent) {
  addComputedRole("answer", [answers](int row) { return QVariant(answers->value(row)); });
  // Looked up once, after the role has been added, so that answerChanged can name it.
  m_answerRole = roleOf("answer");
}

// Announces one row and one role, so views need not read the question's other fields again while
// the user types. The pointed-to list must already hold the new answer, because views may read it
// back during the signal.
void ExamQuestionRows::answerChanged(int row) {
  if (row >= 0 && row < count()) emit dataChanged(index(row), index(row), {m_answerRole});
}

ExamController::ExamController(QObject* parent)
    : ReactiveController(parent),
      m_exams(new ExamListModel(this)),
      m_questionRows(new ExamQuestionRows(&m_answers, this)),
      m_validator(new MyFormValidator(this)),
      m_subjectController(new TextFieldController(this)),
      m_topicController(new TextFieldController(this)),
      m_stageValueController(new TextFieldController(this)),
      m_questionCountController(new TextFieldController(this)),
      m_submission(new RecordForm(this, Notices::Titled)) {
  // The answers are no fields of the form: it has nothing to check.
  m_submission->validator()->setFormKey(m_submission);
  // The number fields keep their bounds as the user types.
  connect(m_stageValueController, &TextFieldController::textChanged, this, &ExamController::boundStageValue);
  connect(m_questionCountController, &TextFieldController::textChanged, this, &ExamController::boundQuestionCount);
}

void ExamController::onInit() {
  // The base class's initialisation comes first, before the fields are registered and the first
  // load starts.
  ReactiveController::onInit();
  MyFormFieldOptions country;
  country.labelKey = QStringLiteral("country");
  country.validators = {std::make_shared<CountryChosen>()};
  m_validator->addField(kCountry, country);
  // The preselected country is given to the validator too, so a form the user has not touched
  // passes the country check.
  m_validator->setValue(kCountry, m_selectedCountry);
  // The other fields hold their texts; the two numbers, when given, are
  // whole numbers as the user's language writes them ("12,5" is refused
  // under its field, as typed, rather than read as another number).
  const std::pair<const char*, TextFieldController*> texts[] = {{"subject", m_subjectController},
                                                                {"topic", m_topicController},
                                                                {"stage_value", m_stageValueController},
                                                                {"question_count", m_questionCountController}};
  // Subject and topic get no validators, so only the country and the two numbers can make
  // validateForm refuse.
  for (const auto& [name, controller] : texts) {
    MyFormFieldOptions field;
    field.controller = controller;
    if (controller == m_stageValueController || controller == m_questionCountController) {
      field.validators = {std::make_shared<NumberTextRule>(true)};
    }
    m_validator->addField(QString::fromLatin1(name), field);
  }
  fetchMetaData();
}

qint64 ExamController::examIdFromRoute(const QString& s) {
  bool ok = false;
  const qint64 number = s.trimmed().toLongLong(&ok);
  if (!ok) return 0;
  // The division is done in floating point and cut toward zero: a quotient of 7.9 gives 7, while
  // 0.9 gives 0 and so falls under the "every exam" case below.
  const auto id = static_cast<qint64>(std::trunc(static_cast<double>(number) / NavigationService::routeIdFactor()));
  return id < 1 ? 0 : id;
}

// ---- reading ---------------------------------------------------------------

QVariantMap ExamController::examResultMap() const {
  // An empty map stands for no result, so a view must check hasExamResult before it reads the
  // score.
  if (!m_examResult) return {};
  QVariantList answers;
  for (const ExamAnswer& a : m_examResult->answers) {
    answers.append(QVariantMap{{QStringLiteral("question"), a.question.question},
                               {QStringLiteral("userAnswer"), a.userAnswer},
                               {QStringLiteral("isCorrect"), a.isCorrect},
                               {QStringLiteral("correctAnswer"), a.question.correctAnswer}});
  }
  return {{QStringLiteral("score"), m_examResult->score},
          {QStringLiteral("total"), m_examResult->total},
          {QStringLiteral("answers"), answers}};
}

// "05 Mar 2024, 2:07 PM"; in the other languages their own month names and
// clock ("05 mars 2024, 14:07").
QString ExamController::submittedText(const QDateTime& moment) {
  const QString code = Language::getLanguage().code();
  // The C locale gives English month names and AM/PM whatever the system's own locale is.
  if (code == QLatin1String("en")) return QLocale::c().toString(moment, QStringLiteral("dd MMM yyyy, h:mm AP"));
  return QLocale(code).toString(moment.date(), QStringLiteral("dd MMM yyyy")) + QStringLiteral(", ") +
         Utils::getTimeStringFromDateTime(moment, code);
}

QVariantList ExamController::attemptList() const {
  QVariantList out;
  for (const ExamAttempt& attempt : m_attempts) {
    // submittedText formats the moment as it gets it, so the change to the user's time zone has to
    // happen here.
    out.append(QVariantMap{
        {QStringLiteral("score"), attempt.score},
        {QStringLiteral("total"), attempt.total},
        {QStringLiteral("submittedText"), submittedText(attempt.submittedAt.toLocalTime())}});
  }
  return out;
}

// The country is held twice, here and in the validator, and both must change together:
// validateForm checks the validator's value, while generateExamAsync sends the member. An equal
// value returns early, so a two-way binding does not circle.
void ExamController::setSelectedCountry(const QString& value) {
  if (value == m_selectedCountry) return;
  m_selectedCountry = value;
  m_validator->setValue(kCountry, value);
  update();
}

void ExamController::setSelectedEducationLevel(const QString& value) {
  if (value == m_selectedEducationLevel) return;
  m_selectedEducationLevel = value;
  update();
}

void ExamController::setSelectedStageType(const QString& value) {
  if (value == m_selectedStageType) return;
  m_selectedStageType = value;
  update();
}

// The identifier serves as the translation key and also as the fallback, so a type without a
// translation still shows as its identifier.
QVariantList ExamController::questionTypeChoices() const {
  QVariantList choices;
  for (const QString& type : questionTypes()) {
    choices.append(QVariantMap{{QStringLiteral("text"), Translator::translateOr(type, type)}, {QStringLiteral("value"), type}});
  }
  return choices;
}

void ExamController::setSelectedQuestionType(const QString& value) {
  if (value == m_selectedQuestionType) return;
  m_selectedQuestionType = value;
  update();
}

// ---- loads -----------------------------------------------------------------

void ExamController::fetchMetaData() { fireAndForget(fetchMetaDataAsync()); }

QCoro::Task<> ExamController::fetchMetaDataAsync() {
  // The controller may be destroyed while the request runs; the guard then turns null, and no
  // member may be touched after the await.
  QPointer<ExamController> guard(this);
  BusyScope busy(this, m_loading);
  BusyScope loadingChoices(this, m_metaDataLoading);
  try {
    ExamMetaData meta = co_await ExamService::fetchExamMetaData();
    if (!guard) co_return;
    m_metaData = std::move(meta);
    m_metaDataFailureText.clear();
  } catch (const std::exception& error) {
    if (!guard) co_return;
    // Choices loaded earlier stay in place after a failure; only the message changes, and the next
    // successful load clears it.
    m_metaDataFailureText = FailureWords(translated("failed_to_fetch_metadata")).text(error);
    Utils::showSnackBar(m_metaDataFailureText);
  }
}

void ExamController::ensureMetaData() {
  // A failed load leaves the metadata unset, so the next call tries again; after a success further
  // calls do nothing.
  if (m_metaData || m_metaDataLoading.busy()) return;
  fetchMetaData();
}

void ExamController::fetchExams(qint64 examId) { fireAndForget(fetchExamsAsync(examId)); }

QCoro::Task<> ExamController::fetchExamsAsync(qint64 examId) {
  QPointer<ExamController> guard(this);
  // Each load takes the next number before it waits. If load 1 answers after load 2 has started,
  // it finds 1 against 2 and leaves quietly, whether it succeeded or failed.
  const int ticket = ++m_examsTicket;
  BusyScope busy(this, m_loading);
  try {
    QList<Exam> exams = co_await ExamService::fetchExams(examId);
    // A load that a newer one has replaced changes nothing, nor says anything.
    if (!guard || ticket != m_examsTicket) co_return;
    m_examsFailureText.clear();
    m_exams->setRecords(std::move(exams));
  } catch (const std::exception& error) {
    if (!guard || ticket != m_examsTicket) co_return;
    m_examsFailureText = exceptionText(error);
    showError(m_examsFailureText);
  }
}

// ---- generation ------------------------------------------------------------

void ExamController::boundStageValue() {
  // An empty or unreadable text counts as 1 and is left alone for the validator to judge. "0"
  // becomes "1" and "15" becomes "12". If setText raises textChanged, this runs again with a value
  // inside the bounds and stops there.
  const qint64 read = Utils::readWholeNumber(m_stageValueController->text()).value_or(1);
  if (read < 1) m_stageValueController->setText(QStringLiteral("1"));
  else if (read > 12) m_stageValueController->setText(QStringLiteral("12"));
}

void ExamController::boundQuestionCount() {
  // The fallback of 10 only has to lie within the bound, so that unreadable text is left as typed;
  // "75" becomes "60".
  if (Utils::readWholeNumber(m_questionCountController->text()).value_or(10) > 60) {
    m_questionCountController->setText(QStringLiteral("60"));
  }
}

void ExamController::generateExam() { fireAndForget(generateExamAsync()); }

QCoro::Task<std::optional<qint64>> ExamController::generateExamAsync() {
  // A second call during a generation ends here without a message and without generationFinished.
  if (m_generating.busy()) co_return std::nullopt;
  QPointer<ExamController> guard(this);
  // The check comes before the busy scopes, so a refused form never shows as generating and emits
  // no generationFinished.
  if (!m_validator->validateForm()) {
    showError(translated("fill_required_fi"));
    co_return std::nullopt;
  }
  BusyScope generating(this, m_generating);
  BusyScope busy(this, m_loading);
  // The texts are read once, before the wait, so typing during the request does not alter what is
  // sent.
  const ExamService::OrderedTexts fields{
      {QStringLiteral("subject"), m_subjectController->text()},
      {QStringLiteral("topic"), m_topicController->text()},
      {QStringLiteral("education_level"), m_selectedEducationLevel},
      {QStringLiteral("country"), m_selectedCountry},
      {QStringLiteral("question_count"), examNumberText(m_questionCountController->text())},
      {QStringLiteral("question_type"), m_selectedQuestionType},
      {QStringLiteral("stage_type"), m_selectedStageType},
      {QStringLiteral("stage_value"), examNumberText(m_stageValueController->text())},
  };
  std::optional<qint64> id;
  try {
    ExamService::GeneratedExam generated = co_await ExamService::generateExam(fields);
    if (!guard) co_return std::nullopt;
    if (generated.exam) {
      // The id is read before the exam is moved into the list below.
      id = generated.exam->id;
      QList<Exam> exams = m_exams->records();
      exams.prepend(std::move(*generated.exam));
      m_exams->setRecords(std::move(exams));
      showSuccess(translated("exam_generated_successfully"));
    } else {
      // The service can answer without an exam and without throwing; the refusal's own text is
      // then shown and the id stays empty.
      showError(refusalText(generated.result.error));
    }
  } catch (const std::exception& error) {
    if (!guard) co_return std::nullopt;
    showError(exceptionText(error));
  }
  // Reached after success, refusal and exception alike, but not when the controller is gone. The
  // busy scopes end only after this line, so a directly connected handler that calls generateExam
  // at once is ignored.
  emit generationFinished();
  co_return id;
}

// ---- taking an exam --------------------------------------------------------

void ExamController::fetchExamQuestions(qint64 examId) { fireAndForget(fetchExamQuestionsAsync(examId)); }

QCoro::Task<bool> ExamController::fetchExamQuestionsAsync(qint64 examId) {
  QPointer<ExamController> guard(this);
  // Taken before the lists are emptied, so an older load still under way cannot fill them again
  // with another exam's questions.
  const int ticket = ++m_questionsTicket;
  // Nothing of the exam taken before stays to be answered or submitted.
  m_questions.clear();
  m_answers.clear();
  m_questionRows->setRecords({});
  // Stays 0 until the questions have come, and so also after a failed load.
  m_questionsExamId = 0;
  m_currentQuestionIndex = 0;
  BusyScope busy(this, m_loading);
  try {
    QList<ExamQuestion> questions = co_await ExamService::fetchExamQuestions(examId);
    if (!guard || ticket != m_questionsTicket) co_return false;
    // One empty answer per question keeps positions aligned. It is set before the rows get their
    // records, because the rows read their answers from this list.
    m_answers = QStringList(questions.size(), QString());
    m_questions = std::move(questions);
    m_questionRows->setRecords(m_questions);
    m_questionsExamId = examId;
    m_currentQuestionIndex = 0;
    update();
    emit questionsLoaded(examId);
    co_return true;
  } catch (const std::exception& error) {
    if (!guard || ticket != m_questionsTicket) co_return false;
    showError(exceptionText(error));
  }
  co_return false;
}

void ExamController::setAnswer(int position, const QString& text) {
  // An unchanged text returns early, so writing the same answer again signals nothing. With no
  // questions loaded the list is empty and every position is refused.
  if (position < 0 || position >= m_answers.size() || m_answers.at(position) == text) return;
  m_answers[position] = text;
  m_questionRows->answerChanged(position);
  update();
}

void ExamController::nextQuestion() {
  // The size is signed, so an empty list gives -1 and index 0 already stops here. With 5 questions
  // the last index is 4.
  if (m_currentQuestionIndex >= m_questions.size() - 1) return;
  ++m_currentQuestionIndex;
  PressGuard::stepped();
  update();
}

void ExamController::previousQuestion() {
  if (m_currentQuestionIndex <= 0) return;
  --m_currentQuestionIndex;
  PressGuard::stepped();
  update();
}

void ExamController::submitExam(qint64 examId) { fireAndForget(submitExamAsync(examId), &lcExams); }

QCoro::Task<bool> ExamController::submitExamAsync(qint64 examId) {
  if (m_submission->submitting()) co_return false;
  QList<std::pair<qint64, QString>> answers;
  answers.reserve(m_questions.size());
  // Answers go out as pairs of question id and text, in question order; an unanswered question is
  // sent with an empty text rather than left out.
  for (qsizetype i = 0; i < m_questions.size(); ++i) answers.append({m_questions.at(i).id, m_answers.value(i)});
  // Shared by the two steps below, since done receives only the result map and not the graded
  // attempt.
  auto attempt = std::make_shared<std::optional<ExamAttempt>>();
  RecordSave save;
  // The id and the answers are captured by value, so what is sent does not depend on the lists,
  // which fetchExamQuestions may empty meanwhile.
  save.send = [examId, answers, attempt] { return sendSubmission(examId, answers, attempt); };
  save.successText = translated("exam_submitted_successfully");
  save.done = [this, attempt](const Utils::ResultMap&) {
    // The attempt is stored before submitted() goes out, so a handler can open the result straight
    // away.
    m_examResult = std::move(*attempt);
    update();
    emit submitted();
  };
  // The exam list waits behind the dialog, as for every request of the page.
  BusyScope busy(this, m_loading);
  co_return co_await m_submission->save(std::move(save));
}

// ---- attempts and deletion -------------------------------------------------

void ExamController::fetchExamAttempts(qint64 examId) {
  // The lambda captures nothing and gets its values as parameters, because captures would die with
  // the lambda while the coroutine still waits; parameters are kept in its frame.
  fireAndForget([](QPointer<ExamController> self, qint64 id) -> QCoro::Task<> {
    QList<ExamAttempt> attempts = co_await self->fetchExamAttemptsAsync(id);
    if (!self) co_return;
    // A failed load returns an empty list, so the earlier attempts are replaced even then, and
    // attemptsFinished still follows.
    self->m_attempts = std::move(attempts);
    self->update();
    emit self->attemptsFinished();
  }(this, examId));
}

QCoro::Task<QList<ExamAttempt>> ExamController::fetchExamAttemptsAsync(qint64 examId) {
  QPointer<ExamController> guard(this);
  BusyScope busy(this, m_loading);
  try {
    QList<ExamAttempt> attempts = co_await ExamService::fetchExamAttempts(examId);
    co_return attempts;
  } catch (const std::exception& error) {
    // The error is shown only while the controller lives; the caller gets an empty list either
    // way.
    if (guard) showError(exceptionText(error));
  }
  co_return {};
}

void ExamController::showAttempt(int index) {
  if (index < 0 || index >= m_attempts.size()) return;
  // Copies the attempt into the place a submission's result uses, so the later of the two is what
  // the dialog shows. An index outside the loaded attempts leaves the current result as it was.
  m_examResult = m_attempts.at(index);
  update();
}

void ExamController::deleteExam(qint64 examId) { fireAndForget(deleteExamAsync(examId)); }

QCoro::Task<> ExamController::deleteExamAsync(qint64 examId) {
  RecordDelete deletion;
  deletion.question = translated("are_you_sure_you_want_to_delete_this_exam");
  // A callable rather than a started request, so nothing is sent until deleteRecord calls it.
  deletion.send = [examId] { return ExamService::deleteExam(examId); };
  deletion.successText = translated("exam_deleted_successfully");
  deletion.failure = translated("failed_to_delete_exam");
  deletion.remove = [this, examId] {
    // Matches by id and not by row, since the list may have been reloaded or gained a new first
    // exam in the meantime.
    m_exams->removeWhere([examId](const Exam& exam) { return exam.id == examId; });
  };
  co_await RecordKit::deleteRecord(this, m_loading, std::move(deletion));
}
