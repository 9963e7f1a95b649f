/*
 * Talks to the gateway about datasets, their versions, analytics and plots. Each call obtains
 * session headers, sends one request and then judges the answer by its status. Reads hand anything
 * but 200 to failRead, which always throws, so the code after that check can rely on a 200;
 * deletion and upload return a result map instead. Large lists go through ListReader, while single
 * objects are decoded in place after answerObject has checked their shape. Calls that take an id
 * build the address first, before they wait for a session.
 */
#include "dataset_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/list_reader.h"

#include <QJsonArray>
#include <QUrl>

namespace {


/// The failure of a read: the call's text, ": " and what the gateway said in
/// plain words (its JSON words, or its plain text; a page of markup reads as
/// its status). A 404 is the gateway not knowing the id.
[[noreturn]] void failRead(const char* key, const HttpResponse& response) {
  // A translated text "Cannot load" and the gateway's words "no access" give "Cannot load: no
  // access".
  const QString message = translated(key) + QStringLiteral(": ") + Utils::quotedWords(response);
  // NotFound is itself an AppException, so a caller that treats it differently must catch it
  // before AppException.
  if (response.status == 404) throw DatasetService::NotFound(message);
  throw AppException(message);
}

// The second argument only words the failure: "plot" gives "The plot answer is not an object".
QJsonObject answerObject(const HttpResponse& response, const char* what) {
  return Utils::objectAnswer(response, QStringLiteral("The %1 answer is not an object").arg(QLatin1String(what)));
}

// Versions are addressed by their own id, without the dataset's: id "v1" gives "versions/v1/"
// under the dataset address, and further segments can be appended directly.
QString versionUrl(const QString& versionId) {
  return Utils::resourceUrl(AppConstant::datasetUrl() + QStringLiteral("versions/"), versionId);
}

}  // namespace

namespace DatasetService {

QCoro::Task<QList<Dataset>> fetchDatasets() {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const QString failureText = translated("failed_to_fetch_datasets");
  const HttpResponse response = co_await Utils::failingAs(ListReader::get(QUrl(AppConstant::datasetUrl()), headers), failureText);
  if (response.status != 200) failRead("failed_to_fetch_datasets", response);
  // Elements are decoded with Dataset::listed, not Dataset::fromJson, so the entries come without
  // their versions; fetchDatasetVersions supplies those for one dataset.
  co_return co_await Utils::failingAs(ListReader::readList<Dataset>(response, QStringLiteral("dataset"), &Dataset::listed),
                                      failureText);
}

QCoro::Task<DatasetDetails> fetchDatasetVersions(QString datasetId) {
  // Built before the token is asked for: an id that cannot name a dataset
  // sends nothing at all.
  const QUrl url(Utils::resourceUrl(AppConstant::datasetUrl(), datasetId) + QStringLiteral("versions/"));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const QString failureText = translated("failed_to_fetch_dataset_versions");
  const HttpResponse response = co_await Utils::failingAs(ListReader::get(url, headers), failureText);
  if (response.status != 200) failRead("failed_to_fetch_dataset_versions", response);
  co_return co_await Utils::failingAs(
      ListReader::readObject<DatasetDetails>(response, QStringLiteral("versions"),
                                             [](ListReader::Document& answer) {
                                               DatasetDetails details;
                                               // The list is read out of the document first; rest()
                                               // then gives the remaining members, from which
                                               // "dataset" is taken. Keep this order when adding
                                               // another list.
                                               details.versions = answer.list<DatasetVersion>(
                                                   "versions", QStringLiteral("version"), &DatasetVersion::fromJson);
                                               // The dataset object is required: an answer that
                                               // holds only versions fails as a whole and no
                                               // partial details are returned.
                                               details.dataset = Dataset::fromJson(JsonField::requiredObject(
                                                   answer.rest().value(QStringLiteral("dataset")), QStringLiteral("dataset")));
                                               return details;
                                             }),
      failureText);
}

QCoro::Task<VersionDetails> fetchVersionDetails(QString versionId) {
  const QUrl url(versionUrl(versionId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const QString failureText = translated("failed_to_fetch_version_details");
  const HttpResponse response = co_await Utils::failingAs(HttpClient::get(url, headers), failureText);
  if (response.status != 200) failRead("failed_to_fetch_version_details", response);

  // The function borrows the response by reference, which holds because the response is a local of
  // this coroutine and outlives the reading.
  co_return Utils::readingAs(failureText, [&response] {
    const QJsonObject answer = answerObject(response, "version");
    VersionDetails details;
    details.version =
        DatasetVersion::fromJson(JsonField::requiredObject(answer.value(QStringLiteral("version")), QStringLiteral("version")));
    // The preview is as mandatory as the version itself; a version without a preview object fails
    // the call.
    const QJsonObject preview = JsonField::requiredObject(answer.value(QStringLiteral("preview")), QStringLiteral("preview"));
    for (const QJsonValue& column : JsonField::list(preview, QStringLiteral("columns"))) {
      // One column that is not a text rejects the whole answer: with ["age", 3] the second entry
      // throws, and the "age" already appended is discarded with the details.
      if (!column.isString()) throw JsonTypeError(QStringLiteral("A preview column is not a text"));
      details.columns.append(column.toString());
    }
    for (const QJsonValue& row : JsonField::list(preview, QStringLiteral("rows"))) {
      // Rows are kept as name-to-value maps and are not compared with the columns, so a reader
      // must look values up by column name and expect some to be missing.
      details.rows.append(JsonField::requiredObject(row, QStringLiteral("preview row")).toVariantMap());
    }
    return details;
  });
}

QCoro::Task<Utils::ResultMap> deleteDataset(QString datasetId) {
  const QUrl url(Utils::resourceUrl(AppConstant::datasetUrl(), datasetId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
  co_return Utils::deleteResult(response, translated("data_deleted_successfully"));
}

QCoro::Task<Utils::ResultMap> uploadDataset(PickedFile file, QString sourceType) {
  // The multipart body announces its own content type.
  const Utils::Headers headers = co_await Utils::sessionHeaders(false);
  const QList<HttpFormField> fields{{QStringLiteral("source_type"), sourceType}};
  // The path says where the content is read from, while uploadName() is the name the gateway is
  // told, so the local folder is not sent.
  const QList<HttpFilePart> files{HttpFilePart{QStringLiteral("file"), file.path, file.uploadName(), QString()}};
  const HttpResponse response =
      co_await HttpClient::postMultipart(QUrl(AppConstant::uploadDatasetUrl()), headers, fields, files);
  co_return Utils::writeResult(response, translated("dataset_uploaded"));
}

QCoro::Task<QString> downloadVersion(QString versionId) {
  const QUrl url(versionUrl(versionId) + QStringLiteral("download-link/"));
  const Utils::Headers headers = co_await Utils::sessionHeaders(false);
  const HttpResponse response = co_await Utils::failingAs(HttpClient::get(url, headers), translated("failed_to_download_version"));
  if (response.status != 200) failRead("failed_to_download_version", response);
  const QJsonValue link = answerObject(response, "download link").value(QStringLiteral("url"));
  // A missing "url" reads as undefined and fails this test just as null or a number does. The
  // exception is thrown outside failingAs, so it reaches the caller as a JsonTypeError with this
  // text.
  if (!link.isString()) throw JsonTypeError(QStringLiteral("The download link has no \"url\""));
  co_return link.toString();
}

QCoro::Task<QJsonObject> fetchAnalytics(QString versionId) {
  const QUrl url(Utils::resourceUrl(AppConstant::analyticsUrl(), versionId));
  const Utils::Headers headers = co_await Utils::sessionHeaders(false);
  const HttpResponse response = co_await Utils::failingAs(HttpClient::get(url, headers), translated("failed_to_fetch_analytics"));
  if (response.status != 200) failRead("failed_to_fetch_analytics", response);
  // Only the outer shape is checked; the caller gets the object as it came and must check its
  // members itself.
  co_return answerObject(response, "analytics");
}

QByteArray plotBody(const QString& field, const QStringList& groupBy, const QString& operation, const QString& versionId,
                    const QString& x, const QString& y) {
  // The order of this list is the order in the body, which a QJsonObject would lose by sorting its
  // keys. Entries are written even when empty: no grouping gives "group_by":[] and an empty x
  // gives "x":"".
  const QList<std::pair<QString, QJsonValue>> entries{
      {QStringLiteral("version_id"), versionId}, {QStringLiteral("group_by"), QJsonArray::fromStringList(groupBy)},
      {QStringLiteral("field"), field},          {QStringLiteral("op"), operation},
      {QStringLiteral("x"), x},                  {QStringLiteral("y"), y},
  };
  QByteArray body("{");
  for (const auto& [key, value] : entries) {
    // Only the opening brace is present at size 1, so the comma starts with the second entry.
    if (body.size() > 1) body.append(',');
    body.append(HttpClient::encodeJson(key)).append(':').append(HttpClient::encodeJson(value));
  }
  return body.append('}');
}

// The texts are taken by value because the body is built after the wait for the session, when a
// caller's own strings could already be gone; plotBody never waits and can take references.
QCoro::Task<QJsonObject> generatePlot(QString field, QStringList groupBy, QString operation, QString versionId, QString x,
                                      QString y) {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  HttpRequest request;
  request.method = "POST";
  request.url = QUrl(AppConstant::plotUrl());
  request.headers = headers;
  request.body = plotBody(field, groupBy, operation, versionId, x, y);
  // Sent without failingAs, so a request that gets no answer keeps its own exception instead of
  // the plot's failure text.
  const HttpResponse response = co_await HttpClient::send(request);
  if (response.status != 200) failRead("failed_to_generate_plot", response);
  co_return answerObject(response, "plot");
}

}  // namespace DatasetService
