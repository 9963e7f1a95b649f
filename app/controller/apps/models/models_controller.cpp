/*
 * Drives a model page: a list filtered by input type, deletion and download, and three ways to
 * train, namely an image model, a supervised model from a picked file, and a retraining of an
 * existing model. Answers from ModelsService and ProjectService land in members, from which row
 * models, choice lists and error lines are derived for the view. The forms share one name field
 * and one selected project, so what one sets the others see. Each training checks its input, holds
 * a busy scope, sends its request, reloads the list and then signals or navigates. Coroutines hold
 * a QPointer to the controller and test it after a wait before touching members again.
 */
#include "models_controller.h"

#include "controller/kit/record_notices.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/files/file_picker.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/models_service.h"
#include "helpers/services/project_service.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/files.h"
#include "helpers/utils/formatters.h"
#include "route/navigation_service.h"
#include "route/routes_name.h"

#include <QCoroTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {


// The input name that is answered by choosing a project instead of a file: selectRetrainTask gives
// it a "project" row, and validateRetrainInputs does not ask for its file.
const QString kImages = QStringLiteral("images");

/// The form's name of a retraining input's field (the dialog's too).
QString retrainFieldName(const QString& input) { return QStringLiteral("input:") + input; }

/// Lets the event loop draw once (a busy button shows before the request).
QCoro::Task<> yieldOnce() {
  QTimer timer;
  timer.setSingleShot(true);
  // A zero interval fires on the next pass of the event loop, so the awaiting coroutine resumes
  // after control has gone back to the loop once.
  timer.start(0);
  co_await timer;
}

/// A refused training as its error line shows it: a refusal field by field as
/// the last field's messages joined by ", " (with the field's name before them
/// when asked); any other refusal after `failurePrefix` and ": ".
QString refusalLine(const Utils::ResultMap& result, bool withFieldName, const QString& failurePrefix) {
  if (!result.error.isEmpty()) {
    return RecordNotices::refusedText(FailureWords(failurePrefix), RefusalWords::AsFailure, result.error, result.status);
  }
  QString line;
  for (const auto& [field, messages] : result.errors) {
    // Assigned, not appended, on each pass. With the field's name asked for, field "name" and
    // messages "too long" and "taken" give "name: too long, taken".
    line = (withFieldName ? field + QStringLiteral(": ") : QString()) + messages.join(QStringLiteral(", "));
  }
  return line;
}

bool isWebAddress(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

}  // namespace

RetrainInputListModel::RetrainInputListModel(QObject* parent) : RecordListModel<RetrainInput>(parent) {
  addRole("fileText", [](const RetrainInput& input) {
    // An empty fileName is how a row says that nothing has been picked yet, which is the state
    // selectRetrainTask creates it in.
    return input.fileName.isEmpty() ? translated("no_file_selected") : input.fileName;
  });
}

RetrainRequirementListModel::RetrainRequirementListModel(QObject* parent)
    : RecordListModel<RetrainRequirement>(parent) {
  addRole("lineText", [](const RetrainRequirement& line) {
    // A heading for input "reviews" reads as the translated phrase, then " reviews:". Column lines
    // are shown just as selectRetrainTask composed them.
    return line.heading ? translated("required_columns") + QLatin1Char(' ') + line.words + QLatin1Char(':') : line.words;
  });
}

ModelsController::ModelsController(QObject* parent)
    : RecordController(parent),
      m_rows(new RecordListModel<ModelEntry>(this)),
      m_nameController(new TextFieldController(this)),
      m_inputShapeController(new TextFieldController(this)),
      m_targetColumnController(new TextFieldController(this)),
      m_form(new MyFormValidator(this)),
      m_retrainInputs(new RetrainInputListModel(this)),
      m_retrainRequirements(new RetrainRequirementListModel(this)),
      m_projectChoices(new ChoiceList(this)) {
  watchRows(m_rows);
  m_rows->addRole("createdAtText", [](const ModelEntry& model) {
    return Utils::formatDjangoDateTime(std::optional<QString>(model.createdAt()));
  });
  // The gateway's identifier ("image") in the current language.
  m_rows->addRole("inputTypeText", [](const ModelEntry& model) {
    // Input type "image" looks up the key "input_type_image"; the raw identifier goes along as the
    // alternative text.
    return Translator::translateOr(QStringLiteral("input_type_") + model.inputType(), model.inputType());
  });
  // Public models are the one scope that cannot be deleted from the list; any other scope value,
  // even an empty one, leaves the row deletable.
  m_rows->addRole("deletable", [](const ModelEntry& model) { return model.scope() != QLatin1String("public"); });

  const QDateTime now = QDateTime::currentDateTime();
  // A local entry that does not come from the service. fetchModelIdentifiers puts it at the head
  // of the list and selects it. Its description is translated here, once, when the controller is
  // built.
  m_customModelIdentifier.modelIdentifier = QStringLiteral("custom_model");
  m_customModelIdentifier.displayName = QStringLiteral("Custom Model");
  m_customModelIdentifier.architecture = QStringLiteral("Custom");
  m_customModelIdentifier.framework = QStringLiteral("Custom");
  m_customModelIdentifier.category = QStringLiteral("Custom");
  m_customModelIdentifier.isActive = true;
  m_customModelIdentifier.description = translated("default_or_user_defined_model");
  m_customModelIdentifier.createdAt = now;
  m_customModelIdentifier.updatedAt = now;
}

// Registers the three fixed text fields with the form, then starts three independent loads without
// waiting for them, so their answers may arrive in any order. Fields for retraining inputs are
// added later, by selectRetrainTask, because their names depend on the task.
void ModelsController::onInit() {
  RecordController::onInit();
  for (const auto& [field, text] : {std::pair{QStringLiteral("name"), m_nameController},
                                    std::pair{QStringLiteral("input_shape"), m_inputShapeController},
                                    std::pair{QStringLiteral("target_column"), m_targetColumnController}}) {
    MyFormFieldOptions options;
    options.controller = text;
    m_form->addField(field, options);
  }
  fireAndForget(fetchModelTasks());
  fireAndForget(fetchModelIdentifiers());
  fireAndForget(fetchSckitModelAlgorithms());
}

// Wipes the error lines of the three trainings, so that an old failure is not shown again; this
// body leaves selections and typed text alone.
void ModelsController::onClose() {
  m_trainingFailureText.clear();
  m_sckitFailureText.clear();
  m_retrainFailureText.clear();
  ListController::onClose();
}

// ---- the list ----------------------------------------------------------------

void ModelsController::setDataType(const QString& type) {
  // Choosing the type already in force returns early, which spares the view a rebuild of its rows.
  if (type == m_dataType) return;
  m_dataType = type;
  refilter();
  update();
}

// m_models keeps the whole answer and m_rows just what the filter lets through, so a change of
// type needs no new request.
void ModelsController::applyModels(QList<ModelEntry> models) {
  m_models = std::move(models);
  refilter();
}

void ModelsController::refilter() {
  QList<ModelEntry> shown;
  for (const ModelEntry& model : std::as_const(m_models)) {
    // An empty type means no filter. Otherwise the match is exact: with "image" set, a model whose
    // inputType is "image" stays and one with "text" is left out.
    if (m_dataType.isEmpty() || model.inputType() == m_dataType) shown.append(model);
  }
  m_rows->setRecords(std::move(shown));
}

// The type is set before the fetch, so rows already at hand are filtered at once and the coming
// answer is filtered by the new type as well.
void ModelsController::openPage(const QString& scope, const QString& dataType) {
  setDataType(dataType);
  fetchModels(scope);
  fetchProjects();
}

void ModelsController::refresh() {
  fetchModels(m_scope);
  fetchProjects();
}

void ModelsController::fetchModels(const QString& scope) {
  // Stored before the reload starts, because loadList takes the scope from this member and has no
  // parameter for it.
  m_scope = scope;
  reload();
}

// The awaitable counterpart of fetchModels: it completes when the load has ended, for callers that
// need to act after it. The scope is taken by value so that it lives in the coroutine's frame.
QCoro::Task<> ModelsController::fetchModelsAsync(QString scope) {
  m_scope = scope;
  co_await loadList();
}

QCoro::Task<> ModelsController::loadList() {
  co_await runLoad(
      ModelsService::fetchModelEntries(m_scope), [this](QList<ModelEntry> models) { applyModels(std::move(models)); },
      FailureWords(translated("failed_to_fetch_models"), QStringLiteral(" ")));
}

QCoro::Task<> ModelsController::reloadAfterTraining() { co_await loadList(); }

void ModelsController::fetchProjects() { fireAndForget(fetchProjectsAsync()); }

// Keeps the projects in two shapes: the full records, in which setSelectedProject looks up an id,
// and name and id pairs for the picker. It is tracked by m_projectLoad and m_sideWork, apart from
// the model list's own work.
QCoro::Task<> ModelsController::fetchProjectsAsync() {
  co_await m_projectLoad.run(
      this, m_sideWork, ProjectService::fetchProjects(),
      [this](QList<NewProjectModel> projects) {
        m_projects = std::move(projects);
        QList<Choice> choices;
        choices.reserve(m_projects.size());
        for (const NewProjectModel& project : std::as_const(m_projects)) choices.append({project.name, project.id});
        m_projectChoices->set(std::move(choices));
      },
      translated("failed_to_fetch_projects"));
}

QCoro::Task<> ModelsController::fetchSckitModelAlgorithms() {
  co_await m_algorithmLoad.run(
      this, m_sideWork, ModelsService::fetchSckitModelAlgorithms(),
      [this](QList<SckitModelAlgorithm> algorithms) {
        m_sckitAlgorithms = std::move(algorithms);
        // A type may have been chosen before the algorithms arrived, so the filter is run again
        // over the new list. This also drops a selected algorithm, which belonged to the earlier
        // list.
        setSelectedAlgorithmType(m_selectedAlgorithmType);
      },
      translated("failed_to_fetch_sckit_model_algorithms"));
}

QCoro::Task<> ModelsController::fetchModelIdentifiers() {
  QPointer<ModelsController> guard(this);
  co_await m_identifierLoad.run(
      this, m_sideWork, ModelsService::fetchModelIdentifiers(),
      [this](QList<ModelIdentifier> identifiers) {
        // Starts afresh with the custom entry in front, so a repeated load does not pile up
        // duplicates and the custom entry stays first.
        m_modelIdentifiers = {m_customModelIdentifier};
        m_modelIdentifiers.append(identifiers);
      },
      translated("failed_to_fetch_model_identifiers"));
  // The controller may have been destroyed during the load, and the next line writes to a member.
  if (!guard) co_return;
  // Done outside the callback, so the selection does not depend on the callback having run.
  m_selectedModelIdentifier = m_customModelIdentifier;
}

QCoro::Task<> ModelsController::fetchModelTasks() {
  co_await m_taskLoad.run(
      this, m_sideWork, ModelsService::fetchModelTasks(),
      [this](QList<QJsonObject> tasks) { m_modelTasks = std::move(tasks); }, translated("error_exclamation"));
}

// Copies the matching project, so the selection outlives a later replacement of m_projects. It
// also overwrites the shared name field with a suggestion, "Sales" giving "Sales model", and takes
// back the supervised form's project error. An unknown id changes nothing.
void ModelsController::setSelectedProject(const QString& projectId) {
  for (const NewProjectModel& project : std::as_const(m_projects)) {
    if (project.id != projectId) continue;
    m_selectedProject = project;
    m_nameController->setText(project.name + QStringLiteral(" model"));
    m_sckitFieldErrors.removeIf([](const auto& entry) { return entry.first == QLatin1String("project"); });
    update();
    return;
  }
}

// Describes the deletion as question, request, texts and removal step, and leaves running it to
// RecordKit::deleteRecord. The lambdas copy the id, so they do not depend on this coroutine's
// parameter.
QCoro::Task<bool> ModelsController::deleteRecordAsync(QString modelId) {
  RecordDelete deletion;
  deletion.question = translated("are_you_sure_you_want_to_delete_this_model");
  deletion.send = [modelId] { return ModelsService::deleteModel(modelId); };
  deletion.successText = translated("model_deleted_successfully");
  deletion.failure = translated("failed_to_delete_model");
  deletion.refusal = RefusalWords::AfterPhrase;
  // Every row of that id goes; the list is not loaded again.
  deletion.remove = [this, modelId] {
    // Taken out of m_models and not just out of the shown rows: refilter rebuilds the rows from
    // m_models, so the deleted model would otherwise return with the next change of type.
    m_models.removeIf([&modelId](const ModelEntry& model) { return model.id() == modelId; });
    refilter();
  };
  co_return co_await RecordKit::deleteRecord(this, listWork(), std::move(deletion), notices());
}

void ModelsController::downloadModel(const QString& url) { fireAndForget(downloadModelAsync(url)); }

QCoro::Task<> ModelsController::downloadModelAsync(QString url) {
  QPointer<ModelsController> guard(this);
  try {
    // Thrown instead of shown directly, so that a missing address and a failed transfer go through
    // the same handler and get the same "download_failed" wording.
    if (!isWebAddress(url)) throw AppException(translated("the_model_has_no_download_address"));
    co_await Utils::downloadFile(url);
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(FailureWords(translated("download_failed")).text(error));
  }
}

// ---- the image training ----------------------------------------------------------

QStringList ModelsController::frameworks() { return {QStringLiteral("tensorflow"), QStringLiteral("huggingface")}; }

void ModelsController::setSelectedFramework(const QString& framework) {
  if (framework == m_selectedFramework) return;
  m_selectedFramework = framework;
  update();
}

void ModelsController::prepareCnnTraining() {
  // Replaces whatever shape was typed before; the name and the project stay as they are.
  m_inputShapeController->setText(kDefaultInputShape);
  update();
}

void ModelsController::startTraining() { fireAndForget(startTrainingAsync()); }

// Trains on a selected project. A missing project is reported in the form's error line, a missing
// name or shape in a snack bar, and the checks stop at the first one that fails. A call made while
// a training is running returns at once.
QCoro::Task<> ModelsController::startTrainingAsync() {
  if (m_training.busy()) co_return;
  QPointer<ModelsController> guard(this);
  m_trainingFailureText.clear();
  update();
  if (!m_selectedProject) {
    m_trainingFailureText = translated("please_select_project");
    update();
    co_return;
  }
  // Taken into locals before the first wait, so edits made while the request is under way do not
  // change what is sent. A text of blanks counts as empty.
  const QString name = m_nameController->text().trimmed();
  const QString inputShape = m_inputShapeController->text().trimmed();
  if (name.isEmpty()) {
    Utils::showSnackBar(translated("please_enter_a_name_for_the_training"));
    co_return;
  }
  if (inputShape.isEmpty()) {
    Utils::showSnackBar(translated("please_enter_an_input_shape_for_the_training"));
    co_return;
  }

  // Lives until the coroutine leaves, by whichever return or exception, and so also covers the
  // list reload after a success.
  BusyScope training(this, m_training);
  co_await yieldOnce();
  if (!guard) co_return;
  try {
    const Utils::ResultMap result =
        co_await ModelsService::trainModel(m_selectedFramework, inputShape, name, m_selectedProject->id);
    if (!guard) co_return;
    if (!result.success) {
      // Field names are shown here, unlike in the other two trainings, which pass false.
      m_trainingFailureText = refusalLine(result, true, translated("training_failed"));
      co_return;
    }
    Utils::showSnackBar(translated("model_trained_successfully"), Utils::kSuccessColor);
    // Cleared on success alone: after a refusal or an exception the name and project stay for
    // another attempt.
    m_nameController->clear();
    m_selectedProject.reset();
    // The reload is awaited before the signal, so listeners are told once the attempt to refresh
    // the list is over.
    co_await reloadAfterTraining();
    if (!guard) co_return;
    emit cnnTrainingFinished();
  } catch (const std::exception& error) {
    if (!guard) co_return;
    m_trainingFailureText = FailureWords(translated("training_failed")).text(error);
  }
}

// ---- the supervised training -----------------------------------------------------

QStringList ModelsController::algorithmTypes() { return {QStringLiteral("classification"), QStringLiteral("regression")}; }

// Has no early return for an unchanged type, because fetchSckitModelAlgorithms calls it with the
// current one to refilter a new list. The selected algorithm is dropped since it may not belong to
// the new type.
void ModelsController::setSelectedAlgorithmType(const QString& type) {
  m_selectedAlgorithmType = type;
  m_filteredAlgorithms.clear();
  for (const SckitModelAlgorithm& algorithm : std::as_const(m_sckitAlgorithms)) {
    if (algorithm.modelType == type) m_filteredAlgorithms.append(algorithm);
  }
  m_selectedAlgorithm.reset();
  update();
}

QVariantList ModelsController::algorithmChoices() const {
  QVariantList choices;
  for (const SckitModelAlgorithm& algorithm : m_filteredAlgorithms) {
    // The id travels as text, 7 as "7". setSelectedAlgorith compares in the same form, so both
    // must convert alike.
    choices.append(QVariantMap{{QStringLiteral("text"), algorithm.name},
                               {QStringLiteral("value"), QString::number(algorithm.idOrZero())}});
  }
  return choices;
}

QString ModelsController::selectedAlgorithmId() const {
  return m_selectedAlgorithm ? QString::number(m_selectedAlgorithm->idOrZero()) : QString();
}

// Searches the filtered list, so an algorithm of the other type cannot be selected. An id that is
// not found keeps the previous selection.
void ModelsController::setSelectedAlgorith(const QString& algorithmId) {
  for (const SckitModelAlgorithm& algorithm : std::as_const(m_filteredAlgorithms)) {
    if (QString::number(algorithm.idOrZero()) != algorithmId) continue;
    m_selectedAlgorithm = algorithm;
    update();
    return;
  }
}

QStringList ModelsController::sckitFileExtensions() {
  return {QStringLiteral("pt"),  QStringLiteral("pth"),  QStringLiteral("h5"),   QStringLiteral("keras"),
          QStringLiteral("onnx"), QStringLiteral("pkl"), QStringLiteral("joblib"), QStringLiteral("csv"),
          QStringLiteral("json"), QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("zip")};
}

void ModelsController::selectFile() { fireAndForget(selectFileAsync()); }

QCoro::Task<> ModelsController::selectFileAsync() {
  QPointer<ModelsController> guard(this);
  try {
    FilePickOptions options;
    options.extensions = sckitFileExtensions();
    const std::optional<PickedFiles> files = co_await FilePicker::current()->pick(options);
    // A closed picker or an empty pick leaves the earlier file in place. Of several picked files
    // the first is used.
    if (!guard || !files || files->isEmpty()) co_return;
    m_selectedFile = files->first();
    m_sckitFieldErrors.removeIf([](const auto& entry) { return entry.first == QLatin1String("file"); });
    update();
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(FailureWords(translated("failed_to_select_file")).text(error));
  }
}

void ModelsController::removeFile() {
  m_selectedFile.reset();
  update();
}

// Keeps at most one message per field by removing the old entry before adding the new one. The
// message is handed back so that a caller can use it directly.
QString ModelsController::setError(const QString& field, const QString& message) {
  m_sckitFieldErrors.removeIf([&field](const auto& entry) { return entry.first == field; });
  m_sckitFieldErrors.append({field, message});
  return message;
}

QVariantMap ModelsController::sckitFieldErrors() const {
  QVariantMap errors;
  for (const auto& [field, message] : m_sckitFieldErrors) errors.insert(field, message);
  return errors;
}

void ModelsController::trainSckitModel() { fireAndForget(trainSckitModelAsync()); }

// Unlike the image training, this one gathers every missing input before it stops, so the user
// sees them together. Earlier messages are cleared first, or a field corrected since would still
// be marked.
QCoro::Task<> ModelsController::trainSckitModelAsync() {
  if (m_training.busy()) co_return;
  QPointer<ModelsController> guard(this);
  m_sckitFailureText.clear();
  m_sckitFieldErrors.clear();
  const QString name = m_nameController->text().trimmed();
  if (!m_selectedProject) setError(QStringLiteral("project"), translated("select_a_project"));
  if (!m_selectedAlgorithm) m_sckitFailureText = translated("select_an_algorithm");
  if (name.isEmpty()) setError(QStringLiteral("name"), translated("enter_a_name"));
  if (!m_selectedFile) setError(QStringLiteral("file"), translated("select_a_file"));
  update();
  // The missing algorithm was written to the failure line and not to the field errors, so it needs
  // its own test here; it also guards the dereference below.
  if (hasErrors() || !m_selectedAlgorithm) co_return;

  BusyScope training(this, m_training);
  co_await yieldOnce();
  if (!guard) co_return;
  try {
    // The target column is optional: it is not checked above and goes out trimmed, possibly empty.
    const Utils::ResultMap result =
        co_await ModelsService::trainSckitModel(m_selectedAlgorithm->idOrZero(), *m_selectedFile, name,
                                                m_selectedProject->id, m_targetColumnController->text().trimmed());
    if (!guard) co_return;
    if (!result.success) {
      m_sckitFailureText = refusalLine(result, false, translated("upload_failed"));
      co_return;
    }
    Utils::showSnackBar(translated("model_uploaded_successfully"), Utils::kSuccessColor);
    co_await reloadAfterTraining();
    if (!guard) co_return;
    emit sckitTrainingFinished();
  } catch (const std::exception& error) {
    if (!guard) co_return;
    m_sckitFailureText = FailureWords(translated("upload_failed")).text(error);
  }
}

// ---- the retraining ---------------------------------------------------------------

void ModelsController::resetRetrainForm() {
  m_selectedRetrainTask.reset();
  m_selectedRetrainTaskIndex = -1;
  // The controllers stay alive in m_textInputPool after this list is emptied, so their text has to
  // be cleared here and not just forgotten.
  for (const auto& [name, text] : std::as_const(m_retrainTextInputs)) text->clear();
  m_retrainTextInputs.clear();
  m_retrainFileInputs.clear();
  // An already empty list is left alone, which avoids a needless change of the rows.
  if (m_retrainInputs->count() > 0) m_retrainInputs->setRecords({});
  if (m_retrainRequirements->count() > 0) m_retrainRequirements->setRecords({});
  m_retrainFailureText.clear();
  update();
}

// Looks in m_models, so a model hidden by the type filter is found too. An unknown id returns
// false and leaves the form as it was.
bool ModelsController::prepareRetrain(const QString& modelId) {
  for (const ModelEntry& entry : std::as_const(m_models)) {
    if (entry.id() != modelId) continue;
    resetRetrainForm();
    m_retrainModel = entry.model();
    m_nameController->setText(m_retrainModel->name);
    update();
    return true;
  }
  return false;
}

QVariantList ModelsController::retrainTaskChoices() const {
  QVariantList choices;
  if (!m_retrainModel) return choices;
  const QJsonArray tasks = m_retrainModel->retrainableTasks();
  for (qsizetype i = 0; i < tasks.size(); ++i) {
    // The value is the task's position in retrainableTasks, which selectRetrainTaskAt expects
    // back; the first task has 0.
    choices.append(QVariantMap{{QStringLiteral("text"), tasks.at(i).toObject().value(QStringLiteral("label")).toString()},
                               {QStringLiteral("value"), static_cast<int>(i)}});
  }
  return choices;
}

void ModelsController::selectRetrainTaskAt(int index) {
  if (!m_retrainModel) return;
  const QJsonArray tasks = m_retrainModel->retrainableTasks();
  if (index < 0 || index >= tasks.size()) return;
  selectRetrainTask(tasks.at(index).toObject());
  // Must follow selectRetrainTask, whose reset puts the index back to -1.
  m_selectedRetrainTaskIndex = index;
  update();
}

// Turns a task's description into the form: rows to fill in, lines of required columns, and slots
// for texts and files. The argument must not refer to m_selectedRetrainTask itself, because the
// reset empties that member before the task is copied.
void ModelsController::selectRetrainTask(const QJsonObject& task) {
  resetRetrainForm();
  m_selectedRetrainTask = task;
  // The dialog's two lists, made once for the task: every input's row and
  // every column it asks for, however many (an input may name thousands).
  QList<RetrainInput> rows;
  QList<RetrainRequirement> lines;
  for (const TrainingInput& input : TrainingInput::ofTask(task)) {
    // An input that asks for no column has no heading of its own.
    if (!input.details.isEmpty()) lines.append(RetrainRequirement{input.name, true});
    for (const QJsonValue& value : input.details) {
      const QJsonObject detail = value.toObject();
      const QJsonValue description = detail.value(QStringLiteral("description"));
      // Column "age" with description "Years" gives "age: Years". Without a textual description
      // the type stands in, as in "age: int".
      lines.append(RetrainRequirement{
          detail.value(QStringLiteral("column_name")).toString() + QStringLiteral(": ") +
              (description.isString() ? description.toString() : detail.value(QStringLiteral("type")).toString()),
          false});
    }
    if (input.type == QLatin1String("string")) {
      // A reference into the pool, so assigning to it below also stores the new controller there.
      // Each input name thus gets one controller and one form field, which later tasks with the
      // same input name use again.
      TextFieldController*& text = m_textInputPool[input.name];
      if (!text) {
        text = new TextFieldController(this);
        MyFormFieldOptions options;
        options.controller = text;
        m_form->addField(retrainFieldName(input.name), options);
      }
      text->clear();
      m_retrainTextInputs.append({input.name, text});
      rows.append(RetrainInput{input.name, QStringLiteral("text"), input.description, QString()});
    } else {
      const bool file = input.type == QLatin1String("file") || input.type == QLatin1String("folder");
      // An empty slot means not picked yet. An input named "images" of type "folder" gets a slot
      // too, but its row asks for a project, so updateRetrainFileInputAsync does not find a file
      // row for it.
      if (file) m_retrainFileInputs.append({input.name, std::nullopt});
      // The images: the project whose images are used; other inputs of other
      // types are not asked for.
      if (input.name == kImages) {
        rows.append(RetrainInput{input.name, QStringLiteral("project"), input.description, QString()});
      } else if (file) {
        rows.append(RetrainInput{input.name, QStringLiteral("file"), input.description, QString()});
      }
    }
  }
  m_retrainRequirements->setRecords(std::move(lines));
  m_retrainInputs->setRecords(std::move(rows));
  update();
}

QString ModelsController::retrainTaskDescription() const {
  return m_selectedRetrainTask ? m_selectedRetrainTask->value(QStringLiteral("description")).toString() : QString();
}

// Searches the current task's inputs, not the pool, so a controller left from an earlier task is
// not returned. The result is null for an unknown name and remains owned by this controller.
TextFieldController* ModelsController::retrainTextInput(const QString& name) const {
  for (const auto& [input, text] : m_retrainTextInputs) {
    if (input == name) return text;
  }
  return nullptr;
}

void ModelsController::updateRetrainFileInput(const QString& name) { fireAndForget(updateRetrainFileInputAsync(name)); }

// The name is taken by value, since a reference could dangle while the picker is open. A cancelled
// pick keeps the file chosen before.
QCoro::Task<> ModelsController::updateRetrainFileInputAsync(QString name) {
  QPointer<ModelsController> guard(this);
  try {
    const std::optional<PickedFiles> files = co_await FilePicker::current()->pick(FilePickOptions{});
    if (!guard) co_return;
    if (files && !files->isEmpty()) {
      // The task may have changed while the picker was open: only its own inputs take files.
      for (auto& [input, file] : m_retrainFileInputs) {
        if (input == name) file = files->first();
      }
      // Its row alone changes: the rows keep their items, the button that
      // picked keeps the focus.
      const QList<RetrainInput>& rows = m_retrainInputs->records();
      for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).name != name || rows.at(row).kind != QLatin1String("file")) continue;
        // The records are read-only here, so a changed copy is put in the row's place; the shown
        // name is the one the upload uses.
        RetrainInput changed = rows.at(row);
        changed.fileName = files->first().uploadName();
        m_retrainInputs->replace(row, std::move(changed));
      }
    }
    update();
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(FailureWords(translated("failed_to_select_file")).text(error));
  }
}

// Checks texts first, then files, and stops at the first gap, showing a message and revealing that
// field. Blanks count as empty, though submitRetrainModel sends the text as typed.
bool ModelsController::validateRetrainInputs() {
  // The input found wanting comes into sight, wherever the dialog had
  // scrolled to.
  // A text input is named as its field is labelled ("Language of the
  // reviews"), by its key only when it has no label.
  QHash<QString, QString> labels;
  if (m_selectedRetrainTask) {
    for (const TrainingInput& input : TrainingInput::ofTask(*m_selectedRetrainTask)) {
      if (!input.description.trimmed().isEmpty()) labels.insert(input.name, input.description);
    }
  }
  for (const auto& [name, text] : std::as_const(m_retrainTextInputs)) {
    if (text->text().trimmed().isEmpty()) {
      // The second argument is the fallback: an input without an entry in labels is named by its
      // key.
      Utils::showSnackBar(translated("please_fill_field").arg(labels.value(name, name)));
      m_form->reveal(retrainFieldName(name));
      return false;
    }
  }
  for (const auto& [name, file] : std::as_const(m_retrainFileInputs)) {
    // The "images" slot may stay empty, because that input is answered by the selected project.
    if (name != kImages && !file) {
      Utils::showSnackBar(translated("please_upload_file_for") + QLatin1Char(' ') + name);
      m_form->reveal(retrainFieldName(name));
      return false;
    }
  }
  return true;
}

// The model is copied into the coroutine, so a later prepareRetrain for another model does not
// affect this request. Without a redirect the run ends in retrainFinished.
void ModelsController::submitRetrain() {
  if (!m_retrainModel) return;
  fireAndForget(submitRetrainModel(*m_retrainModel));
}

// Shared by the model list's retraining and the task application's. It has its own busy flag,
// m_retraining, so a running training of the other two kinds does not block it. The parameters are
// values because they are used again after the waits.
QCoro::Task<> ModelsController::submitRetrainModel(Model model, QString taskAppRedirectUrl,
                                                   std::optional<QString> taskApplicationKey) {
  if (m_retraining.busy()) co_return;
  QPointer<ModelsController> guard(this);
  m_retrainFailureText.clear();
  update();
  if (!m_selectedRetrainTask) {
    m_retrainFailureText = translated("please_select_a_task");
    update();
    co_return;
  }
  // The validation has already shown its own message, so no failure line is set here.
  if (!validateRetrainInputs()) co_return;

  BusyScope retraining(this, m_retraining);
  ModelsService::TextInputs texts;
  for (const auto& [name, text] : std::as_const(m_retrainTextInputs)) texts.append({name, text->text()});
  try {
    const Utils::ResultMap result = co_await ModelsService::retrainModel(
        texts, m_retrainFileInputs, model.id, m_nameController->text(), selectedProjectId(), taskApplicationKey,
        m_selectedRetrainTask->value(QStringLiteral("key")).toString());
    if (!guard) co_return;
    if (!result.success) {
      m_retrainFailureText = refusalLine(result, false, translated("retrain_for_model_failed"));
      co_return;
    }
    Utils::showSnackBar(translated("retrain_for_model_completed_successfully") + QStringLiteral(" : ") + model.name,
                        Utils::kSuccessColor);
    co_await reloadAfterTraining();
    if (!guard) co_return;
    // Navigation needs both a target and a non-empty application key. In any other case the signal
    // tells the view that the retraining is over.
    if (!taskAppRedirectUrl.isEmpty() && taskApplicationKey && !taskApplicationKey->isEmpty()) {
      NavigationService::instance()->toNamed(taskAppRedirectUrl);
    } else {
      emit retrainFinished();
    }
  } catch (const std::exception& error) {
    if (!guard) co_return;
    m_retrainFailureText = FailureWords(translated("retrain_for_model_failed")).text(error);
  }
}

// Selects a model together with the task that has the given key. If the model has no such task,
// the form is emptied, so inputs of the previous model's task do not linger. The task index stays
// at -1, as the choice was not made by position.
void ModelsController::setSelectedModel(const Model& model, const QString& taskKey) {
  if (!m_selectedModel || !(*m_selectedModel == model)) m_selectedModel = model;
  if (const std::optional<QJsonObject> task = model.taskWithKey(taskKey)) {
    selectRetrainTask(*task);
  } else {
    resetRetrainForm();
  }
  update();
}

// Prepares a retraining started from a task application. Its models are offered first;
// selectTaskAppModel must then pick one, which also selects the task by the key stored here,
// before submitTaskAppRetrain does anything.
void ModelsController::prepareTaskAppRetrain(const QVariantMap& application) {
  const QJsonObject json = QJsonObject::fromVariantMap(application);
  resetRetrainForm();
  m_selectedModel.reset();
  m_taskAppModels.clear();
  for (const QJsonValue& item : json.value(QStringLiteral("hf_models")).toArray()) {
    try {
      m_taskAppModels.append(Model::fromJson(item.toObject()));
    } catch (const JsonTypeError&) {
      // A model the list cannot read is not offered.
    }
  }
  const QJsonValue id = json.value(QStringLiteral("id"));
  // The id may arrive as a number or as text: 12 becomes "12" and "12" stays as it is.
  // submitTaskAppRetrain turns it back into a number for the route.
  m_taskAppId = id.isDouble() ? QString::number(id.toInteger()) : id.toString();
  m_taskAppKey = json.value(QStringLiteral("key")).toString();
  m_taskAppTaskKey = json.value(QStringLiteral("task_key")).toString();
  m_nameController->setText(json.value(QStringLiteral("name")).toString());
  fetchProjects();
  update();
}

QVariantList ModelsController::taskAppModelChoices() const {
  QVariantList choices;
  for (const Model& model : m_taskAppModels) {
    choices.append(QVariantMap{{QStringLiteral("text"), model.name}, {QStringLiteral("value"), model.id}});
  }
  return choices;
}

// Takes the model from the list built by prepareTaskAppRetrain; an id that is not in it leaves the
// selection and the form unchanged.
void ModelsController::selectTaskAppModel(const QString& modelId) {
  for (const Model& model : std::as_const(m_taskAppModels)) {
    if (model.id == modelId) {
      setSelectedModel(model, m_taskAppTaskKey);
      return;
    }
  }
}

void ModelsController::submitTaskAppRetrain() {
  if (!m_selectedModel) return;
  // The page to show after a success, built before the request so that it belongs to the
  // application being submitted now.
  const QString redirect = RoutesName::taskApplicationsPredictions() + QStringLiteral("?s=") +
                           NavigationService::encodeRouteId(m_taskAppId.toInt());
  fireAndForget(submitRetrainModel(*m_selectedModel, redirect, m_taskAppKey));
}
