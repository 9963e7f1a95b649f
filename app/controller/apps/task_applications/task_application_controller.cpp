/*
 * Loads the catalogue of task applications, filters it into the list's rows, and runs the
 * prediction form of one chosen application. The catalogue, the allowed categories and the
 * projects arrive independently, so what depends on the categories has an answer for their
 * absence, and the rows are set again once they come. m_catalogue holds every entry, while m_rows
 * holds those matching the search in force. The form's values live in members that are emptied
 * when a different application arrives. Each prediction takes a round number, and closing its page
 * raises the number, so a late answer is dropped without a word.
 */
#include "task_application_controller.h"

#include "controller/kit/record_notices.h"
#include "helpers/assets/asset_bundle.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/files/file_picker.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/project_service.h"
#include "helpers/services/task_application_service.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/files.h"
#include "helpers/utils/formatters.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QUrl>

namespace {

QString taskAppPhrase(const char* key) { return Translator::translate(QString::fromLatin1(key)); }

/// "phrase: error", as the loads say what failed.
QString taskAppFailure(const char* key, const std::exception& error) {
  return FailureWords(taskAppPhrase(key)).text(error);
}

/// Only an absolute http or https address is handed to the browser.
bool taskAppIsWebAddress(const QString& link) {
  // Strict parsing rejects a malformed address instead of repairing it.
  const QUrl url(link, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  // A path such as "data/train.csv" is relative and fails; an address with a scheme but no host
  // fails too, as does any scheme other than the two named.
  return url.isValid() && !url.isRelative() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

}  // namespace

TaskApplicationController::TaskApplicationController(QObject* parent)
    : ListController(parent), m_rows(new RecordListModel<TaskApplicationEntry>(this)), m_searchDebounce(new QTimer(this)) {
  watchRows(m_rows);
  // Both roles are worked out from the allowed categories rather than stored in the entry, so new
  // categories show only after the rows are set again, as fetchCategoriesAsync does.
  m_rows->addRole("countsText", [this](const TaskApplicationEntry& entry) { return countsText(entry); });
  m_rows->addRole("knowledgeBase", [this](const TaskApplicationEntry& entry) { return isKnowledgeBase(entry.key()); });
  // Each keystroke restarts the timer, so "cat" typed without a pause longer than kSearchDelayMs
  // filters once, for the whole word.
  m_searchDebounce->setSingleShot(true);
  m_searchDebounce->setInterval(kSearchDelayMs);
  connect(m_searchDebounce, &QTimer::timeout, this, [this] {
    // m_pendingSearch is the text last typed, m_searchText the one the rows are filtered by. A
    // catalogue that arrives before the timer fires is still filtered by the older text.
    m_searchText = m_pendingSearch;
    refilter();
    update();
  });
}

void TaskApplicationController::onInit() {
  ListController::onInit();
  refresh();
}

void TaskApplicationController::onClose() {
  // A search still waiting would otherwise filter the rows after the close.
  m_searchDebounce->stop();
  ListController::onClose();
}

// The categories and projects are only started here and may answer in either order, while
// loadLanguages reads its asset to the end before returning.
void TaskApplicationController::refresh() {
  fetchTaskApplications();
  fetchCategories();
  fetchProjects();
  loadLanguages();
}

// ---- the catalogue -----------------------------------------------------------

QCoro::Task<> TaskApplicationController::fetchTaskApplicationsAsync() {
  co_await runLoad(
      TaskApplicationService::fetchTaskApplications(),
      [this](TaskApplicationCatalogue catalogue) {
        m_catalogue = std::move(catalogue);
        // The new catalogue passes through the search in force, so a refresh does not undo the
        // user's filter.
        refilter();
      },
      taskAppPhrase("failed_to_fetch_task_applications"));
}

// Keeps the catalogue's order and ignores letter case. An entry matches on either of its two
// names: "class" finds "Text Classification". Blanks in the search count as typed.
QList<TaskApplicationEntry> TaskApplicationController::filteredTasks() const {
  const QString search = m_searchText.toLower();
  if (search.isEmpty()) return m_catalogue.entries;
  QList<TaskApplicationEntry> matching;
  for (const TaskApplicationEntry& entry : m_catalogue.entries) {
    if (entry.name().toLower().contains(search) || entry.taskName().toLower().contains(search)) matching.append(entry);
  }
  return matching;
}

void TaskApplicationController::refilter() { m_rows->setRecords(filteredTasks()); }

// Only notes the text and restarts the delay; the rows change when the timer fires.
void TaskApplicationController::setSearch(const QString& text) {
  m_pendingSearch = text;
  m_searchDebounce->start();
}

// Searches the whole catalogue, including entries the search hides. The pointer leads into
// m_catalogue.entries and dangles once a load replaces the catalogue, so do not hold it across a
// co_await. Null means no such id.
const TaskApplicationEntry* TaskApplicationController::entry(qint64 applicationId) const {
  for (const TaskApplicationEntry& entry : m_catalogue.entries) {
    if (entry.id == applicationId) return &entry;
  }
  return nullptr;
}

std::optional<TaskApplication> TaskApplicationController::find(qint64 applicationId) const {
  const TaskApplicationEntry* found = entry(applicationId);
  if (found == nullptr) return std::nullopt;
  // Read and checked whole when the catalogue came: it reads again.
  return m_catalogue.application(*found);
}

QVariantMap TaskApplicationController::application(qint64 applicationId) const {
  const std::optional<TaskApplication> found = find(applicationId);
  return found ? found->toVariantMap() : QVariantMap();
}

bool TaskApplicationController::isKnowledgeBase(const QString& key) const {
  // Until the categories have loaded, the answer is false for every key.
  return m_allowedCategories && m_allowedCategories->kbTaskApps.contains(key);
}

QString TaskApplicationController::countsText(const TaskApplicationEntry& entry) const {
  // A knowledge-base application counts one more model on each side: with 2 for training and 0 for
  // prediction it reads 3 and 1.
  const int extra = isKnowledgeBase(entry.key()) ? 1 : 0;
  const int training = entry.trainingModelCount + extra;
  const int prediction = entry.predictionModelCount + extra;
  return QStringLiteral(" %1 %2,  %3 %4")
      .arg(Utils::countText(training))
      .arg(Translator::translateCounted(training, QStringLiteral("model_for_training"),
                                        QStringLiteral("models_for_training")))
      .arg(Utils::countText(prediction))
      .arg(Translator::translateCounted(prediction, QStringLiteral("one_for_prediction"), QStringLiteral("for_prediction")));
}

QString TaskApplicationController::countText(int found, int held, bool searching) const {
  if (!searching) {
    return Translator::translateCounted(held, QStringLiteral("application_held"), QStringLiteral("applications_held"))
        .arg(Utils::countText(held));
  }
  // The wording follows the number held, not the number found: 1 found among 12 takes the form for
  // 12. The phrase receives the found count first, then the held one.
  return Translator::translateCounted(held, QStringLiteral("application_found"), QStringLiteral("applications_found"))
      .arg(Utils::countText(found), Utils::countText(held));
}

// ---- the side loads ----------------------------------------------------------

void TaskApplicationController::fetchCategories() { fireAndForget(fetchCategoriesAsync(), &lcRecords); }

// Whether the categories or the catalogue come first makes no difference to the cards: each
// arrival sets the rows again from whatever both members hold by then.
QCoro::Task<> TaskApplicationController::fetchCategoriesAsync() {
  co_await m_categoryLoad.run(
      this, listWork(), TaskApplicationService::fetchCategories(),
      [this](AllowedCategory allowed) {
        m_allowedCategories = std::move(allowed);
        // The cards' counts and actions depend on it.
        refilter();
        update();
      },
      taskAppPhrase("failed_to_fetch_categories"));
}

// This list and the two below are empty until the categories have loaded.
QStringList TaskApplicationController::contentCategories() const {
  return m_allowedCategories ? m_allowedCategories->categories : QStringList();
}

QStringList TaskApplicationController::sizeCategories() const {
  return m_allowedCategories ? m_allowedCategories->sizeCategories : QStringList();
}

QStringList TaskApplicationController::summaryCategories() const {
  return m_allowedCategories ? m_allowedCategories->summaryCategories : QStringList();
}

void TaskApplicationController::fetchProjects() { fireAndForget(fetchProjectsAsync(), &lcRecords); }

QCoro::Task<> TaskApplicationController::fetchProjectsAsync() {
  co_await m_projectLoad.run(
      this, listWork(), ProjectService::fetchProjects(),
      [this](QList<NewProjectModel> projects) {
        m_projects = std::move(projects);
        update();
      },
      taskAppPhrase("failed_to_fetch_projects"));
}

QVariantList TaskApplicationController::projectChoices() const {
  QVariantList choices;
  for (const NewProjectModel& project : m_projects) {
    choices.append(QVariantMap{{QStringLiteral("text"), project.name}, {QStringLiteral("value"), project.id}});
  }
  return choices;
}

// All or nothing: the names are gathered in a local list, and a missing asset, a document that is
// no array, or a single entry that is no string leaves the languages as they were.
void TaskApplicationController::loadLanguages() {
  const std::optional<QByteArray> bytes = AssetBundle::load(kLanguagesAsset);
  if (!bytes) return;
  const QJsonDocument document = QJsonDocument::fromJson(*bytes);
  if (!document.isArray()) return;
  QStringList names;
  for (const QJsonValue& item : document.array()) {
    if (!item.isString()) return;
    names.append(item.toString());
  }
  m_languages = names;
  m_sourceLanguage = QStringLiteral("English");
  m_targetLanguage = QStringLiteral("English");
  update();
}

// ---- one application -----------------------------------------------------------

void TaskApplicationController::fetchTaskApplication(qint64 id) { fireAndForget(fetchTaskApplicationAsync(id), &lcRecords); }

QCoro::Task<> TaskApplicationController::fetchTaskApplicationAsync(qint64 id) {
  co_await m_applicationLoad.run(
      this, listWork(), TaskApplicationService::fetchTaskApplication(id),
      [this](TaskApplication application) {
        // Another application starts from an empty form: nothing typed or
        // chosen for the one shown before is sent with it.
        if (m_selectedTaskApplication && m_selectedTaskApplication->id != application.id) clearForm();
        // Only a model the form offers may be sent, never the one of the
        // application shown before.
        const QList<Model> usable = application.predictionModels();
        m_selectedModel = usable.isEmpty() ? std::nullopt : std::optional<Model>(usable.first());
        const bool document =
            m_allowedCategories && m_allowedCategories->documentTaskApps.contains(application.key);
        // The type starts as "document" only for a key listed in documentTaskApps; without loaded
        // categories no key counts as listed.
        m_dataType = document ? QStringLiteral("document") : QStringLiteral("text");
        // The move comes last, because the lines above still read the new application and compare
        // its id with the one it replaces.
        m_selectedTaskApplication = std::move(application);
        update();
      },
      taskAppPhrase("failed_to_fetch_task_application"));
}

QVariantMap TaskApplicationController::selectedTaskApplicationMap() const {
  return m_selectedTaskApplication ? m_selectedTaskApplication->toVariantMap() : QVariantMap();
}

// ---- the prediction form -------------------------------------------------------

void TaskApplicationController::clearForm() {
  // The model, the data type and the languages are not touched, and no update is sent;
  // fetchTaskApplicationAsync sets the first two and updates afterwards.
  for (QString* text : {&m_sentence1, &m_sentence2, &m_prompt, &m_size, &m_contextText}) text->clear();
  m_category.reset();
  m_sizeCategory.reset();
  m_projectId.reset();
  m_documentFile.reset();
}

// Offers only the models usable for prediction, and nothing while no application is selected.
QVariantList TaskApplicationController::modelChoices() const {
  QVariantList choices;
  if (!m_selectedTaskApplication) return choices;
  for (const Model& model : m_selectedTaskApplication->predictionModels()) {
    choices.append(QVariantMap{{QStringLiteral("text"), model.name}, {QStringLiteral("value"), model.id}});
  }
  return choices;
}

QStringList TaskApplicationController::formRows() const {
  return formRowsFor(m_selectedTaskApplication ? m_selectedTaskApplication->key : QString(), m_dataType,
                     m_allowedCategories);
}

// Works from its arguments alone, and the order of appending is the order of the rows.
// "translation" with type "text" gives prompt, sourceLanguage, targetLanguage; with type
// "document" and no categories loaded it gives sourceLanguage, targetLanguage, document.
QStringList TaskApplicationController::formRowsFor(const QString& key, const QString& dataType,
                                                   const std::optional<AllowedCategory>& allowed) {
  const bool text = dataType == QLatin1String("text");
  const bool document = dataType == QLatin1String("document");
  QStringList rows;
  // The two sentences take the place of a prompt, which the condition further down withholds from
  // this key.
  if (key == QLatin1String("duplicate_detection")) rows << QStringLiteral("sentence1") << QStringLiteral("sentence2");
  if (key == QLatin1String("content_writing")) {
    rows << QStringLiteral("contentCategory") << QStringLiteral("sizeCategory") << QStringLiteral("size");
  }
  if (key == QLatin1String("synopsis")) rows << QStringLiteral("summaryCategory");
  // "document_search" has a prompt with either type, since it is the question put to the text or
  // the file; other keys have one only for text, and the two excluded here never do.
  if (key != QLatin1String("duplicate_detection") && key != QLatin1String("text_summarization") &&
      (text || key == QLatin1String("document_search"))) {
    rows << QStringLiteral("prompt");
  }
  // For this key the context row stands in for the file: text gives prompt and context, a document
  // gives prompt and document.
  if (key == QLatin1String("document_search") && text) rows << QStringLiteral("context");
  if (key == QLatin1String("translation")) rows << QStringLiteral("sourceLanguage") << QStringLiteral("targetLanguage");
  // Missing categories are treated in opposite ways: they do not hold back the document row, but
  // the project row needs a loaded list that names the key.
  if ((!allowed || !allowed->textOnlyTaskApps.contains(key)) && document) rows << QStringLiteral("document");
  if (allowed && allowed->kbTaskApps.contains(key)) rows << QStringLiteral("project");
  return rows;
}

// Switching to "text" keeps a file already picked, so switching back finds it again;
// makePredictionAsync drops it if text is what gets sent.
void TaskApplicationController::setDataType(const QString& type) {
  if (m_dataType == type) return;
  m_dataType = type;
  update();
}

void TaskApplicationController::setCategory(const QString& category) {
  // An empty string from the page means no choice and is stored as no value, so the request can
  // tell the two apart. The size category and the project work the same way.
  m_category = category.isEmpty() ? std::nullopt : std::optional<QString>(category);
  update();
}

void TaskApplicationController::setSizeCategory(const QString& category) {
  m_sizeCategory = category.isEmpty() ? std::nullopt : std::optional<QString>(category);
  update();
}

void TaskApplicationController::setProjectId(const QString& projectId) {
  m_projectId = projectId.isEmpty() ? std::nullopt : std::optional<QString>(projectId);
  update();
}

void TaskApplicationController::selectModel(const QString& modelId) {
  if (!m_selectedTaskApplication) return;
  // An id that matches no model leaves the present choice as it is. The const view keeps the loop
  // from detaching the list.
  for (const Model& model : std::as_const(m_selectedTaskApplication->hfModels)) {
    if (model.id == modelId) {
      m_selectedModel = model;
      update();
      return;
    }
  }
}

void TaskApplicationController::selectFile() { fireAndForget(selectFileAsync()); }

QCoro::Task<> TaskApplicationController::selectFileAsync() {
  QPointer<TaskApplicationController> guard(this);
  FilePickOptions options;
  options.extensions = {QStringLiteral("pdf"), QStringLiteral("txt"), QStringLiteral("docx")};
  options.multiple = false;
  QString failure;
  try {
    const std::optional<PickedFiles> files = co_await FilePicker::current()->pick(options);
    // The guard comes first, since the controller may be gone once the picker closes. A cancelled
    // pick returns here and leaves an earlier file in place.
    if (!guard || !files || files->isEmpty()) co_return;
    m_documentFile = files->first();
    update();
    co_return;
  } catch (const std::exception& error) {
    failure = taskAppFailure("failed_to_select_file", error);
  }
  if (!guard) co_return;
  Utils::showSnackBar(failure);
}

void TaskApplicationController::removeFile() {
  m_documentFile.reset();
  update();
}

void TaskApplicationController::makePrediction(QObject* page) {
  // One prediction at a time: a second tap while one runs is not a second request.
  if (submitting()) return;
  // Remembered so that predictionPageClosed can tell the page that started this prediction from
  // any other.
  m_predictionPage = page;
  fireAndForget(makePredictionAsync());
}

void TaskApplicationController::predictionPageClosed(QObject* page) {
  // A page that did not start the running prediction must not silence it.
  if (!submitting() || page != m_predictionPage) return;
  // Nothing is cancelled: the request runs on, but its answer no longer matches. A prediction
  // running as round 4 finds 5 here and stops without a message.
  ++m_predictionRound;
  update();
}

QCoro::Task<> TaskApplicationController::makePredictionAsync() {
  QPointer<TaskApplicationController> guard(this);
  BusyScope busy(this, m_predicting);
  // Which prediction this is: one its page ended meanwhile says nothing.
  const int round = ++m_predictionRound;
  // Keeps this prediction's own number, so it differs from m_predictionRound once the page has
  // closed.
  m_runningRound = round;
  // The size is a whole number of words: "12,5" is refused, as typed, before
  // anything is sent.
  if (formRows().contains(QStringLiteral("size")) && !m_size.trimmed().isEmpty() && !Utils::readWholeNumber(m_size)) {
    Utils::showSnackBar(taskAppPhrase("size") + QStringLiteral(": ") + Utils::numberRefusal(m_size, true));
    co_return;
  }
  QString failure;
  try {
    // A file picked before the switch to text would otherwise go along with the request.
    if (m_dataType == QLatin1String("text")) m_documentFile.reset();
    const QString key = m_selectedTaskApplication ? m_selectedTaskApplication->key : QString();
    // Thrown inside the try, so it reaches the user through the same snack bar as a failed
    // request.
    if (key.isEmpty()) throw AppException(taskAppPhrase("task_application_data_is_missing"));

    TaskApplicationService::PredictInput input;
    input.category = m_category;
    input.contextText = m_contextText;
    input.documentFile = m_documentFile;
    input.modelId = selectedModelId();
    input.projectId = m_projectId;
    input.prompt = m_prompt;
    input.sentence1 = m_sentence1;
    input.sentence2 = m_sentence2;
    // A count typed in the user's language ("1 000") goes as its digits (one
    // that is none was refused above).
    const std::optional<qint64> size = Utils::readWholeNumber(m_size);
    // Text that is no whole number gets this far only when blank or when the form has no size row,
    // and goes as it stands.
    input.size = size ? QString::number(*size) : m_size;
    input.sizeCategory = m_sizeCategory;
    input.sourceLanguage = m_sourceLanguage;
    input.targetLanguage = m_targetLanguage;
    input.taskApplicationKey = key;
    // Taken before the wait: another application may be selected by the time the answer comes, and
    // the reload must name the one this prediction was for.
    const QString taskAppId = QString::number(m_selectedTaskApplication->id);

    const Utils::ResultMap result = co_await TaskApplicationService::predict(std::move(input));
    // The guard is tested first, because reading m_predictionRound needs a living controller.
    if (!guard || round != m_predictionRound) co_return;
    if (result.success) {
      const QVariant output = result.extraFields.value(QStringLiteral("output_text"));
      // Output of any other type than a string counts as no text, so no dialog opens for it.
      const QString outputText = output.typeId() == QMetaType::QString ? output.toString() : QString();
      if (!outputText.isEmpty()) Utils::showTextDialog(taskAppPhrase("prediction"), outputText);
      // Sent whether or not there was text to show, because the list of predictions has changed
      // either way.
      emit predictionsReloadRequested(taskAppId);
      Utils::showSnackBar(taskAppPhrase("prediction_was_successful"), Utils::kSuccessColor);
      co_return;
    }
    // A refusal field by field shows every message of every field.
    const QStringList messages = result.allMessages();
    // A general error takes precedence, and the fields' messages are used only without one: two of
    // them read "first | second". With neither, a fixed phrase keeps the snack bar from being
    // empty.
    if (!result.error.isEmpty()) {
      failure = refusalText(result.error);
    } else {
      failure = messages.isEmpty() ? translated("unknown_error") : messages.join(QStringLiteral(" | "));
    }
  } catch (const std::exception& error) {
    failure = exceptionText(error);
  }
  // Needed again because an exception raised during the wait skips the check after the co_await.
  if (!guard || round != m_predictionRound) co_return;
  Utils::showSnackBar(failure);
}

// ---- the cards' actions ----------------------------------------------------------

QString TaskApplicationController::predictionRoute(qint64 applicationId) {
  return RoutesName::taskApplicationsPredictions() + QStringLiteral("?s=") +
         NavigationService::encodeRouteId(static_cast<int>(applicationId));
}

// Returns true only when the page was opened; an unknown id fails silently, an application without
// usable models with a message.
bool TaskApplicationController::openPrediction(qint64 applicationId) {
  const TaskApplicationEntry* found = entry(applicationId);
  if (found == nullptr) return false;
  // A knowledge-base application may open with no prediction models, in line with the extra one
  // its card counts.
  if (found->predictionModelCount == 0 && !isKnowledgeBase(found->key())) {
    Utils::showSnackBar(taskAppPhrase("no_prediction_models"));
    return false;
  }
  // Opening the same application again does not pass through clearForm, so the category and the
  // file are dropped here; texts typed for it stay.
  m_category.reset();
  removeFile();
  NavigationService::instance()->toNamed(predictionRoute(applicationId));
  return true;
}

// The result tells the caller which dialog to show: "knowledgeBase", "retrain", or an empty string
// when there is nothing to open.
QString TaskApplicationController::prepareTraining(qint64 applicationId) {
  const std::optional<TaskApplication> found = find(applicationId);
  if (!found) return {};
  const bool knowledgeBase = isKnowledgeBase(found->key);
  if (found->trainingModels().isEmpty() && !knowledgeBase) {
    Utils::showSnackBar(taskAppPhrase("no_retrain_models"));
    return {};
  }
  if (!found->hfModels.isEmpty()) m_selectedModel = found->hfModels.first();
  removeFile();
  // The knowledge base wins even when the application also has models to train.
  return knowledgeBase ? QStringLiteral("knowledgeBase") : QStringLiteral("retrain");
}

void TaskApplicationController::openTrainingData(qint64 applicationId) {
  const TaskApplicationEntry* found = entry(applicationId);
  if (found == nullptr) return;
  const QString link = found->dataLink();
  // The link comes with the catalogue's data, so it is checked before it leaves the app; one that
  // fails opens nothing and shows no message.
  if (!taskAppIsWebAddress(link)) return;
  Utils::openWebPage(link);
}
