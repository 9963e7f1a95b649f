#pragma once

#include "controller/kit/busy_scope.h"
#include "controller/kit/choice_list.h"
#include "controller/kit/record_list_model.h"
#include "controller/reactive_controller.h"
#include "helpers/forms/text_field_controller.h"
#include "model/models.h"
#include "model/picked_file.h"
#include "model/prediction_record.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

/// Loaded predictions: the records' texts by name ("recordId", "modelName",
/// "inputText", "outputText", "taskKey", "inputType", "inputUrl",
/// "predictedAt") plus "predictedAtText", the date as the tables show it, and
/// "inputSpoken", the input as a reader hears it (PredictionRecord::spoken). A
/// list may keep only the records of some input types.
class PredictionListModel : public RecordListModel<PredictionRecord> {
 public:
  /// Keeps every record when `inputTypes` is empty.
  explicit PredictionListModel(QStringList inputTypes = {}, QObject* parent = nullptr);
  [[nodiscard]] bool keeps(const PredictionRecord& record) const;
  /// Replaces the rows by those of `records` it keeps.
  void showRecords(const QList<PredictionRecord>& records);
  /// Appends those of `records` it keeps.
  void appendRecords(const QList<PredictionRecord>& records);

 private:
  QStringList m_inputTypes;
};

/// The history of the user's predictions, paged 20 at a time, with deletion;
/// and the uploaded-model prediction form: the input type, the model and its
/// task, the images, the text or the tabular values, and the prediction
/// itself. The uploaded-model page uses all of it; the pages of the study
/// tools and of task applications use their own for the history alone,
/// filtered by their own arguments to fetchPredictions. Each page has its own
/// (each route's), so nothing typed, picked or loaded on one page reaches
/// another.
///
/// Messages are titled snack bars at the bottom of the window: "Error : " for
/// a failed history load or prediction, "Error" for other failures and
/// refused checks, "Success" for a prediction and a deletion.
class ModelPredictionController : public ReactiveController {
  Q_OBJECT
  QML_ELEMENT

  /// Every loaded record, in list order.
  Q_PROPERTY(RecordListModelBase* predictions READ predictionRows CONSTANT)
  /// The loaded records whose input type is "image".
  Q_PROPERTY(RecordListModelBase* imagePredictions READ imagePredictionRows CONSTANT)
  /// The loaded records whose input type is "text" or "tabular".
  Q_PROPERTY(RecordListModelBase* tablePredictions READ tablePredictionRows CONSTANT)
  /// The picked images: {"path", "name", "size", "url"} (url: the local file's).
  Q_PROPERTY(QVariantList selectedImages READ selectedImageList NOTIFY updated)
  Q_PROPERTY(bool loading READ loading NOTIFY updated)
  /// The newest load of the history's first page failed: its message; empty otherwise.
  Q_PROPERTY(QString predictionsFailureText READ predictionsFailureText NOTIFY updated)
  Q_PROPERTY(bool moreLoading READ moreLoading NOTIFY updated)
  Q_PROPERTY(QString selectedInputType READ selectedInputType WRITE setSelectedInputType NOTIFY updated)
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant availableInputTypes READ availableInputTypes CONSTANT)
  /// The models of the selected input type, as drop-down choices: the names,
  /// each for its id; set when the models or the input type change.
  Q_PROPERTY(ChoiceList* modelChoices READ modelChoices CONSTANT)
  /// The selected model's id; empty when none is selected.
  Q_PROPERTY(QString selectedModelId READ selectedModelId NOTIFY updated)
  /// Whether the selected model is one of the models of the selected input type.
  Q_PROPERTY(bool selectedModelListed READ selectedModelListed NOTIFY updated)
  /// The first choice, "select_task" (value -1), then the selected model's
  /// tasks by "label" (value: the task's index).
  Q_PROPERTY(QVariantList taskChoices READ taskChoices NOTIFY updated)
  /// The selected task's index among the selected model's tasks; -1 when it is none of them.
  Q_PROPERTY(int selectedTaskIndex READ selectedTaskIndex NOTIFY updated)
  /// The tabular input's columns (parseDetails), each a map with its
  /// "column_name"; changed only with the task (a task may have thousands).
  Q_PROPERTY(QVariantList detailColumns READ detailColumns NOTIFY detailColumnsChanged)
  /// The text of the text input.
  Q_PROPERTY(TextFieldController* inputTextController READ inputTextController CONSTANT)
  Q_PROPERTY(int currentPage READ currentPage NOTIFY updated)
  Q_PROPERTY(int totalPredictions READ totalPredictionsShown NOTIFY updated)
  Q_PROPERTY(bool hasMorePredictions READ hasMorePredictions NOTIFY updated)

 public:
  Q_INVOKABLE explicit ModelPredictionController(QObject* parent = nullptr);

  [[nodiscard]] PredictionListModel* predictionList() const { return m_predictions; }
  [[nodiscard]] RecordListModelBase* predictionRows() const { return m_predictions; }
  [[nodiscard]] RecordListModelBase* imagePredictionRows() const { return m_imagePredictions; }
  [[nodiscard]] RecordListModelBase* tablePredictionRows() const { return m_tablePredictions; }
  [[nodiscard]] const QList<PredictionRecord>& predictionRecords() const { return m_records; }
  [[nodiscard]] const QList<PickedFile>& selectedImages() const { return m_selectedImages; }
  [[nodiscard]] QVariantList selectedImageList() const;
  [[nodiscard]] bool loading() const { return m_loading.busy(); }
  [[nodiscard]] bool moreLoading() const { return m_loadingMore.busy(); }
  [[nodiscard]] const QList<ModelEntry>& availableModels() const { return m_availableModels; }
  [[nodiscard]] const QList<ModelEntry>& filteredModels() const { return m_filteredModels; }
  [[nodiscard]] const std::optional<Model>& selectedModel() const { return m_selectedModel; }
  [[nodiscard]] const std::optional<QJsonObject>& selectedTask() const { return m_selectedTask; }
  /// Column name to the text typed for it.
  [[nodiscard]] const QVariantMap& predictionInputValueMap() const { return m_predictionInputValues; }
  /// The text typed for a column (read by its field once, when it is built:
  /// only the field changes it); "" for none.
  Q_INVOKABLE QString predictionInputValue(const QString& column) const {
    return m_predictionInputValues.value(column).toString();
  }
  [[nodiscard]] const QString& selectedInputType() const { return m_selectedInputType; }
  [[nodiscard]] static QStringList availableInputTypes();
  [[nodiscard]] ChoiceList* modelChoices() const { return m_modelChoices; }
  [[nodiscard]] QString selectedModelId() const { return m_selectedModel ? m_selectedModel->id : QString(); }
  [[nodiscard]] bool selectedModelListed() const { return m_selectedModelListed; }
  [[nodiscard]] QVariantList taskChoices() const;
  [[nodiscard]] int selectedTaskIndex() const;
  [[nodiscard]] const QVariantList& detailColumns() const { return m_detailColumns; }
  [[nodiscard]] TextFieldController* inputTextController() const { return m_inputTextController; }
  [[nodiscard]] const QString& inputText() const { return m_inputTextController->text(); }
  [[nodiscard]] int currentPage() const { return m_currentPage; }
  [[nodiscard]] qint64 totalPredictions() const { return m_totalPredictions; }
  [[nodiscard]] int totalPredictionsShown() const;
  [[nodiscard]] bool hasMorePredictions() const { return m_hasMorePredictions; }

  /// Sets the input type alone (a page's preset type).
  void setSelectedInputType(const QString& type);
  /// What the page's input-type box does: the type, then no model, the
  /// models of that type, and no task; a history loaded for a model reloads.
  Q_INVOKABLE void chooseInputType(const QString& type);

  /// Loads the page `currentPage` of the history (page 1 and an empty list
  /// first with `reset`); the newest reset wins over every load asked for
  /// before it. An empty `taskAppId` asks for none. The arguments are kept
  /// for loadMorePredictions.
  Q_INVOKABLE void fetchPredictions(bool isEducation = false, bool reset = false, const QString& taskAppId = QString());
  /// The history's first page again, as the last load asked for it (Retry).
  Q_INVOKABLE void retryPredictions() { fetchPredictions(m_isEducation, true, m_taskAppId); }
  [[nodiscard]] const QString& predictionsFailureText() const { return m_predictionsFailureText; }
  [[nodiscard]] QCoro::Task<> fetchPredictionsAsync(bool isEducation = false, bool reset = false,
                                                    QString taskAppId = QString());
  /// Loads the next page of the list shown (the model it was loaded for, not
  /// the one chosen since) and appends it, when the last answer had one and no
  /// next page or reset load runs; a failure steps back, so that the same page
  /// is asked for next time.
  Q_INVOKABLE void loadMorePredictions();
  [[nodiscard]] QCoro::Task<> loadMorePredictionsAsync();
  /// Asks first; then deletes, removes every record of that id and counts
  /// one record fewer (the kit's deletion).
  Q_INVOKABLE void deletePrediction(const QString& id);
  [[nodiscard]] QCoro::Task<> deletePredictionAsync(QString id);
  /// Checks the form, sends one prediction with the model and puts the
  /// records made on top of the history.
  Q_INVOKABLE void makePrediction(const QString& modelId);
  [[nodiscard]] QCoro::Task<> makePredictionAsync(QString modelId);
  /// Every model the user may use (scope "all"), then filterModels.
  Q_INVOKABLE void fetchAvailableModels();
  [[nodiscard]] QCoro::Task<> fetchAvailableModelsAsync();
  /// filteredModels = the available models of the selected input type.
  Q_INVOKABLE void filterModels();
  /// Stores the model when it differs from the selected one.
  void setSelectedModel(const Model& model);
  /// selectedModelListed anew (the models, the input type or the choice changed).
  void updateSelectedModelListed();
  /// The page's model box: the listed model of this id, and no task; the
  /// history's first page of that model, when the list shown is another's.
  Q_INVOKABLE void chooseModel(const QString& modelId);
  void setSelectedTask(std::optional<QJsonObject> task);
  /// The page's task box: the selected model's task at the index; the first
  /// entry (-1) changes nothing.
  Q_INVOKABLE void chooseTask(int index);
  /// The tabular input's columns: the "details" of the selected task's first
  /// prediction input, a list of column maps or the JSON text of one; none
  /// when anything is missing or unreadable.
  [[nodiscard]] QList<QJsonObject> parseDetails() const;
  Q_INVOKABLE void updatePredictionInputValues(const QString& column, const QString& text);
  /// Lets the user pick images; a pick replaces the picked images.
  Q_INVOKABLE void pickImages();
  [[nodiscard]] QCoro::Task<> pickImagesAsync();
  Q_INVOKABLE void removeSelectedImage(int index);
  Q_INVOKABLE void clearSelectedImages();
  /// A titled snack bar at the bottom, red for a failure, green otherwise.
  Q_INVOKABLE static void showSnackbar(const QString& title, const QString& message, bool isError = false);

  /// The input text a prediction sends: the typed text, or for a tabular
  /// model the JSON object of the typed values of the task's columns (texts,
  /// in the columns' order).
  [[nodiscard]] QString predictionInputText() const;

 signals:
  void detailColumnsChanged();

 private:
  void replaceRecords(QList<PredictionRecord> records);
  void appendRecords(const QList<QJsonObject>& page);
  void applyCounters(qint64 count, bool hasNext);
  /// The model id the history is asked for: the chosen model's, none without one.
  [[nodiscard]] std::optional<QString> selectedModelFilter() const;
  /// Reloads the history's first page when the chosen model is not the one it was loaded for.
  void followSelectedModel();
  /// detailColumns anew from the selected task.
  void updateDetailColumns();

  PredictionListModel* m_predictions;
  PredictionListModel* m_imagePredictions;
  PredictionListModel* m_tablePredictions;
  QList<PredictionRecord> m_records;
  QList<PickedFile> m_selectedImages;
  BusyCounter m_loading;
  BusyCounter m_loadingMore;
  /// A prediction is out.
  BusyCounter m_predicting;
  BusyCounter m_resetting;
  /// The user's models as small rows (a list of 50,000 holds their tasks'
  /// texts once per kind), and those of the selected input type.
  QList<ModelEntry> m_availableModels;
  std::optional<Model> m_selectedModel;
  std::optional<QJsonObject> m_selectedTask;
  QVariantMap m_predictionInputValues;
  QVariantList m_detailColumns;
  TextFieldController* m_inputTextController;
  QList<ModelEntry> m_filteredModels;
  ChoiceList* m_modelChoices;
  bool m_selectedModelListed = false;
  QString m_selectedInputType = QStringLiteral("image");
  int m_currentPage = 1;
  qint64 m_totalPredictions = 0;
  bool m_hasMorePredictions = false;
  /// The arguments of the last fetchPredictions, for the next pages.
  bool m_isEducation = false;
  QString m_taskAppId;
  /// The model the history shown was asked for (none: every model's).
  std::optional<QString> m_loadedModelId;
  QString m_predictionsFailureText;
  /// Grows with each reset: a page asked for before it lands nowhere.
  int m_generation = 0;
};
