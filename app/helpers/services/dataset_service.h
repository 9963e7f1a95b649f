#pragma once

#include "helpers/exceptions/app_exception.h"
#include "helpers/utils/request_utils.h"
#include "model/dataset.h"
#include "model/picked_file.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

/// The data studio's datasets on the gateway: list, versions, a version's
/// preview, analytics, plots, download link, upload and deletion. Every call
/// first obtains a valid access token and fails with the translation of
/// "session_expired" (sending nothing) when there is none; a request that gets
/// no answer fails with NetworkException. Ids go into the path as one
/// percent-encoded segment. A read answered with anything but 200 fails with
/// the translation of its failure key, ": " and the answer's text.
namespace DatasetService {

/// The gateway does not know the dataset or version asked for (404): a page
/// shows its "not found" state rather than a failure.
class NotFound : public AppException {
 public:
  using AppException::AppException;
};

/// A dataset with its versions, in the gateway's order.
struct DatasetDetails {
  Dataset dataset;
  QList<DatasetVersion> versions;
};

/// A version and the first rows of its table.
struct VersionDetails {
  DatasetVersion version;
  /// The column names, in order.
  QStringList columns;
  /// Each row maps a column name to its value (a row may lack some).
  QList<QVariantMap> rows;
};

/// GET "datasets/": the datasets in the gateway's order, as the list keeps
/// them (Dataset::listed: without their versions).
[[nodiscard]] QCoro::Task<QList<Dataset>> fetchDatasets();
/// GET "datasets/<id>/versions/": {"dataset", "versions"}.
[[nodiscard]] QCoro::Task<DatasetDetails> fetchDatasetVersions(QString datasetId);
/// GET "datasets/versions/<id>/": {"version", "preview": {"columns", "rows"}}.
[[nodiscard]] QCoro::Task<VersionDetails> fetchVersionDetails(QString versionId);
/// DELETE "datasets/<id>/": 204 succeeds; never fails for an answer.
[[nodiscard]] QCoro::Task<Utils::ResultMap> deleteDataset(QString datasetId);
/// Multipart POST "datasets/upload/" with "source_type" and the file as
/// "file", announced by its own name only; 200 and 201 succeed; never fails
/// for an answer.
[[nodiscard]] QCoro::Task<Utils::ResultMap> uploadDataset(PickedFile file, QString sourceType);
/// GET "datasets/versions/<id>/download-link/": the answer's "url" (an answer
/// without a text "url" fails).
[[nodiscard]] QCoro::Task<QString> downloadVersion(QString versionId);
/// GET "analytics/<id>/": {"numeric": [...], "categorical": [...]}.
[[nodiscard]] QCoro::Task<QJsonObject> fetchAnalytics(QString versionId);
/// POST "plots/" with {"version_id", "group_by", "field", "op", "x", "y"}, in
/// that order; the answer's "image_path" is the plot's image.
[[nodiscard]] QCoro::Task<QJsonObject> generatePlot(QString field, QStringList groupBy, QString operation,
                                                    QString versionId, QString x, QString y);

/// The plot request's body, keys in the gateway's order.
[[nodiscard]] QByteArray plotBody(const QString& field, const QStringList& groupBy, const QString& operation,
                                  const QString& versionId, const QString& x, const QString& y);

}  // namespace DatasetService
