/*
 * Backs the data studio's pages: it fetches datasets, versions, analytics and plots through
 * DatasetService and keeps the answers in members and row models that QML reads. A public call
 * from QML starts a coroutine with fireAndForget; that coroutine awaits a load helper, whose
 * callback stores the answer. The dataset and version loads empty their old state before they
 * wait, so a page does not show another id's data. The upload form keeps its type and file both as
 * members and as form values, and the setters here change the two together. After a wait outside
 * the load helpers, a QPointer tells whether the controller still exists.
 */
#include "dataset_controller.h"

#include "controller/kit/record_delete.h"
#include "helpers/files/file_picker.h"
#include "helpers/forms/required_text_rule.h"
#include "helpers/services/dataset_service.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/files.h"

#include <QJsonArray>
#include <QPointer>

#include <memory>

namespace {

// These keys name the form's fields in the constructor and again in the setters; both places must
// use the same key, or the rules would check a value nobody fills.
const QString kDatasetSourceType = QStringLiteral("source_type");
const QString kDatasetFile = QStringLiteral("file");

/// A page's load whose id the gateway may not know: none for a 404, which the
/// page shows as its "not found" state, not as a failure.
template <typename T>
QCoro::Task<std::optional<T>> datasetPageRequest(QCoro::Task<T> request) {
  // The await stands inside the try because a task's exception surfaces where the task is awaited.
  // Exceptions other than NotFound pass on to the load that awaits this one.
  try {
    co_return co_await std::move(request);
  } catch (const DatasetService::NotFound&) {
    co_return std::nullopt;
  }
}

}  // namespace

// The preview starts as an empty model rather than null, which replacePreview relies on when it
// retires the previous one. The models and the form are children of the controller.
DatasetController::DatasetController(QObject* parent)
    : RecordController(parent),
      m_datasets(new DatasetListModel(this)),
      m_versions(new DatasetVersionListModel(this)),
      m_numeric(new RecordListModel<NumericStat>(this)),
      m_categorical(new RecordListModel<CategoricalStat>(this)),
      m_preview(new PreviewRowsModel({}, {}, this)),
      m_form(new RecordForm(this)) {
  watchRows(m_datasets);
  m_form->addValueField(kDatasetSourceType, {std::make_shared<RequiredTextRule>(QStringLiteral("select_source_type"))});
  m_form->addValueField(kDatasetFile, {std::make_shared<RequiredTextRule>(QStringLiteral("pick_file"))});
}

QStringList DatasetController::sourceTypes() {
  return {QStringLiteral("csv"), QStringLiteral("json"), QStringLiteral("xls"), QStringLiteral("xlsx")};
}

QStringList DatasetController::plotOperations() {
  return {QStringLiteral("sum"), QStringLiteral("avg"), QStringLiteral("min"), QStringLiteral("max")};
}

// Choosing the same type again returns early and keeps the picked file. Going from "csv" to "json"
// empties the file and its form value, so the form asks for a new pick.
void DatasetController::setSourceType(const QString& type) {
  if (type == m_sourceType) return;
  // A file of the old type is no file of the new one.
  m_sourceType = type;
  validator()->setValue(kDatasetSourceType, type);
  setPickedFile(std::nullopt);
  update();
}

// Keeps the member and the form's "file" value in step, which submitAsync depends on. It does not
// call update(); callers do that once their changes are complete.
void DatasetController::setPickedFile(std::optional<PickedFile> file) {
  m_pickedFile = std::move(file);
  validator()->setValue(kDatasetFile, m_pickedFile ? m_pickedFile->name : QString());
}

QString DatasetController::datasetName() const {
  if (!m_dataset) return {};
  constexpr qsizetype kShown = 20;
  // A name of 20 characters is shown whole; one of 21 becomes its first 20 and an ellipsis.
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

QCoro::Task<> DatasetController::fetchDatasetsAsync() {
  co_await runLoad(
      DatasetService::fetchDatasets(), [this](QList<Dataset> datasets) { m_datasets->setRecords(std::move(datasets)); },
      QString());
}

// The coroutine takes the id by value: it outlives this call, and a reference could dangle after
// its first wait.
void DatasetController::fetchDatasetDetails(const QString& datasetId) {
  fireAndForget(fetchDatasetDetailsAsync(datasetId), &lcRecords);
}

QCoro::Task<> DatasetController::fetchDatasetDetailsAsync(QString datasetId) {
  // The page shows what this load brings, or nothing: no other dataset's versions.
  m_dataset.reset();
  m_versions->setRecords({});
  co_await m_datasetLoad.run(this, datasetPageRequest(DatasetService::fetchDatasetVersions(datasetId)),
                             [this](std::optional<DatasetService::DatasetDetails> details) {
                               // No details means a 404. The dataset stays empty while the load
                               // ends without failure, and datasetMissing() reads exactly that
                               // combination.
                               if (!details) return;
                               m_dataset = std::move(details->dataset);
                               m_versions->setRecords(std::move(details->versions));
                             });
}

void DatasetController::fetchVersionDetails(const QString& versionId) {
  fireAndForget(fetchVersionDetailsAsync(versionId), &lcRecords);
}

void DatasetController::replacePreview(const QStringList& columns, const QList<QVariantMap>& rows) {
  // A new model: its roles follow the new columns.
  PreviewRowsModel* previous = m_preview;
  m_columns = columns;
  m_preview = new PreviewRowsModel(columns, rows, this);
  // deleteLater waits for the event loop, so a view still bound to the old model does not lose it
  // in the middle of this call.
  previous->deleteLater();
}

QCoro::Task<> DatasetController::fetchVersionDetailsAsync(QString versionId) {
  // The page shows what this load brings, or nothing: no other version's rows.
  m_version.reset();
  replacePreview({}, {});
  co_await m_versionLoad.run(this, datasetPageRequest(DatasetService::fetchVersionDetails(versionId)),
                             [this](std::optional<DatasetService::VersionDetails> details) {
                               if (!details) return;
                               m_version = std::move(details->version);
                               replacePreview(details->columns, details->rows);
                             });
}

QCoro::Task<bool> DatasetController::deleteRecordAsync(QString datasetId) {
  RecordDelete deletion;
  deletion.question = translated("are_you_sure_you_want_to_delete_this_dataset");
  // This method is no coroutine: it returns the kit's task, and its parameters are gone by the
  // time that task resumes. The lambdas therefore hold their own copy of the id.
  deletion.send = [datasetId] { return DatasetService::deleteDataset(datasetId); };
  deletion.successText = translated("data_deleted_successfully");
  deletion.failure = translated("failed_to_delete_dataset");
  // The rows as they are when the answer comes: a load may have replaced them meanwhile.
  deletion.remove = [this, datasetId] {
    m_datasets->removeWhere([&datasetId](const Dataset& dataset) { return dataset.id == datasetId; });
  };
  return RecordKit::deleteRecord(this, listWork(), std::move(deletion), notices());
}

QCoro::Task<std::optional<PickedFile>> DatasetController::pickFile(QString sourceType) {
  FilePickOptions options;
  options.extensions = {sourceType};
  const std::optional<PickedFiles> files = co_await FilePicker::current()->pick(options);
  // A cancelled picker and an empty selection both count as no file.
  if (!files || files->isEmpty()) co_return std::nullopt;
  co_return files->first();
}

void DatasetController::attachFile() { fireAndForget(attachFileAsync(), &lcRecords); }

QCoro::Task<> DatasetController::attachFileAsync() {
  if (m_sourceType.isEmpty()) {
    Utils::showSnackBar(translated("select_source_type"));
    co_return;
  }
  // The controller may be destroyed while the picker is open. The guard is tested first below, so
  // m_sourceType is read on a living object.
  QPointer<DatasetController> guard(this);
  const QString type = m_sourceType;
  const std::optional<PickedFile> file = co_await pickFile(type);
  // A type changed while the picker was open makes its file the wrong kind.
  if (!guard || !file || type != m_sourceType) co_return;
  setPickedFile(file);
  update();
}

QCoro::Task<bool> DatasetController::submitAsync() {
  RecordSave save;
  // Dereferencing the file relies on the form's check coming first: a filled "file" value means
  // setPickedFile stored a file.
  save.send = [this] { return DatasetService::uploadDataset(*m_pickedFile, m_sourceType); };
  save.successText = translated("dataset_uploaded");
  // A refusal says the gateway's general message in red (its field messages
  // are not read), or "upload_failed"; a failure says "Upload error: " and why.
  save.failure = translated("upload_error");
  save.refusalFallback = translated("upload_failed");
  save.fieldMessages = false;
  save.failureInSnackBar = true;
  save.reload = [this] { return fetchDatasetsAsync(); };
  return m_form->save(std::move(save));
}

QCoro::Task<bool> DatasetController::uploadDataset(PickedFile file, QString sourceType) {
  // The type goes first, since changing it drops the picked file; in the other order the new file
  // would be lost.
  setSourceType(sourceType);
  setPickedFile(std::move(file));
  update();
  return submitAsync();
}

void DatasetController::downloadVersion(const QString& versionId) {
  fireAndForget(downloadVersionAsync(versionId), &lcRecords);
}

QCoro::Task<> DatasetController::downloadVersionAsync(QString versionId) {
  QPointer<DatasetController> guard(this);
  QString link;
  try {
    link = co_await DatasetService::downloadVersion(versionId);
  } catch (const std::exception&) {
    // The message is skipped when the controller has gone during the request.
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

// The whole answer is kept for hasAnalytics(), beside the two tables made from it. A key that is
// missing or holds no array yields an empty table, so an answer with other keys counts as
// analytics while both tables are empty.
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

void DatasetController::runAnalytics(const QString& versionId) {
  fireAndForget(runAnalyticsAsync(versionId), &lcRecords);
}

QCoro::Task<> DatasetController::runAnalyticsAsync(QString versionId) {
  // Unlike the dataset and version loads, nothing is cleared beforehand: the previous figures stay
  // until setAnalytics replaces them.
  co_await m_analyticsLoad.run(
      this, DatasetService::fetchAnalytics(versionId), [this](QJsonObject analytics) { setAnalytics(std::move(analytics)); },
      FailureWords::phraseAlone(translated("failed_to_fetch_analytics")));
}

void DatasetController::createPlot(const QString& field, const QStringList& groupBy, const QString& operation,
                                   const QString& versionId, const QString& x, const QString& y) {
  fireAndForget(createPlotAsync(field, groupBy, operation, versionId, x, y), &lcRecords);
}

QCoro::Task<> DatasetController::createPlotAsync(QString field, QStringList groupBy, QString operation,
                                                 QString versionId, QString x, QString y) {
  // This check comes before the image is cleared, so an incomplete request leaves the previous
  // plot in place.
  if (groupBy.isEmpty() || field.isEmpty() || operation.isEmpty() || x.isEmpty() || y.isEmpty()) {
    Utils::showSnackBar(translated("please_fill_all_plot_fields"));
    co_return;
  }
  // The image shown is the newest plot's, or none while it is made or when it failed.
  m_imagePath.clear();
  co_await m_plotLoad.run(
      this, DatasetService::generatePlot(field, groupBy, operation, versionId, x, y),
      [this](QJsonObject answer) {
        const QJsonValue image = answer.value(QStringLiteral("image_path"));
        // An answer whose image_path is missing or not a text leaves no image, and the success
        // message is then left out.
        m_imagePath = image.isString() ? image.toString() : QString();
        if (!m_imagePath.isEmpty()) Utils::showSnackBar(translated("plot_generated_success"), Utils::kSuccessColor);
      },
      translated("failed_to_generate_plot_phrase"));
}

void DatasetController::takeHandedPlot(const QVariant& imagePath) {
  if (!imagePath.isValid()) return;
  const QString path = imagePath.toString();
  // An unchanged path ends here without update(). An empty path differs from a shown one and so
  // clears the image.
  if (path == m_imagePath) return;
  m_imagePath = path;
  update();
}
