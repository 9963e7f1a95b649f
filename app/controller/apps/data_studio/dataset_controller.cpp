#include "dataset_controller.h"

#include "helpers/exceptions/exception_text.h"
#include "helpers/files/file_picker.h"
#include "helpers/services/dataset_service.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/files.h"

#include <QJsonArray>
#include <QPointer>

DatasetController::DatasetController(QObject* parent)
    : ReactiveController(parent),
      m_datasets(new DatasetListModel(this)),
      m_versions(new DatasetVersionListModel(this)),
      m_numeric(new RecordListModel<NumericStat>(this)),
      m_categorical(new RecordListModel<CategoricalStat>(this)),
      m_preview(new PreviewRowsModel({}, {}, this)) {}

QStringList DatasetController::sourceTypes() {
  return {QStringLiteral("csv"), QStringLiteral("json"), QStringLiteral("xls"), QStringLiteral("xlsx")};
}

QStringList DatasetController::plotOperations() {
  return {QStringLiteral("sum"), QStringLiteral("avg"), QStringLiteral("min"), QStringLiteral("max")};
}

void DatasetController::setSourceType(const QString& type) {
  if (type == m_sourceType) return;
  // A file of the old type is no file of the new one.
  m_sourceType = type;
  m_pickedFile.reset();
  if (!m_sourceType.isEmpty()) m_sourceTypeError.clear();
  update();
}

QString DatasetController::datasetName() const {
  if (!m_dataset) return {};
  constexpr qsizetype kShown = 20;
  return m_dataset->name.size() > kShown ? m_dataset->name.left(kShown) + QChar(0x2026) : m_dataset->name;
}

QString DatasetController::versionCreatedAt() const {
  return m_version ? m_version->createdAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

QUrl DatasetController::plotImage() const {
  const QUrl url(m_imagePath, QUrl::StrictMode);
  const bool web = url.isValid() && !url.isRelative() && !url.host().isEmpty() &&
                   (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
  return web ? url : QUrl();
}

template <typename T, typename Apply, typename Clear>
QCoro::Task<> DatasetController::runPageLoad(int DatasetController::*ticket, QString DatasetController::*failure,
                                             QCoro::Task<T> request, Apply apply, Clear clear) {
  QPointer<DatasetController> guard(this);
  const int mine = ++(this->*ticket);
  BusyScope busy(this, m_busy);
  QString message;
  try {
    T value = co_await std::move(request);
    // An older load answering late changes nothing.
    if (!guard || mine != this->*ticket) co_return;
    apply(std::move(value));
    (this->*failure).clear();
    co_return;
  } catch (const DatasetService::NotFound&) {
    // The gateway does not know the id: the page's "not found" state says it.
  } catch (const std::exception& error) {
    message = exceptionText(error);
  }
  if (!guard || mine != this->*ticket) co_return;
  clear();
  this->*failure = message;
  if (!message.isEmpty()) Utils::showSnackBar(message);
}

void DatasetController::fetchDatasets() { fireAndForget(fetchDatasetsAsync()); }

QCoro::Task<> DatasetController::fetchDatasetsAsync() {
  co_await runPageLoad(
      &DatasetController::m_datasetsTicket, &DatasetController::m_datasetsFailure, DatasetService::fetchDatasets(),
      [this](QList<Dataset> datasets) {
        m_datasets->setRecords(std::move(datasets));
        m_datasetsLoaded = true;
      },
      [this] { m_datasets->setRecords({}); });
}

void DatasetController::fetchDatasetDetails(const QString& datasetId) {
  fireAndForget(fetchDatasetDetailsAsync(datasetId));
}

QCoro::Task<> DatasetController::fetchDatasetDetailsAsync(QString datasetId) {
  co_await runPageLoad(
      &DatasetController::m_datasetTicket, &DatasetController::m_datasetFailure,
      DatasetService::fetchDatasetVersions(datasetId),
      [this](DatasetService::DatasetDetails details) {
        m_dataset = std::move(details.dataset);
        m_versions->setRecords(std::move(details.versions));
      },
      [this] {
        m_dataset.reset();
        m_versions->setRecords({});
      });
}

void DatasetController::fetchVersionDetails(const QString& versionId) {
  fireAndForget(fetchVersionDetailsAsync(versionId));
}

void DatasetController::replacePreview(const QStringList& columns, const QList<QVariantMap>& rows) {
  // A new model: its roles follow the new columns.
  PreviewRowsModel* previous = m_preview;
  m_columns = columns;
  m_preview = new PreviewRowsModel(columns, rows, this);
  previous->deleteLater();
}

QCoro::Task<> DatasetController::fetchVersionDetailsAsync(QString versionId) {
  co_await runPageLoad(
      &DatasetController::m_versionTicket, &DatasetController::m_versionFailure,
      DatasetService::fetchVersionDetails(versionId),
      [this](DatasetService::VersionDetails details) {
        m_version = std::move(details.version);
        replacePreview(details.columns, details.rows);
      },
      [this] {
        m_version.reset();
        replacePreview({}, {});
      });
}

void DatasetController::deleteDataset(const QString& datasetId) { fireAndForget(deleteDatasetAsync(datasetId)); }

QCoro::Task<> DatasetController::deleteDatasetAsync(QString datasetId) {
  QPointer<DatasetController> guard(this);
  const bool confirmed = co_await Utils::showConfirmDialog(translated("are_you_sure_you_want_to_delete_this_dataset"));
  if (!guard || !confirmed) co_return;

  BusyScope busy(this, m_busy);
  try {
    const Utils::ResultMap result = co_await DatasetService::deleteDataset(datasetId);
    if (!guard) co_return;
    if (result.success) {
      // The rows as they are now: a load may have replaced them meanwhile.
      QList<Dataset> kept = m_datasets->records();
      kept.removeIf([&datasetId](const Dataset& dataset) { return dataset.id == datasetId; });
      m_datasets->setRecords(std::move(kept));
      Utils::showSnackBar(translated("data_deleted_successfully"), Utils::kSuccessColor);
    } else {
      Utils::showSnackBar(result.error.isEmpty() ? translated("failed_to_delete_dataset") : result.error);
    }
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(translated("failed_to_delete_dataset") + QStringLiteral(": ") + exceptionText(error));
  }
}

QCoro::Task<std::optional<PickedFile>> DatasetController::pickFile(QString sourceType) {
  FilePickOptions options;
  options.extensions = {sourceType};
  const std::optional<PickedFiles> files = co_await FilePicker::current()->pick(options);
  if (!files || files->isEmpty()) co_return std::nullopt;
  co_return files->first();
}

void DatasetController::attachFile() { fireAndForget(attachFileAsync()); }

QCoro::Task<> DatasetController::attachFileAsync() {
  if (m_sourceType.isEmpty()) {
    Utils::showSnackBar(translated("select_source_type"));
    co_return;
  }
  QPointer<DatasetController> guard(this);
  const QString type = m_sourceType;
  const std::optional<PickedFile> file = co_await pickFile(type);
  // A type changed while the picker was open makes its file the wrong kind.
  if (!guard || !file || type != m_sourceType) co_return;
  m_pickedFile = file;
  m_fileError.clear();
  update();
}

void DatasetController::submitUpload() { fireAndForget(submitUploadAsync()); }

QCoro::Task<> DatasetController::submitUploadAsync() {
  m_sourceTypeError = m_sourceType.isEmpty() ? translated("select_source_type") : QString();
  m_fileError = m_pickedFile ? QString() : translated("pick_file");
  update();
  if (!m_sourceTypeError.isEmpty() || !m_fileError.isEmpty()) co_return;
  co_await uploadDataset(*m_pickedFile, m_sourceType);
}

QCoro::Task<> DatasetController::uploadDataset(PickedFile file, QString sourceType) {
  if (file.name.isEmpty() || sourceType.isEmpty()) {
    Utils::showSnackBar(translated("please_select_file_and_type"));
    co_return;
  }
  QPointer<DatasetController> guard(this);
  BusyScope busy(this, m_busy);
  try {
    const Utils::ResultMap result = co_await DatasetService::uploadDataset(file, sourceType);
    if (!guard) co_return;
    if (result.success) {
      Utils::showSnackBar(result.successMessage.isEmpty() ? translated("dataset_uploaded") : result.successMessage,
                          Utils::kSuccessColor);
      co_await fetchDatasetsAsync();
    } else {
      Utils::showSnackBar(result.error.isEmpty() ? translated("upload_failed") : result.error);
    }
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(QStringLiteral("Upload error: ") + exceptionText(error));
  }
}

void DatasetController::downloadVersion(const QString& versionId) { fireAndForget(downloadVersionAsync(versionId)); }

QCoro::Task<> DatasetController::downloadVersionAsync(QString versionId) {
  QPointer<DatasetController> guard(this);
  QString link;
  try {
    link = co_await DatasetService::downloadVersion(versionId);
  } catch (const std::exception&) {
    if (guard) Utils::showSnackBar(translated("download_failed"));
    co_return;
  }
  if (!guard) co_return;
  // Only a web page goes to the browser: a link of another kind (a file or a
  // program's scheme) is no download.
  const QUrl url(link, QUrl::StrictMode);
  const bool web = url.isValid() && !url.host().isEmpty() &&
                   (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
  if (!web) {
    Utils::showSnackBar(translated("download_failed"));
    co_return;
  }
  Utils::openWebPage(link);
}

void DatasetController::setAnalytics(QJsonObject analytics) {
  m_analytics = std::move(analytics);
  QList<NumericStat> numeric;
  for (const QJsonValue& item : m_analytics.value(QStringLiteral("numeric")).toArray()) {
    numeric.append(NumericStat::fromJson(item.toObject()));
  }
  QList<CategoricalStat> categorical;
  for (const QJsonValue& item : m_analytics.value(QStringLiteral("categorical")).toArray()) {
    categorical.append(CategoricalStat::fromJson(item.toObject()));
  }
  m_numeric->setRecords(std::move(numeric));
  m_categorical->setRecords(std::move(categorical));
}

void DatasetController::runAnalytics(const QString& versionId) { fireAndForget(runAnalyticsAsync(versionId)); }

QCoro::Task<> DatasetController::runAnalyticsAsync(QString versionId) {
  QPointer<DatasetController> guard(this);
  BusyScope busy(this, m_busy);
  try {
    QJsonObject analytics = co_await DatasetService::fetchAnalytics(versionId);
    if (!guard) co_return;
    setAnalytics(std::move(analytics));
    update();
  } catch (const std::exception&) {
    if (!guard) co_return;
    Utils::showSnackBar(QStringLiteral("Failed to fetch analytics"));
  }
}

void DatasetController::createPlot(const QString& field, const QStringList& groupBy, const QString& operation,
                                   const QString& versionId, const QString& x, const QString& y) {
  fireAndForget(createPlotAsync(field, groupBy, operation, versionId, x, y));
}

QCoro::Task<> DatasetController::createPlotAsync(QString field, QStringList groupBy, QString operation,
                                                 QString versionId, QString x, QString y) {
  if (groupBy.isEmpty() || field.isEmpty() || operation.isEmpty() || x.isEmpty() || y.isEmpty()) {
    Utils::showSnackBar(translated("please_fill_all_plot_fields"));
    co_return;
  }
  QPointer<DatasetController> guard(this);
  BusyScope busy(this, m_busy);
  try {
    const QJsonObject answer = co_await DatasetService::generatePlot(field, groupBy, operation, versionId, x, y);
    if (!guard) co_return;
    const QJsonValue image = answer.value(QStringLiteral("image_path"));
    m_imagePath = image.isString() ? image.toString() : QString();
    if (!m_imagePath.isEmpty()) Utils::showSnackBar(translated("plot_generated_success"), Utils::kSuccessColor);
  } catch (const std::exception& error) {
    if (!guard) co_return;
    m_imagePath.clear();
    Utils::showSnackBar(QStringLiteral("Failed to generate plot: ") + exceptionText(error));
  }
}
