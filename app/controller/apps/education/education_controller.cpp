/*
 * Holds the state of the study tools' form, checks it and sends it as one request. The category
 * key steers the rest: inputsFor() maps it to the inputs on show, picksImage() to the kind of
 * file, and refusal() to the checks that apply. submit() starts submitAsync(), which stops at the
 * first refused check or else copies the form into a request, awaits the service, shows the answer
 * and reloads the history. Both coroutines hold a QPointer to the controller and test it after
 * their await, because the controller may be destroyed while they wait.
 */
#include "education_controller.h"

#include "controller/apps/predictions/model_prediction_controller.h"
#include "controller/controller_registry.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/files/file_picker.h"
#include "helpers/services/education_service.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/formatters.h"

#include <QHash>
#include <QJsonObject>
#include <QVariantMap>

#include <algorithm>
#include <limits>

namespace {

// Builds the options afresh on each call, so the texts follow the language in force at that
// moment. The text is the translation of the key; the table's English label does not reach the
// choices.
QVariantList educationChoicesOf(const EducationController::OptionTable& table) {
  QVariantList choices;
  for (const auto& [key, label] : table) {
    Q_UNUSED(label)
    choices.append(QVariantMap{{QStringLiteral("text"), Translator::translate(key)}, {QStringLiteral("value"), key}});
  }
  return choices;
}

/// A typed whole number (in the user's language), or the fallback when the
/// text is none.
int educationWholeNumber(const QString& text, int fallback) {
  // The reader works in 64 bits, so a text can be a whole number and still not fit an int.
  // "3000000000" is read as a value but lies above 2147483647, so it gives the fallback instead of
  // being cut down by the cast.
  const std::optional<qint64> value = Utils::readWholeNumber(text);
  return value && *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max() ? int(*value)
                                                                                                         : fallback;
}

bool educationIsOneOf(const QString& value, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (value == QLatin1String(key)) return true;
  }
  return false;
}

}  // namespace

EducationController::EducationController(QObject* parent) : ReactiveController(parent) {}

void EducationController::onInit() {
  ReactiveController::onInit();
  m_predictionController = ControllerRegistry::instance()->put<ModelPredictionController>();
}

// ---- the option tables ----------------------------------------------------------

const EducationController::OptionTable& EducationController::categories() {
  // The order here is the order of the drop-down. The keys are repeated as literals in
  // inputsFor(), picksImage() and refusal(), so a new or renamed kind has to be carried through to
  // those as well.
  static const OptionTable table{{"revision_questions", "Revision Questions"},
                                 {"document_summarizer", "Document Summarizer"},
                                 {"notes", "Notes"},
                                 {"general_question", "General Question"},
                                 {"document_question", "Document Question"},
                                 {"revision_questions_from_document", "Revision Questions from Document"},
                                 {"image_to_notes", "Convert Image to notes"},
                                 {"answer_questions_from_image", "Answer questions from image"}};
  return table;
}

const EducationController::OptionTable& EducationController::questionTypes() {
  // refusal() accepts a question type only if its key is in this table, so removing an entry also
  // makes requests of that type for "revision_questions" refused.
  static const OptionTable table{{"mcq", "Multiple Choice"},     {"short_answer", "Short Answer"},
                                 {"long_answer", "Long Answer"}, {"true_false", "True / False"},
                                 {"fill_in_the_blanks", "Fill in the Blanks"}, {"calculation", "Calculation"},
                                 {"mixed", "Mixed"},             {"list", "List"}};
  return table;
}

const EducationController::OptionTable& EducationController::educationLevels() {
  static const OptionTable table{{"university", "University"},       {"college", "College"},
                                 {"high_school", "High School"},     {"middle_school", "Middle School"},
                                 {"primary_school", "Primary School"}, {"general", "General"}};
  return table;
}

const EducationController::OptionTable& EducationController::summaryTypes() {
  static const OptionTable table{{"bullet", "Bullet Summary"}, {"paragraph", "Paragraph Summary"}};
  return table;
}

const EducationController::OptionTable& EducationController::answersProvidedOptions() {
  static const OptionTable table{{"yes", "Yes"}, {"no", "No"}};
  return table;
}

const EducationController::OptionTable& EducationController::difficultyLevels() {
  static const OptionTable table{{"easy", "Easy"}, {"medium", "Medium"}, {"hard", "Hard"}};
  return table;
}

QVariantList EducationController::categoryChoices() const { return educationChoicesOf(categories()); }
QVariantList EducationController::questionTypeChoices() const { return educationChoicesOf(questionTypes()); }
QVariantList EducationController::educationLevelChoices() const { return educationChoicesOf(educationLevels()); }
QVariantList EducationController::summaryTypeChoices() const { return educationChoicesOf(summaryTypes()); }
QVariantList EducationController::answersProvidedChoices() const { return educationChoicesOf(answersProvidedOptions()); }
QVariantList EducationController::difficultyLevelChoices() const { return educationChoicesOf(difficultyLevels()); }

// ---- the form -------------------------------------------------------------------

QStringList EducationController::inputsFor(const QString& category) {
  // Each list is in display order. A key without an entry, the empty one included, gives an empty
  // list through value(), so a kind added to categories() alone would show no inputs.
  static const QHash<QString, QStringList> inputs{
      {"notes", {"topic", "paragraphs", "level"}},
      {"revision_questions", {"topic", "questions", "level", "questionType", "answersProvided", "difficulty"}},
      {"revision_questions_from_document", {"questions", "level", "questionType", "answersProvided", "file"}},
      {"document_summarizer", {"paragraphs", "summaryType", "file"}},
      {"document_question", {"file", "question"}},
      {"general_question", {"question"}},
      {"image_to_notes", {"file"}},
      {"answer_questions_from_image", {"file"}}};
  return inputs.value(category);
}

bool EducationController::picksImage() const {
  return educationIsOneOf(selectedCategory(), {"image_to_notes", "answer_questions_from_image"});
}

void EducationController::setSelectedCategory(const QString& category) {
  // An empty key is stored as no value, so "nothing chosen" has one form; selectedCategory() turns
  // it back into "" for its readers.
  m_selectedCategory = category.isEmpty() ? std::nullopt : std::optional<QString>(category);
  update();
}

void EducationController::setParagraphsText(const QString& text) {
  // A text that is no whole number resets the count to the member's initial value: "12" gives 12,
  // "abc" gives 1, whatever was there before.
  m_noOfParagraphs = educationWholeNumber(text, 1);
  update();
}

void EducationController::setQuestionCountText(const QString& text) {
  // Works like the paragraph count, with this member's own initial value of 5 as the fallback.
  m_noOfQuestions = educationWholeNumber(text, 5);
  update();
}

// The order of the checks decides which message the user sees when several inputs are missing. A
// "document_question" with neither file nor question is refused with "please_upload_document"; the
// missing question is named only once a file is there. The function is static and works on its
// arguments alone, so it can be called without a controller.
std::optional<QString> EducationController::refusal(const QString& category, bool hasFile, const QString& question,
                                                    const QString& summaryType, const QString& topic,
                                                    const QString& level, const QString& difficultyLevel,
                                                    const QString& questionType) {
  if (category.isEmpty()) return QStringLiteral("please_select_category");
  if (educationIsOneOf(category, {"document_summarizer", "document_question", "revision_questions_from_document"}) &&
      !hasFile) {
    return QStringLiteral("please_upload_document");
  }
  if (educationIsOneOf(category, {"general_question", "document_question"}) && question.isEmpty()) {
    return QStringLiteral("please_provide_question");
  }
  if (category == QLatin1String("document_summarizer") && summaryType.isEmpty()) {
    return QStringLiteral("please_provide_summary_type");
  }
  // These two kinds share the topic and level checks; "revision_questions" then goes on to its
  // difficulty and question type, while "notes" is done after them.
  const bool topical = educationIsOneOf(category, {"notes", "revision_questions"});
  if (topical && topic.isEmpty()) return QStringLiteral("please_provide_topic");
  if (topical && level.isEmpty()) return QStringLiteral("please_provide_level");
  if (category == QLatin1String("revision_questions")) {
    if (difficultyLevel.isEmpty()) return QStringLiteral("please_provide_difficulty_level");
    // An empty question type is refused here too, because no key in the table is empty. Both
    // iterators come from the same static table, so they form a valid range.
    const bool known = std::any_of(questionTypes().cbegin(), questionTypes().cend(),
                                   [&questionType](const auto& option) { return option.first == questionType; });
    if (!known) return QStringLiteral("invalid_question_type");
  }
  return std::nullopt;
}

// ---- sending --------------------------------------------------------------------

void EducationController::submit() {
  // One request at a time.
  if (m_loading.busy()) return;
  // A QCoro task starts running at once, so the form check and the BusyScope are reached before
  // control returns here. A second submit() during the request therefore finds the counter busy.
  fireAndForget(submitAsync());
}

QCoro::Task<> EducationController::submitAsync() {
  QPointer<EducationController> guard(this);
  // The check comes before the BusyScope, so a refused form does not turn the loading state on.
  const std::optional<QString> refused =
      refusal(selectedCategory(), m_selectedFile.has_value(), m_question, m_summaryType, m_topic, m_level,
              m_difficultyLevel, m_questionType);
  if (refused) {
    Utils::showSnackBar(Translator::translate(*refused));
    co_return;
  }

  // The scope lives in the coroutine's frame, so the early success return, a refused result and a
  // thrown error all end it.
  BusyScope busy(this, m_loading);
  // Empty texts become absent values, so the request can tell "not filled in" from a given text.
  const auto given = [](const QString& text) { return text.isEmpty() ? std::nullopt : std::optional<QString>(text); };
  EducationService::EducationRequest request;
  // The optional holds a value here, because refusal() has already returned a key for an empty
  // category.
  request.category = *m_selectedCategory;
  request.topic = given(m_topic);
  request.level = given(m_level);
  request.question = given(m_question);
  // The two counts have defaults, so they go with the request for every kind, also one whose form
  // does not show them.
  request.noOfParagraphs = m_noOfParagraphs;
  request.summaryType = given(m_summaryType);
  request.questionType = given(m_questionType);
  request.difficultyLevel = given(m_difficultyLevel);
  request.noOfQuestions = m_noOfQuestions;
  request.answersProvided = m_answersProvided;
  // Copied rather than moved: the form keeps its file and can be sent again as it stands.
  request.file = m_selectedFile;

  // Collects the message of both failure paths, a refused result and an exception, so that the
  // guard test and the snack bar below serve the two.
  QString failure;
  try {
    const Utils::ResultMap result = co_await EducationService::submitEducationData(std::move(request));
    if (!guard) co_return;
    if (result.success) {
      const QVariant output = result.extraFields.value(QStringLiteral("output_text"));
      // An answer without a non-empty text under "output_text" opens no dialog, but the reload and
      // the green snack bar still follow.
      if (output.typeId() == QMetaType::QString && !output.toString().isEmpty()) {
        Utils::showTextDialog(translated("prediction"), output.toString());
      }
      // The QPointer is null before onInit() and after the history's controller is gone; the
      // reload is then left out.
      if (m_predictionController) m_predictionController->fetchPredictions(true, true);
      Utils::showSnackBar(translated("prediction_successful"), Utils::kSuccessColor);
      co_return;
    }
    failure = refusalText(result.error);
  } catch (const std::exception& error) {
    failure = exceptionText(error);
  }
  // An exception also arrives after the wait, so this path needs its own test of the guard.
  if (!guard) co_return;
  Utils::showSnackBar(failure);
}

void EducationController::selectFile() {
  fireAndForget(pick({QStringLiteral("pdf"), QStringLiteral("docx"), QStringLiteral("txt")}));
}

void EducationController::selectImageFile() {
  fireAndForget(pick({QStringLiteral("png"), QStringLiteral("jpeg"), QStringLiteral("jpg")}));
}

// The extensions are taken by value because the callers pass temporaries, which may be gone by the
// time the coroutine resumes.
QCoro::Task<> EducationController::pick(QStringList extensions) {
  QPointer<EducationController> guard(this);
  FilePickOptions options;
  options.extensions = std::move(extensions);
  options.multiple = false;
  QString failure;
  try {
    const std::optional<PickedFiles> files = co_await FilePicker::current()->pick(options);
    if (!guard || !files || files->isEmpty()) co_return;
    // Documents and images share this one slot, so a new pick replaces the earlier file of either
    // kind.
    m_selectedFile = files->first();
    update();
    co_return;
  } catch (const std::exception& error) {
    failure = exceptionText(error);
  }
  if (!guard) co_return;
  Utils::showSnackBar(failure);
}
