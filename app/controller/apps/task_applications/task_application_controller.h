#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/kit/list_controller.h"
#include "controller/kit/record_list_model.h"
#include "controller/kit/side_load.h"
#include "model/models.h"
#include "model/new_project_model.h"
#include "model/picked_file.h"
#include "model/task_application.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

/// The task-application catalogue and the values of an application's
/// prediction form. The catalogue page shows `applications` (the catalogue
/// filtered by the applied search text) and starts each card's actions here;
/// the prediction page, opened over it, works on the same controller
/// (ControllerRegistry::share): the application it shows, the form's values,
/// and the sending of a prediction, with the categories, projects and
/// languages the catalogue loaded; so does the catalogue that page's "go
/// back" opens over it. Opened with no catalogue beneath, the prediction page
/// has one of its own, which loads them.
///
/// Failures of the loads are said in red snack bars and keep what was shown.
class TaskApplicationController : public ListController {
  Q_OBJECT
  QML_ELEMENT

  /// The cards: the catalogue filtered by `searchText`, in catalogue order.
  /// Roles: "recordId", "name", "taskName", "description", "countsText" (the
  /// counts line) and "knowledgeBase" (it answers from uploaded documents).
  Q_PROPERTY(RecordListModelBase* applications READ applicationRows CONSTANT)
  /// How many applications the catalogue holds, whatever the search.
  Q_PROPERTY(int catalogueCount READ catalogueCount NOTIFY updated)
  /// A prediction of the prediction page is running (loads do not count;
  /// `loading` is any of the loads: the catalogue, an application, the
  /// categories, the projects).
  Q_PROPERTY(bool submitting READ submitting NOTIFY updated)
  /// The search text applied to the catalogue (300 ms after the last change).
  Q_PROPERTY(QString searchText READ searchText NOTIFY updated)
  /// The allowed content data has arrived.
  Q_PROPERTY(bool categoriesLoaded READ categoriesLoaded NOTIFY updated)
  /// Category choices of the prediction form: content, size and synopsis.
  Q_PROPERTY(QStringList contentCategories READ contentCategories NOTIFY updated)
  Q_PROPERTY(QStringList sizeCategories READ sizeCategories NOTIFY updated)
  Q_PROPERTY(QStringList summaryCategories READ summaryCategories NOTIFY updated)
  /// The user's projects as choices: [{text: name, value: id}].
  Q_PROPERTY(QVariantList projectChoices READ projectChoices NOTIFY updated)
  /// The language names offered for translation.
  Q_PROPERTY(QStringList languages READ languages NOTIFY updated)

  /// The prediction page's application (the gateway's object; empty while
  /// none) and the chosen model's id (empty while none).
  Q_PROPERTY(QVariantMap selectedTaskApplication READ selectedTaskApplicationMap NOTIFY updated)
  /// True while the prediction page's application loads.
  Q_PROPERTY(bool applicationLoading READ applicationLoading NOTIFY updated)
  /// The newest load of the prediction page's application failed: its
  /// message; empty otherwise.
  Q_PROPERTY(QString applicationFailureText READ applicationFailureText NOTIFY updated)
  /// The gateway answered that the application asked for is not there (404).
  Q_PROPERTY(bool applicationMissing READ applicationMissing NOTIFY updated)
  Q_PROPERTY(QString selectedModelId READ selectedModelId NOTIFY updated)
  /// The models a prediction may run on (the application's retrained ones):
  /// [{text: name, value: id}].
  Q_PROPERTY(QVariantList modelChoices READ modelChoices NOTIFY updated)
  /// The inputs the prediction form shows for the application and data type,
  /// in order (see formRowsFor).
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant formRows READ formRows NOTIFY updated)
  /// The form's values. "" stands for none in category, sizeCategory and projectId.
  Q_PROPERTY(QString dataType READ dataType WRITE setDataType NOTIFY updated)
  Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY updated)
  Q_PROPERTY(QString sizeCategory READ sizeCategory WRITE setSizeCategory NOTIFY updated)
  Q_PROPERTY(QString projectId READ projectId WRITE setProjectId NOTIFY updated)
  Q_PROPERTY(QString documentFileName READ documentFileName NOTIFY updated)
  Q_PROPERTY(QString sentence1 MEMBER m_sentence1 NOTIFY updated)
  Q_PROPERTY(QString sentence2 MEMBER m_sentence2 NOTIFY updated)
  Q_PROPERTY(QString prompt MEMBER m_prompt NOTIFY updated)
  Q_PROPERTY(QString sourceLanguage MEMBER m_sourceLanguage NOTIFY updated)
  Q_PROPERTY(QString targetLanguage MEMBER m_targetLanguage NOTIFY updated)
  Q_PROPERTY(QString size MEMBER m_size NOTIFY updated)
  Q_PROPERTY(QString contextText MEMBER m_contextText NOTIFY updated)

 public:
  Q_INVOKABLE explicit TaskApplicationController(QObject* parent = nullptr);

  /// How long the search waits for the typing to stop.
  static constexpr int kSearchDelayMs = 300;
  /// The asset of the language names.
  static inline const QString kLanguagesAsset = QStringLiteral("assets/languages.json");

  [[nodiscard]] RecordListModel<TaskApplicationEntry>* applications() const { return m_rows; }
  [[nodiscard]] RecordListModelBase* applicationRows() const { return m_rows; }
  [[nodiscard]] const TaskApplicationCatalogue& catalogue() const { return m_catalogue; }
  [[nodiscard]] int catalogueCount() const { return static_cast<int>(m_catalogue.entries.size()); }
  [[nodiscard]] bool submitting() const { return m_predicting.busy() && m_runningRound == m_predictionRound; }
  [[nodiscard]] const QString& searchText() const { return m_searchText; }
  /// The catalogue filtered by the search text (the whole catalogue without one).
  [[nodiscard]] QList<TaskApplicationEntry> filteredTasks() const;

  [[nodiscard]] const std::optional<AllowedCategory>& allowedCategories() const { return m_allowedCategories; }
  [[nodiscard]] bool categoriesLoaded() const { return m_allowedCategories.has_value(); }
  [[nodiscard]] QStringList contentCategories() const;
  [[nodiscard]] QStringList sizeCategories() const;
  [[nodiscard]] QStringList summaryCategories() const;
  [[nodiscard]] const QList<NewProjectModel>& projects() const { return m_projects; }
  [[nodiscard]] QVariantList projectChoices() const;
  [[nodiscard]] const QStringList& languages() const { return m_languages; }

  [[nodiscard]] const std::optional<TaskApplication>& selectedTaskApplication() const { return m_selectedTaskApplication; }
  [[nodiscard]] QVariantMap selectedTaskApplicationMap() const;
  [[nodiscard]] bool applicationLoading() const { return m_applicationLoad.loading(); }
  [[nodiscard]] const QString& applicationFailureText() const { return m_applicationLoad.failureText(); }
  [[nodiscard]] bool applicationMissing() const { return m_applicationLoad.missing(); }
  [[nodiscard]] const std::optional<Model>& selectedModel() const { return m_selectedModel; }
  [[nodiscard]] QString selectedModelId() const { return m_selectedModel ? m_selectedModel->id : QString(); }
  [[nodiscard]] QVariantList modelChoices() const;
  [[nodiscard]] QStringList formRows() const;
  /// The prediction form's inputs for an application key and data type, in
  /// the order shown: "sentence1", "sentence2", "contentCategory",
  /// "sizeCategory", "size", "summaryCategory", "prompt", "context",
  /// "sourceLanguage", "targetLanguage", "document", "project".
  [[nodiscard]] static QStringList formRowsFor(const QString& key, const QString& dataType,
                                               const std::optional<AllowedCategory>& allowed);
  [[nodiscard]] const QString& dataType() const { return m_dataType; }
  void setDataType(const QString& type);
  [[nodiscard]] QString category() const { return m_category.value_or(QString()); }
  void setCategory(const QString& category);
  [[nodiscard]] QString sizeCategory() const { return m_sizeCategory.value_or(QString()); }
  void setSizeCategory(const QString& category);
  [[nodiscard]] QString projectId() const { return m_projectId.value_or(QString()); }
  void setProjectId(const QString& projectId);
  [[nodiscard]] const std::optional<PickedFile>& documentFile() const { return m_documentFile; }
  [[nodiscard]] QString documentFileName() const { return m_documentFile ? m_documentFile->uploadName() : QString(); }
  [[nodiscard]] const QString& sourceLanguage() const { return m_sourceLanguage; }
  [[nodiscard]] const QString& targetLanguage() const { return m_targetLanguage; }

  /// Whether the application of this key answers from uploaded documents:
  /// false until the allowed content data has arrived.
  [[nodiscard]] bool isKnowledgeBase(const QString& key) const;
  /// The counts line of an application's card.
  [[nodiscard]] QString countsText(const TaskApplicationEntry& entry) const;

  /// Starts the catalogue, the allowed content data, the projects and the languages.
  void onInit() override;
  /// Stops a pending search.
  void onClose() override;
  /// The refresh button: the four loads again.
  void refresh() override;

  Q_INVOKABLE void fetchTaskApplications() { reload(); }
  [[nodiscard]] QCoro::Task<> fetchTaskApplicationsAsync();
  /// Loads one application for the prediction page: it becomes the selected
  /// one, its first retrained model the selected model (none when it has
  /// none, so that no model of another application is sent), and the data
  /// type "document" for a document application, else "text". Another
  /// application than the one shown empties the form first.
  Q_INVOKABLE void fetchTaskApplication(qint64 id);
  [[nodiscard]] QCoro::Task<> fetchTaskApplicationAsync(qint64 id);
  Q_INVOKABLE void fetchCategories();
  [[nodiscard]] QCoro::Task<> fetchCategoriesAsync();
  Q_INVOKABLE void fetchProjects();
  [[nodiscard]] QCoro::Task<> fetchProjectsAsync();
  /// Reads the language names; a missing or unreadable asset changes nothing.
  Q_INVOKABLE void loadLanguages();

  /// The search field changed: its text applies once 300 ms pass without
  /// another change.
  Q_INVOKABLE void setSearch(const QString& text);

  /// Chooses the prediction model by id among the selected application's models.
  Q_INVOKABLE void selectModel(const QString& modelId);
  /// Picks the document of a prediction (pdf, txt or docx); cancelling keeps it.
  Q_INVOKABLE void selectFile();
  [[nodiscard]] QCoro::Task<> selectFileAsync();
  Q_INVOKABLE void removeFile();

  /// Sends the prediction of the selected application with the form's values,
  /// for the prediction page that asks (null: none); does nothing while a
  /// prediction runs.
  Q_INVOKABLE void makePrediction(QObject* page = nullptr);
  [[nodiscard]] QCoro::Task<> makePredictionAsync();
  /// A prediction page went: what it started ends with it. Its prediction
  /// still to be answered says nothing when it is (no text dialog, no snack
  /// bar) and is no longer under way for the catalogue the page read this
  /// controller from; another page's goes on.
  Q_INVOKABLE void predictionPageClosed(QObject* page);

  /// A card's Predict: opens the application's prediction page over the
  /// catalogue when it has models to predict with (or is a knowledge-base
  /// application); otherwise says so. True when the page opened.
  Q_INVOKABLE bool openPrediction(qint64 applicationId);
  /// A card's Train: the dialog to open, "knowledgeBase" (the document
  /// upload) or "retrain", after choosing the application's first model; ""
  /// (and a red snack bar) when it has no models to train.
  Q_INVOKABLE QString prepareTraining(qint64 applicationId);
  /// What the count beside the search reads: how many applications the
  /// catalogue holds, or with a search how many of them it found.
  Q_INVOKABLE QString countText(int found, int held, bool searching) const;
  /// A card's Training data: opens the application's data link in the
  /// browser when it is a web address; nothing otherwise.
  Q_INVOKABLE void openTrainingData(qint64 applicationId);
  /// The application as the gateway sent it (empty when not listed): what the
  /// dialogs are opened with.
  Q_INVOKABLE QVariantMap application(qint64 applicationId) const;

  /// The prediction page's route for an application.
  [[nodiscard]] static QString predictionRoute(qint64 applicationId);

 signals:
  /// A prediction of the application succeeded: its prediction list reloads
  /// from the first page.
  void predictionsReloadRequested(const QString& taskAppId);

 protected:
  QCoro::Task<> loadList() override { return fetchTaskApplicationsAsync(); }

 private:
  [[nodiscard]] const TaskApplicationEntry* entry(qint64 applicationId) const;
  /// The application of a card, read whole.
  [[nodiscard]] std::optional<TaskApplication> find(qint64 applicationId) const;
  void refilter();
  /// Empties the prediction form's texts and choices (the languages stay).
  void clearForm();

  TaskApplicationCatalogue m_catalogue;
  RecordListModel<TaskApplicationEntry>* m_rows;
  QList<NewProjectModel> m_projects;
  std::optional<AllowedCategory> m_allowedCategories;
  QString m_searchText;
  QTimer* m_searchDebounce;
  QString m_pendingSearch;

  SideLoad m_categoryLoad;
  SideLoad m_projectLoad;
  SideLoad m_applicationLoad;
  BusyCounter m_predicting;
  /// Each prediction's number, and the newest one's: a prediction whose page
  /// closed (predictionPageClosed moves the count on) is no longer under way.
  int m_predictionRound = 0;
  int m_runningRound = 0;
  /// The page the running prediction was sent from (compared, never used).
  const QObject* m_predictionPage = nullptr;

  QString m_dataType = QStringLiteral("text");
  std::optional<QString> m_category;
  std::optional<QString> m_sizeCategory;
  std::optional<QString> m_projectId;
  std::optional<PickedFile> m_documentFile;
  std::optional<Model> m_selectedModel;
  QStringList m_languages;
  std::optional<TaskApplication> m_selectedTaskApplication;
  QString m_sentence1;
  QString m_sentence2;
  QString m_prompt;
  QString m_sourceLanguage;
  QString m_targetLanguage;
  QString m_size;
  QString m_contextText;
};
