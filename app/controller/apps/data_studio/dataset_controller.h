#pragma once

#include "controller/apps/data_studio/dataset_rows.h"
#include "controller/kit/record_controller.h"
#include "controller/kit/record_form.h"
#include "controller/kit/side_load.h"
#include "model/dataset.h"
#include "model/picked_file.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <optional>

/// The data studio's state, one for each of its three pages: the dataset
/// list (its list) with its upload form (a RecordForm), a dataset with its
/// versions, and a version with its preview, analytics, plot and download
/// (side loads, each with its own state). A plot made on a version page is
/// handed back to the dataset page beneath it (takeHandedPlot). A failed load is said in
/// a red snack bar and kept for the page's failed state; an id the gateway
/// does not know shows the page's "not found" state, without a message. A
/// deletion (the record kit's) drops the dataset's row without a reload.
class DatasetController : public RecordController {
  Q_OBJECT
  QML_ELEMENT

  /// The datasets, in the gateway's order (see DatasetListModel).
  Q_PROPERTY(RecordListModelBase* datasets READ datasetRows CONSTANT)
  /// The source types offered for an upload, in order.
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant sourceTypes READ sourceTypes CONSTANT)
  /// The upload form: "source_type" and "file", both to be given.
  Q_PROPERTY(RecordForm* form READ form CONSTANT)
  /// The upload form's chosen source type; empty when none.
  Q_PROPERTY(QString sourceType READ sourceType WRITE setSourceType NOTIFY updated)
  /// The upload form's picked file: its own name; empty when none.
  Q_PROPERTY(QString pickedFileName READ pickedFileName NOTIFY updated)

  /// The dataset page's dataset: whether there is one, and its name.
  Q_PROPERTY(bool hasDataset READ hasDataset NOTIFY updated)
  Q_PROPERTY(QString datasetName READ datasetName NOTIFY updated)
  /// Its versions, in the gateway's order (see DatasetVersionListModel).
  Q_PROPERTY(RecordListModelBase* versions READ versionRows CONSTANT)
  /// The dataset page's load: running, and its failure (empty otherwise).
  Q_PROPERTY(bool datasetLoading READ datasetLoading NOTIFY updated)
  Q_PROPERTY(QString datasetFailureText READ datasetFailureText NOTIFY updated)
  /// The dataset page's load ended without a dataset: the gateway does not have it.
  Q_PROPERTY(bool datasetMissing READ datasetMissing NOTIFY updated)

  /// The version page's version and its figures.
  Q_PROPERTY(bool hasVersion READ hasVersion NOTIFY updated)
  Q_PROPERTY(int versionNumber READ versionNumber NOTIFY updated)
  Q_PROPERTY(int versionRowCount READ versionRowCount NOTIFY updated)
  Q_PROPERTY(int versionColumnCount READ versionColumnCount NOTIFY updated)
  /// Its creation time, "yyyy-MM-dd HH:mm" in the zone of its text.
  Q_PROPERTY(QString versionCreatedAt READ versionCreatedAt NOTIFY updated)
  /// The version page's load: running, and its failure (empty otherwise).
  Q_PROPERTY(bool versionLoading READ versionLoading NOTIFY updated)
  Q_PROPERTY(QString versionFailureText READ versionFailureText NOTIFY updated)
  /// The version page's load ended without a version: the gateway does not have it.
  Q_PROPERTY(bool versionMissing READ versionMissing NOTIFY updated)
  /// The preview's column names, in order.
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant columns READ columns NOTIFY updated)
  /// The preview's rows (roles "c0", "c1" … per column).
  Q_PROPERTY(RecordListModelBase* preview READ preview NOTIFY updated)

  /// The last analytics answer: whether it holds anything at all, and its
  /// numeric and categorical columns.
  Q_PROPERTY(bool hasAnalytics READ hasAnalytics NOTIFY updated)
  Q_PROPERTY(RecordListModelBase* numericStats READ numericStats CONSTANT)
  Q_PROPERTY(RecordListModelBase* categoricalStats READ categoricalStats CONSTANT)
  /// The analytics' load: running, and its failure (empty otherwise).
  Q_PROPERTY(bool analyticsLoading READ analyticsLoading NOTIFY updated)
  Q_PROPERTY(QString analyticsFailureText READ analyticsFailureText NOTIFY updated)

  /// The last plot's image as the gateway named it; empty when none.
  Q_PROPERTY(QString imagePath READ imagePath NOTIFY updated)
  /// The same image when it is an absolute http or https URL (what pages
  /// show, through GatewayImages); empty otherwise.
  Q_PROPERTY(QUrl plotImage READ plotImage NOTIFY updated)
  /// The plot operations, in order.
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant plotOperations READ plotOperations CONSTANT)
  /// The plot's generation: running, and its failure (empty otherwise).
  Q_PROPERTY(bool plotLoading READ plotLoading NOTIFY updated)
  Q_PROPERTY(QString plotFailureText READ plotFailureText NOTIFY updated)

 public:
  Q_INVOKABLE explicit DatasetController(QObject* parent = nullptr);

  [[nodiscard]] DatasetListModel* datasets() const { return m_datasets; }
  [[nodiscard]] RecordListModelBase* datasetRows() const { return m_datasets; }
  [[nodiscard]] static QStringList sourceTypes();
  [[nodiscard]] RecordListModelBase* records() const override { return m_datasets; }
  [[nodiscard]] RecordForm* form() const { return m_form; }
  [[nodiscard]] MyFormValidator* validator() const { return m_form->validator(); }
  [[nodiscard]] const QString& sourceType() const { return m_sourceType; }
  void setSourceType(const QString& type);
  [[nodiscard]] const std::optional<PickedFile>& pickedFile() const { return m_pickedFile; }
  [[nodiscard]] QString pickedFileName() const { return m_pickedFile ? m_pickedFile->name : QString(); }

  [[nodiscard]] const std::optional<Dataset>& dataset() const { return m_dataset; }
  [[nodiscard]] bool hasDataset() const { return m_dataset.has_value(); }
  [[nodiscard]] QString datasetName() const;
  [[nodiscard]] DatasetVersionListModel* versions() const { return m_versions; }
  [[nodiscard]] RecordListModelBase* versionRows() const { return m_versions; }
  [[nodiscard]] bool datasetLoading() const { return m_datasetLoad.loading(); }
  [[nodiscard]] const QString& datasetFailureText() const { return m_datasetLoad.failureText(); }
  [[nodiscard]] bool datasetMissing() const {
    return m_datasetLoad.loaded() && !m_datasetLoad.loading() && !m_datasetLoad.failed() && !m_dataset;
  }

  [[nodiscard]] const std::optional<DatasetVersion>& version() const { return m_version; }
  [[nodiscard]] bool hasVersion() const { return m_version.has_value(); }
  [[nodiscard]] int versionNumber() const { return m_version ? int(m_version->version) : 0; }
  [[nodiscard]] int versionRowCount() const { return m_version ? int(m_version->rowCount) : 0; }
  [[nodiscard]] int versionColumnCount() const { return m_version ? int(m_version->columnCount) : 0; }
  [[nodiscard]] QString versionCreatedAt() const;
  [[nodiscard]] bool versionLoading() const { return m_versionLoad.loading(); }
  [[nodiscard]] const QString& versionFailureText() const { return m_versionLoad.failureText(); }
  [[nodiscard]] bool versionMissing() const {
    return m_versionLoad.loaded() && !m_versionLoad.loading() && !m_versionLoad.failed() && !m_version;
  }
  [[nodiscard]] const QStringList& columns() const { return m_columns; }
  [[nodiscard]] PreviewRowsModel* previewRows() const { return m_preview; }
  [[nodiscard]] RecordListModelBase* preview() const { return m_preview; }

  [[nodiscard]] const QJsonObject& analytics() const { return m_analytics; }
  [[nodiscard]] bool hasAnalytics() const { return !m_analytics.isEmpty(); }
  [[nodiscard]] RecordListModel<NumericStat>* numericStats() const { return m_numeric; }
  [[nodiscard]] RecordListModel<CategoricalStat>* categoricalStats() const { return m_categorical; }
  [[nodiscard]] bool analyticsLoading() const { return m_analyticsLoad.loading(); }
  [[nodiscard]] const QString& analyticsFailureText() const { return m_analyticsLoad.failureText(); }

  [[nodiscard]] const QString& imagePath() const { return m_imagePath; }
  [[nodiscard]] QUrl plotImage() const;
  [[nodiscard]] static QStringList plotOperations();
  [[nodiscard]] bool plotLoading() const { return m_plotLoad.loading(); }
  [[nodiscard]] const QString& plotFailureText() const { return m_plotLoad.failureText(); }

  /// Loads the dataset list (a newer load supersedes an older one still running).
  Q_INVOKABLE void fetchDatasets() { reload(); }
  [[nodiscard]] QCoro::Task<> fetchDatasetsAsync();
  /// Loads the dataset and its versions.
  Q_INVOKABLE void fetchDatasetDetails(const QString& datasetId);
  [[nodiscard]] QCoro::Task<> fetchDatasetDetailsAsync(QString datasetId);
  /// Loads the version, its columns and preview rows.
  Q_INVOKABLE void fetchVersionDetails(const QString& versionId);
  [[nodiscard]] QCoro::Task<> fetchVersionDetailsAsync(QString versionId);

  /// Asks first, then deletes the dataset and drops its row (no reload).
  [[nodiscard]] QCoro::Task<bool> deleteRecordAsync(QString id) override;

  /// The picker for one file of the type's extension; none when cancelled.
  [[nodiscard]] QCoro::Task<std::optional<PickedFile>> pickFile(QString sourceType);
  /// The attach button: without a chosen type says so in red; otherwise a
  /// picked file replaces the form's file (cancelling keeps it).
  Q_INVOKABLE void attachFile();
  [[nodiscard]] QCoro::Task<> attachFileAsync();
  /// The upload button: checks the form (a type and a file), then uploads and
  /// reloads the list (see RecordForm::save). The type and the file stay as
  /// they are afterwards.
  [[nodiscard]] QCoro::Task<bool> submitAsync() override;
  /// Uploads the file as the type: they become the form's, then it is sent.
  [[nodiscard]] QCoro::Task<bool> uploadDataset(PickedFile file, QString sourceType);

  /// Opens the version's download link in the browser.
  Q_INVOKABLE void downloadVersion(const QString& versionId);
  [[nodiscard]] QCoro::Task<> downloadVersionAsync(QString versionId);
  /// Loads the version's analytics (a failure keeps the previous ones).
  Q_INVOKABLE void runAnalytics(const QString& versionId);
  [[nodiscard]] QCoro::Task<> runAnalyticsAsync(QString versionId);
  /// Generates a plot and keeps its image; incomplete choices send nothing.
  Q_INVOKABLE void createPlot(const QString& field, const QStringList& groupBy, const QString& operation,
                              const QString& versionId, const QString& x, const QString& y);
  [[nodiscard]] QCoro::Task<> createPlotAsync(QString field, QStringList groupBy, QString operation, QString versionId,
                                              QString x, QString y);
  /// The image of the plot a version page opened from here made last (its
  /// path, empty when its last plot failed): the dataset page shows it under
  /// its versions. Nothing handed back (invalid) changes nothing.
  Q_INVOKABLE void takeHandedPlot(const QVariant& imagePath);

 protected:
  QCoro::Task<> loadList() override { return fetchDatasetsAsync(); }

 private:
  void setAnalytics(QJsonObject analytics);
  void replacePreview(const QStringList& columns, const QList<QVariantMap>& rows);
  void setPickedFile(std::optional<PickedFile> file);

  DatasetListModel* m_datasets;
  DatasetVersionListModel* m_versions;
  RecordListModel<NumericStat>* m_numeric;
  RecordListModel<CategoricalStat>* m_categorical;
  PreviewRowsModel* m_preview;
  RecordForm* m_form;

  QString m_sourceType;
  std::optional<PickedFile> m_pickedFile;

  std::optional<Dataset> m_dataset;
  SideLoad m_datasetLoad;

  std::optional<DatasetVersion> m_version;
  QStringList m_columns;
  SideLoad m_versionLoad;

  QJsonObject m_analytics;
  SideLoad m_analyticsLoad;
  QString m_imagePath;
  SideLoad m_plotLoad;
};
