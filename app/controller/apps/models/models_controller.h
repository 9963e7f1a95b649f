#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/kit/choice_list.h"
#include "controller/kit/record_controller.h"
#include "controller/kit/record_delete.h"
#include "controller/kit/record_list_model.h"
#include "controller/kit/side_load.h"
#include "helpers/forms/my_form_validator.h"
#include "helpers/forms/text_field_controller.h"
#include "model/models.h"
#include "model/new_project_model.h"
#include "model/picked_file.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <utility>

/// One input of the chosen retraining task, as its dialog shows it: its
/// `name`, its `kind` ("text", "project" or "file"), its `label` (a text
/// input's) and the `fileName` picked for a file input (empty: none yet).
struct RetrainInput {
  Q_GADGET
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString kind MEMBER kind)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString fileName MEMBER fileName)

 public:
  QString name;
  QString kind;
  QString label;
  QString fileName;
};

/// One line of what the chosen retraining task's inputs need: an input's own
/// line (`heading`, `words` its name) or a column it asks for (`words` its
/// "name: description").
struct RetrainRequirement {
  Q_GADGET
  Q_PROPERTY(QString words MEMBER words)
  Q_PROPERTY(bool heading MEMBER heading)

 public:
  QString words;
  bool heading = false;
};

/// The retraining task's inputs; each row also gives "fileText" (the file's
/// name, or "no_file_selected" in the current language).
class RetrainInputListModel : public RecordListModel<RetrainInput> {
 public:
  explicit RetrainInputListModel(QObject* parent = nullptr);
};

/// The lines of what the inputs need; each row also gives "lineText" (an
/// input's line: "required_columns" in the current language, its name and
/// ":"; a column's: its words).
class RetrainRequirementListModel : public RecordListModel<RetrainRequirement> {
 public:
  explicit RetrainRequirementListModel(QObject* parent = nullptr);
};

/// The trained-models page and the dialogs it opens: the model list (one input
/// type, or every model of a scope), deletion and download, the image (CNN)
/// and supervised training forms, and the retraining form of a model or of a
/// task application's model. The dialogs work on the page's controller; what
/// one leaves in it (the project, the name, a picked file) is still there the
/// next time, except what resetRetrainForm and the dialogs reset.
///
/// Failures are said in red snack bars or on a dialog's error line; a dialog's
/// success emits its own signal, on which that dialog alone closes.
class ModelsController : public RecordController {
  Q_OBJECT
  QML_ELEMENT

  /// The page's rows: the models of its input type (every model without one).
  Q_PROPERTY(RecordListModelBase* rows READ rowsModel CONSTANT)
  /// How many models the last load gave, whatever their input type.
  Q_PROPERTY(int modelCount READ modelCount NOTIFY updated)
  /// The scope the page loads ("" or "public") and its input type ("" for all).
  Q_PROPERTY(QString scope READ scope NOTIFY updated)
  Q_PROPERTY(QString dataType READ dataType WRITE setDataType NOTIFY updated)

  /// The projects every project drop-down offers (name, id), set once per
  /// load of the projects: each of a retraining's rows reads the same list.
  Q_PROPERTY(ChoiceList* projectChoices READ projectChoices CONSTANT)
  /// The chosen project's id; empty when none.
  Q_PROPERTY(QString selectedProjectId READ selectedProjectId NOTIFY updated)
  /// The model name, shared by the two training forms and the retraining form.
  Q_PROPERTY(TextFieldController* nameController READ nameController CONSTANT)
  /// The dialogs' text fields by name: "name", "input_shape", "target_column",
  /// and "input:" + the name of each text input of the chosen retraining task.
  Q_PROPERTY(MyFormValidator* form READ form CONSTANT)

  /// The image training: frameworks offered, the chosen one, the input shape,
  /// the error line, and whether a training request runs (either form).
  Q_PROPERTY(QStringList frameworks READ frameworks CONSTANT)
  Q_PROPERTY(QString selectedFramework READ selectedFramework WRITE setSelectedFramework NOTIFY updated)
  Q_PROPERTY(TextFieldController* inputShapeController READ inputShapeController CONSTANT)
  Q_PROPERTY(QString trainingFailureText READ trainingFailureText NOTIFY updated)
  Q_PROPERTY(bool trainingSubmitting READ trainingSubmitting NOTIFY updated)

  /// The supervised training: target column, its type, the algorithms of that
  /// type ([{text: name, value: id}]) and the chosen one, the data file, the
  /// messages of missing fields ("project", "name", "file") and the error line.
  Q_PROPERTY(TextFieldController* targetColumnController READ targetColumnController CONSTANT)
  Q_PROPERTY(QStringList algorithmTypes READ algorithmTypes CONSTANT)
  Q_PROPERTY(QString selectedAlgorithmType READ selectedAlgorithmType WRITE setSelectedAlgorithmType NOTIFY updated)
  Q_PROPERTY(QVariantList algorithmChoices READ algorithmChoices NOTIFY updated)
  Q_PROPERTY(QString selectedAlgorithmId READ selectedAlgorithmId NOTIFY updated)
  Q_PROPERTY(QString selectedFileName READ selectedFileName NOTIFY updated)
  Q_PROPERTY(QVariantMap sckitFieldErrors READ sckitFieldErrors NOTIFY updated)
  Q_PROPERTY(QString sckitFailureText READ sckitFailureText NOTIFY updated)
  /// The data file types a supervised training takes, in the picker's order.
  Q_PROPERTY(QStringList sckitFileExtensions READ sckitFileExtensions CONSTANT)

  /// The retraining: the model's name, its tasks that need inputs
  /// ([{text: label, value: index}]), the chosen one (-1: none), its
  /// description, the columns each input needs (a list model, one line each
  /// after the input's own: RetrainRequirementListModel), the inputs to fill
  /// (a list model: RetrainInputListModel; a picked file changes its input's
  /// row alone, so the row keeps its items and their focus), the error line,
  /// and whether a retraining runs. Both lists are set once per task chosen.
  Q_PROPERTY(QString retrainModelName READ retrainModelName NOTIFY updated)
  Q_PROPERTY(QVariantList retrainTaskChoices READ retrainTaskChoices NOTIFY updated)
  Q_PROPERTY(int selectedRetrainTaskIndex READ selectedRetrainTaskIndex NOTIFY updated)
  Q_PROPERTY(bool hasRetrainTask READ hasRetrainTask NOTIFY updated)
  Q_PROPERTY(QString retrainTaskDescription READ retrainTaskDescription NOTIFY updated)
  Q_PROPERTY(RecordListModelBase* retrainRequirements READ retrainRequirementRows CONSTANT)
  Q_PROPERTY(RecordListModelBase* retrainInputs READ retrainInputRows CONSTANT)
  Q_PROPERTY(QString retrainFailureText READ retrainFailureText NOTIFY updated)
  Q_PROPERTY(bool retrainSubmitting READ retrainSubmitting NOTIFY updated)

  /// A task application's retraining (see prepareTaskAppRetrain): its models
  /// ([{text: name, value: id}]) and the chosen one's id (empty: none yet).
  Q_PROPERTY(QVariantList taskAppModelChoices READ taskAppModelChoices NOTIFY updated)
  Q_PROPERTY(QString selectedModelId READ selectedModelId NOTIFY updated)

 public:
  Q_INVOKABLE explicit ModelsController(QObject* parent = nullptr);

  [[nodiscard]] RecordListModelBase* records() const override { return m_rows; }

  /// The image training's default input shape.
  static inline const QString kDefaultInputShape = QStringLiteral("[3,128,128]");

  [[nodiscard]] RecordListModel<ModelEntry>* rows() const { return m_rows; }
  [[nodiscard]] RecordListModelBase* rowsModel() const { return m_rows; }
  [[nodiscard]] const QList<ModelEntry>& models() const { return m_models; }
  [[nodiscard]] int modelCount() const { return static_cast<int>(m_models.size()); }
  [[nodiscard]] const QString& scope() const { return m_scope; }
  [[nodiscard]] const QString& dataType() const { return m_dataType; }
  void setDataType(const QString& type);

  [[nodiscard]] const QList<NewProjectModel>& projects() const { return m_projects; }
  [[nodiscard]] ChoiceList* projectChoices() const { return m_projectChoices; }
  [[nodiscard]] const std::optional<NewProjectModel>& selectedProject() const { return m_selectedProject; }
  [[nodiscard]] QString selectedProjectId() const { return m_selectedProject ? m_selectedProject->id : QString(); }
  [[nodiscard]] TextFieldController* nameController() const { return m_nameController; }
  [[nodiscard]] MyFormValidator* form() const { return m_form; }

  [[nodiscard]] static QStringList frameworks();
  [[nodiscard]] const QString& selectedFramework() const { return m_selectedFramework; }
  void setSelectedFramework(const QString& framework);
  [[nodiscard]] TextFieldController* inputShapeController() const { return m_inputShapeController; }
  [[nodiscard]] const QString& trainingFailureText() const { return m_trainingFailureText; }
  [[nodiscard]] bool trainingSubmitting() const { return m_training.busy(); }

  [[nodiscard]] TextFieldController* targetColumnController() const { return m_targetColumnController; }
  [[nodiscard]] static QStringList algorithmTypes();
  [[nodiscard]] const QString& selectedAlgorithmType() const { return m_selectedAlgorithmType; }
  /// Chooses the target column's type: the algorithms offered become those
  /// of that type, and none is chosen.
  Q_INVOKABLE void setSelectedAlgorithmType(const QString& type);
  [[nodiscard]] const QList<SckitModelAlgorithm>& sckitAlgorithms() const { return m_sckitAlgorithms; }
  [[nodiscard]] const QList<SckitModelAlgorithm>& filteredAlgorithms() const { return m_filteredAlgorithms; }
  [[nodiscard]] QVariantList algorithmChoices() const;
  [[nodiscard]] const std::optional<SckitModelAlgorithm>& selectedAlgorithm() const { return m_selectedAlgorithm; }
  [[nodiscard]] QString selectedAlgorithmId() const;
  [[nodiscard]] const std::optional<PickedFile>& selectedFile() const { return m_selectedFile; }
  [[nodiscard]] QString selectedFileName() const { return m_selectedFile ? m_selectedFile->uploadName() : QString(); }
  [[nodiscard]] QVariantMap sckitFieldErrors() const;
  [[nodiscard]] const QString& sckitFailureText() const { return m_sckitFailureText; }
  [[nodiscard]] static QStringList sckitFileExtensions();

  [[nodiscard]] const QList<QJsonObject>& modelTasks() const { return m_modelTasks; }
  [[nodiscard]] const QList<ModelIdentifier>& modelIdentifiers() const { return m_modelIdentifiers; }
  [[nodiscard]] const std::optional<ModelIdentifier>& selectedModelIdentifier() const { return m_selectedModelIdentifier; }
  [[nodiscard]] const ModelIdentifier& customModelIdentifier() const { return m_customModelIdentifier; }

  [[nodiscard]] QString retrainModelName() const { return m_retrainModel ? m_retrainModel->name : QString(); }
  [[nodiscard]] QVariantList retrainTaskChoices() const;
  [[nodiscard]] int selectedRetrainTaskIndex() const { return m_selectedRetrainTaskIndex; }
  [[nodiscard]] bool hasRetrainTask() const { return m_selectedRetrainTask.has_value(); }
  [[nodiscard]] const std::optional<QJsonObject>& selectedRetrainTask() const { return m_selectedRetrainTask; }
  [[nodiscard]] QString retrainTaskDescription() const;
  [[nodiscard]] RetrainRequirementListModel* retrainRequirements() const { return m_retrainRequirements; }
  [[nodiscard]] RecordListModelBase* retrainRequirementRows() const { return m_retrainRequirements; }
  [[nodiscard]] RetrainInputListModel* retrainInputs() const { return m_retrainInputs; }
  [[nodiscard]] RecordListModelBase* retrainInputRows() const { return m_retrainInputs; }
  [[nodiscard]] const QString& retrainFailureText() const { return m_retrainFailureText; }
  [[nodiscard]] bool retrainSubmitting() const { return m_retraining.busy(); }
  [[nodiscard]] const std::optional<Model>& selectedModel() const { return m_selectedModel; }

  /// Starts the catalogue loads: model tasks, model identifiers, algorithms.
  void onInit() override;
  /// Empties the error lines.
  void onClose() override;

  /// The page is shown: loads its scope's models and the projects.
  Q_INVOKABLE void openPage(const QString& scope, const QString& dataType);
  /// The refresh button: the models and the projects again (not the catalogues).
  void refresh() override;
  /// Loads the models of a scope (a newer load supersedes an older one).
  Q_INVOKABLE void fetchModels(const QString& scope);
  [[nodiscard]] QCoro::Task<> fetchModelsAsync(QString scope);
  Q_INVOKABLE void fetchProjects();
  [[nodiscard]] QCoro::Task<> fetchProjectsAsync();
  [[nodiscard]] QCoro::Task<> fetchSckitModelAlgorithms();
  [[nodiscard]] QCoro::Task<> fetchModelIdentifiers();
  [[nodiscard]] QCoro::Task<> fetchModelTasks();

  /// Chooses the project (by id) and names the model after it: "<name> model".
  Q_INVOKABLE void setSelectedProject(const QString& projectId);

  /// Asks first, then deletes the model and drops its rows (no reload).
  /// True when the gateway agreed.
  [[nodiscard]] QCoro::Task<bool> deleteRecordAsync(QString id) override;
  /// Saves the model's file in the documents folder under its own name (a
  /// taken name gets a number); only http and https addresses are fetched.
  Q_INVOKABLE void downloadModel(const QString& url);
  [[nodiscard]] QCoro::Task<> downloadModelAsync(QString url);

  /// The image training form opens: the input shape starts at its default.
  Q_INVOKABLE void prepareCnnTraining();
  /// Checks the image training form and sends it.
  Q_INVOKABLE void startTraining();
  [[nodiscard]] QCoro::Task<> startTrainingAsync();

  /// Picks the supervised training's data file (cancelling keeps the last).
  Q_INVOKABLE void selectFile();
  [[nodiscard]] QCoro::Task<> selectFileAsync();
  Q_INVOKABLE void removeFile();
  /// Chooses the algorithm by id among those offered.
  Q_INVOKABLE void setSelectedAlgorith(const QString& algorithmId);
  /// Records a missing field's message; gives the message back.
  QString setError(const QString& field, const QString& message);
  [[nodiscard]] bool hasErrors() const { return !m_sckitFieldErrors.isEmpty(); }
  /// Checks the supervised training form (every missing item at once) and sends it.
  Q_INVOKABLE void trainSckitModel();
  [[nodiscard]] QCoro::Task<> trainSckitModelAsync();

  /// Forgets the retraining's task, inputs and error (the project and the
  /// name stay).
  Q_INVOKABLE void resetRetrainForm();
  /// The retraining form opens for one of the page's models: the form is
  /// reset and the name field takes the model's name. False when no listed
  /// model has the id.
  Q_INVOKABLE bool prepareRetrain(const QString& modelId);
  /// Chooses the retraining task by its place among the model's tasks that
  /// need inputs.
  Q_INVOKABLE void selectRetrainTaskAt(int index);
  void selectRetrainTask(const QJsonObject& task);
  /// The text of a text input of the chosen task (none for another name); in
  /// the form as "input:" + its name.
  Q_INVOKABLE TextFieldController* retrainTextInput(const QString& name) const;
  /// Picks the file of a file input.
  Q_INVOKABLE void updateRetrainFileInput(const QString& name);
  [[nodiscard]] QCoro::Task<> updateRetrainFileInputAsync(QString name);
  /// True when every text input holds text and every file input (but the
  /// images) a file; otherwise says which one is missing in red.
  bool validateRetrainInputs();
  /// Retrains the model of prepareRetrain.
  Q_INVOKABLE void submitRetrain();
  /// The retraining attempt; with a task application's key and a route, that
  /// route opens on success instead of the dialog closing.
  [[nodiscard]] QCoro::Task<> submitRetrainModel(Model model, QString taskAppRedirectUrl = QString(),
                                                 std::optional<QString> taskApplicationKey = std::nullopt);

  /// A task application's retraining form opens: `application` is the
  /// application as the gateway gives it ("id", "key", "task_key", "name",
  /// "description", "hf_models": its models). The form is reset, the name
  /// field takes the application's name, and the projects load.
  Q_INVOKABLE void prepareTaskAppRetrain(const QVariantMap& application);
  [[nodiscard]] QVariantList taskAppModelChoices() const;
  [[nodiscard]] QString selectedModelId() const { return m_selectedModel ? m_selectedModel->id : QString(); }
  /// Chooses one of the application's models by id (see setSelectedModel).
  Q_INVOKABLE void selectTaskAppModel(const QString& modelId);
  /// Retrains the chosen model for the application; on success its
  /// predictions page opens over the dialog.
  Q_INVOKABLE void submitTaskAppRetrain();

  /// The task application's retraining: chooses its model; when that model
  /// has a task with the application's task key, that task is chosen (none
  /// matching clears the task and its inputs, so the form asks for one).
  void setSelectedModel(const Model& model, const QString& taskKey);

 signals:
  /// The image training succeeded (the list is reloaded): its dialog closes.
  void cnnTrainingFinished();
  /// The supervised training succeeded (the list is reloaded): its dialog closes.
  void sckitTrainingFinished();
  /// A retraining succeeded (the list is reloaded): its dialog closes.
  void retrainFinished();

 protected:
  QCoro::Task<> loadList() override;

 private:
  void applyModels(QList<ModelEntry> models);
  void refilter();
  /// The list again after a training, with the page's own scope.
  QCoro::Task<> reloadAfterTraining();

  /// Every model of the last load, as small rows; m_rows shows those of the
  /// page's input type.
  QList<ModelEntry> m_models;
  RecordListModel<ModelEntry>* m_rows;
  QString m_scope;
  QString m_dataType;

  SideLoad m_projectLoad;
  SideLoad m_algorithmLoad;
  SideLoad m_identifierLoad;
  SideLoad m_taskLoad;
  BusyCounter m_sideWork;
  BusyCounter m_training;
  BusyCounter m_retraining;

  QList<NewProjectModel> m_projects;
  std::optional<NewProjectModel> m_selectedProject;
  TextFieldController* m_nameController;
  TextFieldController* m_inputShapeController;
  TextFieldController* m_targetColumnController;
  MyFormValidator* m_form;
  /// Every text input's field made so far, by input name: the form keeps
  /// them, so a task chosen again reuses (and empties) them.
  QMap<QString, TextFieldController*> m_textInputPool;

  QString m_selectedFramework = QStringLiteral("huggingface");
  QString m_trainingFailureText;

  QList<SckitModelAlgorithm> m_sckitAlgorithms;
  QList<SckitModelAlgorithm> m_filteredAlgorithms;
  std::optional<SckitModelAlgorithm> m_selectedAlgorithm;
  QString m_selectedAlgorithmType = QStringLiteral("classification");
  std::optional<PickedFile> m_selectedFile;
  QList<std::pair<QString, QString>> m_sckitFieldErrors;
  QString m_sckitFailureText;

  QList<QJsonObject> m_modelTasks;
  QList<ModelIdentifier> m_modelIdentifiers;
  std::optional<ModelIdentifier> m_selectedModelIdentifier;
  ModelIdentifier m_customModelIdentifier;

  std::optional<Model> m_retrainModel;
  std::optional<Model> m_selectedModel;
  std::optional<QJsonObject> m_selectedRetrainTask;
  int m_selectedRetrainTaskIndex = -1;
  QList<std::pair<QString, TextFieldController*>> m_retrainTextInputs;
  QList<std::pair<QString, std::optional<PickedFile>>> m_retrainFileInputs;
  RetrainInputListModel* m_retrainInputs;
  RetrainRequirementListModel* m_retrainRequirements;
  ChoiceList* m_projectChoices;
  QString m_retrainFailureText;

  QList<Model> m_taskAppModels;
  QString m_taskAppId;
  QString m_taskAppKey;
  QString m_taskAppTaskKey;
};
