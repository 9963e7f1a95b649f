/*
 * Keeps a paged list of prediction records and runs the form that makes new ones. Whatever changes
 * the history goes through m_records and then the three list models, which filter the same records
 * by input type, so they must change together. Network and file-picker work runs in coroutines
 * started by the plain methods through fireAndForget; after each wait they check a QPointer, and
 * the history loads also a generation number, before touching members. The form narrows step by
 * step, from input type to model to task to columns, and a choice higher up clears those below it.
 * Choosing a type or model may also reload the history, since the chosen model is its filter.
 */
#include "model_prediction_controller.h"

#include "controller/kit/record_delete.h"
#include "controller/kit/record_notices.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/files/file_picker.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/models_service.h"
#include "helpers/services/prediction_service.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/formatters.h"
#include "helpers/utils/ordered_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <exception>

namespace {

QString predictionText(const char* key) { return Translator::translate(QString::fromLatin1(key)); }

// The titles of the titled snack bars, in the current language.
QString errorTitle() { return predictionText("error_title"); }
QString loadErrorTitle() { return predictionText("error_title_spaced"); }
QString successTitle() { return predictionText("success_title"); }

// Wraps each object in order and drops none, so the result has as many records as the answer has
// rows.
QList<PredictionRecord> predictionRecordsOf(const QList<QJsonObject>& objects) {
  QList<PredictionRecord> records;
  records.reserve(objects.size());
  for (const QJsonObject& object : objects) records.append(PredictionRecord{object});
  return records;
}

}  // namespace

// ---- the list model --------------------------------------------------------

PredictionListModel::PredictionListModel(QStringList inputTypes, QObject* parent)
    : RecordListModel<PredictionRecord>(parent), m_inputTypes(std::move(inputTypes)) {
  // A record without "predicted_at" reaches the formatter as nullopt, so predictedAt() is read
  // only when the field is there.
  addRole("predictedAtText", [](const PredictionRecord& record) {
    return Utils::formatDjangoDateTime(record.has("predicted_at") ? std::optional(record.predictedAt()) : std::nullopt);
  });
  addRole("inputSpoken", [](const PredictionRecord& record) { return PredictionRecord::spoken(record.inputText()); });
}

// An empty type list means no filter. Otherwise the match is exact and case-sensitive: with
// {"text", "tabular"}, a "tabular" record stays and an "image" record is left out.
bool PredictionListModel::keeps(const PredictionRecord& record) const {
  return m_inputTypes.isEmpty() || m_inputTypes.contains(record.inputType());
}

// Filters into a list of its own first, so the model gets its new rows in one setRecords call.
void PredictionListModel::showRecords(const QList<PredictionRecord>& records) {
  QList<PredictionRecord> kept;
  for (const PredictionRecord& record : records) {
    if (keeps(record)) kept.append(record);
  }
  setRecords(std::move(kept));
}

// Adds to the rows already there without resetting them, in the order given.
void PredictionListModel::appendRecords(const QList<PredictionRecord>& records) {
  for (const PredictionRecord& record : records) {
    if (keeps(record)) append(record);
  }
}

// ---- the controller --------------------------------------------------------

ModelPredictionController::ModelPredictionController(QObject* parent)
    : ReactiveController(parent),
      m_predictions(new PredictionListModel({}, this)),
      m_imagePredictions(new PredictionListModel({QStringLiteral("image")}, this)),
      m_tablePredictions(new PredictionListModel({QStringLiteral("text"), QStringLiteral("tabular")}, this)),
      m_inputTextController(new TextFieldController(this)),
      m_modelChoices(new ChoiceList(this)) {
  // The predict button's look follows the text.
  connect(m_inputTextController, &TextFieldController::textChanged, this, &ModelPredictionController::update);
}

// These exact strings are what the form's checks and filterModels compare m_selectedInputType
// with, so a change here must be made there too.
QStringList ModelPredictionController::availableInputTypes() {
  return {QStringLiteral("image"), QStringLiteral("text"), QStringLiteral("tabular")};
}

QVariantList ModelPredictionController::selectedImageList() const {
  QVariantList list;
  for (const PickedFile& file : m_selectedImages) {
    QVariantMap item = file.toVariantMap();
    // A file the view cannot draw is shown by its name, never handed to it to decode.
    const bool picture = file.showsAsPicture();
    item.insert(QStringLiteral("picture"), picture);
    // fromLocalFile turns the path into a file URL, escaping where needed; a plain path could be
    // misread as a relative URL.
    item.insert(QStringLiteral("url"), picture ? QUrl::fromLocalFile(file.path).toString() : QString());
    list.append(item);
  }
  return list;
}

// The value, not the row, is the task's index: the prompt takes row 0, so the first task sits in
// row 1 with value 0. chooseTask expects that value.
QVariantList ModelPredictionController::taskChoices() const {
  QVariantList choices{QVariantMap{{QStringLiteral("text"), predictionText("select_task")}, {QStringLiteral("value"), -1}}};
  if (!m_selectedModel || !m_selectedModel->tasks) return choices;
  const QJsonArray& tasks = *m_selectedModel->tasks;
  for (qsizetype i = 0; i < tasks.size(); ++i) {
    const QJsonValue label = tasks.at(i).toObject().value(QStringLiteral("label"));
    // A task without a text label still gets a row, with an empty text, so no task goes missing
    // from the choices.
    choices.append(QVariantMap{{QStringLiteral("text"), label.isString() ? label.toString() : QString()},
                               {QStringLiteral("value"), static_cast<int>(i)}});
  }
  return choices;
}

// Finds the task by content, since only a copy of it is kept. Of two identical tasks the first
// index is reported: with tasks A, B, B, choosing index 2 reads back as 1.
int ModelPredictionController::selectedTaskIndex() const {
  if (!m_selectedModel || !m_selectedModel->tasks || !m_selectedTask) return -1;
  const QJsonArray& tasks = *m_selectedModel->tasks;
  for (qsizetype i = 0; i < tasks.size(); ++i) {
    if (tasks.at(i).toObject() == *m_selectedTask) return static_cast<int>(i);
  }
  return -1;
}

// Must run after m_selectedTask has changed, because parseDetails reads the task from there.
void ModelPredictionController::updateDetailColumns() {
  QVariantList columns;
  const QList<QJsonObject> details = parseDetails();
  columns.reserve(details.size());
  // What a field shows of its column: the name.
  for (const QJsonObject& column : details) {
    const QJsonValue name = column.value(QStringLiteral("column_name"));
    columns.append(QVariantMap{{QStringLiteral("column_name"), name.isString() ? name.toString() : QString()}});
  }
  // Equal column names emit nothing, so a view bound to the list is not told to rebuild its fields
  // for the same columns.
  if (columns == m_detailColumns) return;
  m_detailColumns = std::move(columns);
  emit detailColumnsChanged();
}

// The total is 64-bit but the property is an int, so it is held to the int range: 3,000,000,000
// shows as 2,147,483,647 instead of wrapping to a negative number.
int ModelPredictionController::totalPredictionsShown() const {
  return static_cast<int>(std::clamp<qint64>(m_totalPredictions, INT_MIN, INT_MAX));
}

// m_filteredModels and the choices still belong to the former type until filterModels runs, which
// fetchAvailableModels does once its answer is in.
void ModelPredictionController::setSelectedInputType(const QString& type) {
  if (type == m_selectedInputType) return;
  m_selectedInputType = type;
  update();
}

void ModelPredictionController::chooseInputType(const QString& type) {
  m_selectedInputType = type;
  // The model goes before filterModels, which works out from it whether the selected model is
  // listed. followSelectedModel comes last, when no model is left: a history loaded for a model
  // reloads unfiltered, and one loaded without a model stays.
  m_selectedModel.reset();
  filterModels();
  m_selectedTask.reset();
  updateDetailColumns();
  update();
  followSelectedModel();
}

void ModelPredictionController::followSelectedModel() {
  // The history shown is one model's (or every model's): another choice reads
  // its first page, so that a next page is never asked of another list.
  if (selectedModelFilter() != m_loadedModelId) fetchPredictions(m_isEducation, true, m_taskAppId);
}

std::optional<QString> ModelPredictionController::selectedModelFilter() const {
  return m_selectedModel ? std::optional<QString>(m_selectedModel->id) : std::nullopt;
}

// ---- the history -----------------------------------------------------------

void ModelPredictionController::replaceRecords(QList<PredictionRecord> records) {
  // m_records is the full list and the three models are views of it. Replace records here, not in
  // one model, or the lists drift apart.
  m_records = std::move(records);
  m_predictions->showRecords(m_records);
  m_imagePredictions->showRecords(m_records);
  m_tablePredictions->showRecords(m_records);
}

void ModelPredictionController::appendRecords(const QList<QJsonObject>& page) {
  const QList<PredictionRecord> records = predictionRecordsOf(page);
  m_records.append(records);
  m_predictions->appendRecords(records);
  m_imagePredictions->appendRecords(records);
  m_tablePredictions->appendRecords(records);
}

// Overwrites the total with the answer's count, including what makePrediction and deletions have
// added or taken off locally since the last load.
void ModelPredictionController::applyCounters(qint64 count, bool hasNext) {
  m_totalPredictions = count;
  m_hasMorePredictions = hasNext;
  update();
}

void ModelPredictionController::fetchPredictions(bool isEducation, bool reset, const QString& taskAppId) {
  fireAndForget(fetchPredictionsAsync(isEducation, reset, taskAppId));
}

// taskAppId is taken by value: the coroutine outlives the call that started it, and a reference
// could dangle after the first suspension.
QCoro::Task<> ModelPredictionController::fetchPredictionsAsync(bool isEducation, bool reset, QString taskAppId) {
  QPointer<ModelPredictionController> guard(this);
  m_isEducation = isEducation;
  m_taskAppId = taskAppId;
  if (reset) {
    // Makes every load already under way stale. If one reset runs as generation 1 and a second
    // raises it to 2, the first answer finds 1 != 2 and is dropped, whichever arrives first.
    ++m_generation;
    m_currentPage = 1;
    replaceRecords({});
  }
  const int generation = m_generation;
  std::optional<BusyScope> resetting;
  // Held until the coroutine ends, and only for a reset; loadMorePredictionsAsync refuses to start
  // meanwhile.
  if (reset) resetting.emplace(this, m_resetting);
  BusyScope busy(this, m_loading);
  const std::optional<QString> modelId = selectedModelFilter();
  // Noted before the wait, so that followSelectedModel, called while the load runs, compares with
  // the model already asked for and does not ask for it again.
  m_loadedModelId = modelId;
  // Named, not built inside the awaited call: GCC 12 destroys a temporary
  // made in a co_await operand twice (heap corruption seen in the tests).
  const std::optional<QString> taskApp = taskAppId.isEmpty() ? std::nullopt : std::optional<QString>(taskAppId);
  try {
    const PredictionPage page =
        co_await PredictionService::fetchModelPredictions(m_currentPage, modelId, taskApp, isEducation);
    // The guard is tested first, because m_generation belongs to the controller and may not be
    // read once that is gone.
    if (!guard || generation != m_generation) co_return;
    m_predictionsFailureText.clear();
    if (reset) replaceRecords(predictionRecordsOf(page.rows));
    else appendRecords(page.rows);
    applyCounters(page.count, page.next.has_value());
  } catch (const std::exception& error) {
    // A stale load fails silently: its message would be about a list no longer asked for.
    if (!guard || generation != m_generation) co_return;
    m_predictionsFailureText = exceptionText(error);
    showSnackbar(loadErrorTitle(), m_predictionsFailureText, true);
  }
}

void ModelPredictionController::loadMorePredictions() { fireAndForget(loadMorePredictionsAsync()); }

QCoro::Task<> ModelPredictionController::loadMorePredictionsAsync() {
  // While a reset load runs, the page after the current one is not known yet.
  if (m_loadingMore.busy() || !m_hasMorePredictions || m_resetting.busy()) co_return;
  QPointer<ModelPredictionController> guard(this);
  const int generation = m_generation;
  BusyScope busy(this, m_loadingMore);
  // Raised before the request, as the page number is part of it; a failure takes the step back.
  ++m_currentPage;
  // The next page of the list shown, whatever model is chosen now.
  const std::optional<QString> modelId = m_loadedModelId;
  const std::optional<QString> taskApp = m_taskAppId.isEmpty() ? std::nullopt : std::optional<QString>(m_taskAppId);
  try {
    const PredictionPage page =
        co_await PredictionService::fetchModelPredictions(m_currentPage, modelId, taskApp, m_isEducation);
    if (!guard || generation != m_generation) co_return;
    appendRecords(page.rows);
    applyCounters(page.count, page.next.has_value());
  } catch (const std::exception& error) {
    // This must come before the decrement: a reset since then has set the page to 1, and stepping
    // back would make it 0. Without a reset, a failed step from page 3 to 4 returns to 3.
    if (!guard || generation != m_generation) co_return;
    --m_currentPage;
    showSnackbar(errorTitle(), FailureWords(predictionText("failed_to_load_more_predictions")).text(error),
                 true);
  }
}

void ModelPredictionController::deletePrediction(const QString& id) { fireAndForget(deletePredictionAsync(id)); }

// Only describes the deletion; RecordKit::deleteRecord runs it with the question, the request, the
// messages and the removal given here.
QCoro::Task<> ModelPredictionController::deletePredictionAsync(QString id) {
  RecordDelete deletion;
  deletion.question = predictionText("are_you_sure_you_want_to_delete_this_prediction");
  deletion.send = [id] { return PredictionService::deleteModelPrediction(id); };
  deletion.successText = predictionText("prediction_deleted_successfully");
  deletion.failure = predictionText("failed_to_delete_prediction");
  deletion.failure.shows = FailureWords::Shows::Cause;
  // Works on a copy and goes through replaceRecords, so the filtered lists lose the record as
  // well.
  deletion.remove = [this, id] {
    QList<PredictionRecord> kept = m_records;
    kept.removeIf([&id](const PredictionRecord& record) { return record.id() == id; });
    replaceRecords(std::move(kept));
  };
  // Passed by address, so that the kit can change the controller's own total.
  deletion.total = &m_totalPredictions;
  co_await RecordKit::deleteRecord(this, m_loading, std::move(deletion), Notices::TitledBottom);
}

// ---- the prediction form ---------------------------------------------------

QString ModelPredictionController::predictionInputText() const {
  // Goes by the selected model's input type, not by m_selectedInputType; without a model the typed
  // text is used.
  if (!m_selectedModel || m_selectedModel->inputType != QLatin1String("tabular")) return inputText();
  Utils::OrderedFields fields;
  for (const QJsonObject& column : parseDetails()) {
    const QString name = column.value(QStringLiteral("column_name")).toString();
    // Typed values stay in the map when the task changes, so only names among the current task's
    // columns are taken. A column never typed in is left out, while one typed in and then emptied
    // goes as an empty text.
    if (name.isEmpty() || !m_predictionInputValues.contains(name)) continue;
    // A repeated column name is sent once, at its first place, since a JSON object should not hold
    // a key twice. Columns age, city, age with only "30" typed for age give an object with the
    // single field age.
    if (std::any_of(fields.cbegin(), fields.cend(), [&name](const auto& field) { return field.first == name; })) continue;
    fields.append({name, m_predictionInputValues.value(name).toString()});
  }
  return QString::fromUtf8(Utils::orderedJsonText(fields));
}

void ModelPredictionController::makePrediction(const QString& modelId) { fireAndForget(makePredictionAsync(modelId)); }

QCoro::Task<> ModelPredictionController::makePredictionAsync(QString modelId) {
  // One prediction at a time: a second press while one runs sends nothing.
  if (m_predicting.busy()) co_return;
  const bool imageInput = m_selectedInputType == QLatin1String("image");
  // The first failing check decides the message, so the order matters: an image form with neither
  // image nor model asks for the image. A task whose "key" is not a text counts as no task.
  const char* refusal = nullptr;
  if (imageInput && m_selectedImages.isEmpty()) refusal = "please_select_at_least_one_image";
  else if (m_selectedInputType == QLatin1String("text") && inputText().isEmpty()) refusal = "please_enter_text_to_be_predicted";
  else if (modelId.isEmpty()) refusal = "please_select_a_model";
  else if (!m_selectedTask || !m_selectedTask->value(QStringLiteral("key")).isString()) refusal = "please_select_a_task";
  if (refusal != nullptr) {
    showSnackbar(errorTitle(), predictionText(refusal), true);
    co_return;
  }

  QPointer<ModelPredictionController> guard(this);
  // m_predicting blocks a second prediction, while m_loading feeds the loading property, which
  // history loads and deletions share.
  BusyScope predicting(this, m_predicting);
  BusyScope busy(this, m_loading);
  // Images go only with an image prediction: a page that no longer shows them sends none.
  const QList<PickedFile> images = imageInput ? m_selectedImages : QList<PickedFile>();
  // Copied before the wait, like the images, so choosing another task meanwhile does not alter the
  // request. The checks above guarantee that a task is there.
  const QString taskKey = m_selectedTask->value(QStringLiteral("key")).toString();
  try {
    const QList<QJsonObject> made =
        co_await PredictionService::modelPrediction(images, predictionInputText(), taskKey, modelId);
    if (!guard) co_return;
    QList<PredictionRecord> records = predictionRecordsOf(made);
    // m_records is read after the wait, so records loaded meanwhile are kept below the new ones.
    records.append(m_records);
    replaceRecords(std::move(records));
    // Counts the records made until the next load brings the service's own count: 2 made on a
    // total of 40 show 42.
    m_totalPredictions += made.size();
    update();
    showSnackbar(successTitle(), predictionText("prediction_completed") + QLatin1Char('!'));
    // Reached only on success; after a failure the picked images stay, so the form can be sent
    // again.
    clearSelectedImages();
  } catch (const std::exception& error) {
    if (guard) showSnackbar(loadErrorTitle(), exceptionText(error), true);
  }
}

void ModelPredictionController::fetchAvailableModels() { fireAndForget(fetchAvailableModelsAsync()); }

QCoro::Task<> ModelPredictionController::fetchAvailableModelsAsync() {
  QPointer<ModelPredictionController> guard(this);
  try {
    // Read off the window thread, as small rows: a user may have tens of thousands.
    QList<ModelEntry> models = co_await ModelsService::fetchModelEntries(QStringLiteral("all"));
    if (!guard) co_return;
    // Replaced only once the answer is in, so a failed fetch keeps the earlier models and choices.
    m_availableModels = std::move(models);
    filterModels();
  } catch (const std::exception& error) {
    if (guard) {
      showSnackbar(errorTitle(), FailureWords(predictionText("failed_to_fetch_models")).text(error),
                   true);
    }
  }
}

// Rebuilds the filtered models and the drop-down choices together, as chooseModel looks ids up
// among the former. A selected model of another type is not dropped; only its listed flag turns
// false, which is why updateSelectedModelListed runs after the rebuild.
void ModelPredictionController::filterModels() {
  m_filteredModels.clear();
  QList<Choice> choices;
  for (const ModelEntry& model : std::as_const(m_availableModels)) {
    if (model.inputType() != m_selectedInputType) continue;
    m_filteredModels.append(model);
    choices.append({model.name(), model.id()});
  }
  m_modelChoices->set(std::move(choices));
  updateSelectedModelListed();
  update();
}

void ModelPredictionController::updateSelectedModelListed() {
  // The selected model as it was read, among those of the input type.
  m_selectedModelListed =
      m_selectedModel && std::any_of(m_filteredModels.cbegin(), m_filteredModels.cend(), [this](const ModelEntry& entry) {
        // The id is compared first, so the full model is asked for only where the id matches. A
        // model fetched again with the same id but other content no longer counts as listed.
        return entry.id() == m_selectedModel->id && entry.model() == *m_selectedModel;
      });
}

// Leaves the task, the columns and the history alone; chooseModel is the one that brings them in
// line.
void ModelPredictionController::setSelectedModel(const Model& model) {
  if (m_selectedModel && *m_selectedModel == model) return;
  m_selectedModel = model;
  updateSelectedModelListed();
  update();
}

// An id that is not among the filtered models keeps the model selected before, but the task is
// cleared either way. followSelectedModel comes last, so that it compares the new choice.
void ModelPredictionController::chooseModel(const QString& modelId) {
  for (const ModelEntry& model : std::as_const(m_filteredModels)) {
    if (model.id() == modelId) {
      setSelectedModel(model.model());
      break;
    }
  }
  m_selectedTask.reset();
  updateDetailColumns();
  update();
  followSelectedModel();
}

// Passing nullopt clears the task, and with it the columns.
void ModelPredictionController::setSelectedTask(std::optional<QJsonObject> task) {
  m_selectedTask = std::move(task);
  updateDetailColumns();
  update();
}

// Valid indexes run from 0 to the number of tasks less one. The task is copied, so it stays as
// chosen even if the model is replaced.
void ModelPredictionController::chooseTask(int index) {
  if (index < 0 || !m_selectedModel || !m_selectedModel->tasks || index >= m_selectedModel->tasks->size()) return;
  setSelectedTask(m_selectedModel->tasks->at(index).toObject());
}

QList<QJsonObject> ModelPredictionController::parseDetails() const {
  if (!m_selectedTask) return {};
  const QJsonArray inputs = m_selectedTask->value(QStringLiteral("prediction_inputs")).toArray();
  if (inputs.isEmpty()) return {};
  // Only the first prediction input is read. If it is not an object, "details" comes back
  // undefined and falls through to the empty result below.
  const QJsonValue details = inputs.first().toObject().value(QStringLiteral("details"));
  QJsonArray list;
  if (details.isArray()) {
    list = details.toArray();
  } else if (details.isString()) {
    // Text that does not parse gives a null document, which is not an array, so it yields no
    // columns, just like valid JSON of another shape.
    const QJsonDocument document = QJsonDocument::fromJson(details.toString().toUtf8());
    if (!document.isArray()) return {};
    list = document.array();
  } else {
    return {};
  }
  QList<QJsonObject> columns;
  for (const QJsonValue& column : list) {
    // Entries that are not objects are skipped: a list of one column map and the number 5 gives
    // one column.
    if (column.isObject()) columns.append(column.toObject());
  }
  return columns;
}

void ModelPredictionController::updatePredictionInputValues(const QString& column, const QString& text) {
  // The contains test tells a column never stored from one holding an empty text, so an empty text
  // for a new column is still recorded and later sent.
  if (m_predictionInputValues.value(column) == text && m_predictionInputValues.contains(column)) return;
  m_predictionInputValues.insert(column, text);
  update();
}

void ModelPredictionController::pickImages() { fireAndForget(pickImagesAsync()); }

QCoro::Task<> ModelPredictionController::pickImagesAsync() {
  QPointer<ModelPredictionController> guard(this);
  FilePickOptions options;
  options.extensions = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("gif"),
                        QStringLiteral("bmp"), QStringLiteral("webp")};
  options.multiple = true;
  try {
    const std::optional<PickedFiles> files = co_await FilePicker::current()->pick(options);
    // A pick that returns no files object leaves the earlier images in place.
    if (!guard || !files) co_return;
    m_selectedImages = *files;
    update();
  } catch (const std::exception& error) {
    if (guard) {
      showSnackbar(errorTitle(), FailureWords(predictionText("failed_to_pick_images")).text(error),
                   true);
    }
  }
}

void ModelPredictionController::removeSelectedImage(int index) {
  // With three images, 0 to 2 are valid; any other index is ignored, since removeAt requires one
  // in range.
  if (index < 0 || index >= m_selectedImages.size()) return;
  m_selectedImages.removeAt(index);
  update();
}

void ModelPredictionController::clearSelectedImages() {
  m_selectedImages.clear();
  update();
}

// Shows title and message as given and looks no key up, so callers translate their texts first.
void ModelPredictionController::showSnackbar(const QString& title, const QString& message, bool isError) {
  Utils::showTitledSnackBar(title, message, isError ? Utils::kErrorColor : Utils::kSuccessColor,
                            Utils::SnackBarPlace::Bottom);
}
