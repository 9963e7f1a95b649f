#include "http_client.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>

// Quiet unless asked for (QT_LOGGING_RULES="app.http.debug=true").
Q_LOGGING_CATEGORY(lcHttp, "app.http", QtInfoMsg)

namespace {

// Keeps a form's name or file name inside its quotes: a name taken from a file
// on disk may hold a quote or a line break.
QByteArray quotedParameter(const QString& text) {
  QByteArray bytes = text.toUtf8();
  bytes.replace('"', "%22");
  bytes.replace('\r', "%0D");
  bytes.replace('\n', "%0A");
  return '"' + bytes + '"';
}

QHttpMultiPart* buildMultipart(const HttpRequest& request) {
  auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
  for (const HttpFormField& field : request.formFields) {
    QHttpPart part;
    part.setRawHeader("Content-Disposition", "form-data; name=" + quotedParameter(field.name));
    part.setBody(field.value.toUtf8());
    multipart->append(part);
  }
  static const QMimeDatabase mimeTypes;
  for (const HttpFilePart& filePart : request.files) {
    auto file = std::make_unique<QFile>(filePart.filePath);
    if (!file->open(QIODevice::ReadOnly)) {
      throw AppException(QStringLiteral("Cannot read the file ") + QFileInfo(filePart.filePath).fileName());
    }
    const QString fileName = filePart.fileName.isEmpty() ? QFileInfo(filePart.filePath).fileName() : filePart.fileName;
    const QString contentType =
        filePart.contentType.isEmpty() ? mimeTypes.mimeTypeForFile(filePart.filePath).name() : filePart.contentType;
    QHttpPart part;
    part.setRawHeader("Content-Disposition",
                      "form-data; name=" + quotedParameter(filePart.name) + "; filename=" + quotedParameter(fileName));
    part.setRawHeader("Content-Type", contentType.toUtf8());
    part.setBodyDevice(file.get());
    file.release()->setParent(multipart.get());
    multipart->append(part);
  }
  return multipart.release();
}

}  // namespace

std::optional<QJsonValue> HttpResponse::json() const {
  // Wrapping lets a bare scalar ("text", 12, null) decode as well.
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson('[' + body + ']', &error);
  if (error.error != QJsonParseError::NoError || document.array().size() != 1) return std::nullopt;
  return document.array().at(0);
}

bool HttpResponse::isJsonObject() const {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(body, &error);
  return error.error == QJsonParseError::NoError && document.isObject();
}

QJsonObject HttpResponse::jsonObject() const {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(body, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return {};
  return document.object();
}

namespace HttpClient {

QNetworkAccessManager* manager() {
  static QPointer<QNetworkAccessManager> instance;
  if (!instance) {
    instance = new QNetworkAccessManager(QCoreApplication::instance());
  }
  return instance;
}

QByteArray encodeJson(const QJsonValue& json) {
  if (json.isObject()) return QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact);
  if (json.isArray()) return QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact);
  QByteArray wrapped = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
  return wrapped.mid(1, wrapped.size() - 2);
}

QCoro::Task<HttpResponse> send(HttpRequest request) {
  QNetworkRequest networkRequest(request.url);
  const bool multipart = !request.formFields.isEmpty() || !request.files.isEmpty();
  for (auto it = request.headers.constBegin(); it != request.headers.constEnd(); ++it) {
    if (multipart && it.key().compare(QLatin1String("Content-Type"), Qt::CaseInsensitive) == 0) continue;
    networkRequest.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
  }

  QNetworkReply* reply = nullptr;
  if (multipart) {
    QHttpMultiPart* form = buildMultipart(request);
    reply = manager()->sendCustomRequest(networkRequest, request.method, form);
    form->setParent(reply);
  } else if (request.body) {
    reply = manager()->sendCustomRequest(networkRequest, request.method, *request.body);
  } else {
    reply = manager()->sendCustomRequest(networkRequest, request.method);
  }
  // The reply is ours: it goes once its answer has been read, on every path.
  std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owner(reply, [](QNetworkReply* r) { r->deleteLater(); });

  co_await reply;

  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid()) {
    qCWarning(lcHttp).noquote() << request.method << request.url.path() << "failed:" << reply->error();
    throw NetworkException(reply->error(), reply->errorString());
  }
  HttpResponse response;
  response.status = status.toInt();
  response.reasonPhrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
  response.networkError = reply->error();
  response.body = reply->readAll();
  qCDebug(lcHttp).noquote() << request.method << request.url.path() << response.status;
  co_return response;
}

// GCC 12 destroys an aggregate built inside a co_await expression twice, so
// each request is built as a local first.
QCoro::Task<HttpResponse> get(QUrl url, HttpHeaders headers) {
  HttpRequest request{"GET", std::move(url), std::move(headers), std::nullopt, {}, {}};
  co_return co_await send(std::move(request));
}

QCoro::Task<HttpResponse> deleteResource(QUrl url, HttpHeaders headers) {
  HttpRequest request{"DELETE", std::move(url), std::move(headers), std::nullopt, {}, {}};
  co_return co_await send(std::move(request));
}

QCoro::Task<HttpResponse> postJson(QUrl url, HttpHeaders headers, QJsonValue json) {
  HttpRequest request{"POST", std::move(url), std::move(headers), encodeJson(json), {}, {}};
  co_return co_await send(std::move(request));
}

QCoro::Task<HttpResponse> putJson(QUrl url, HttpHeaders headers, QJsonValue json) {
  HttpRequest request{"PUT", std::move(url), std::move(headers), encodeJson(json), {}, {}};
  co_return co_await send(std::move(request));
}

QCoro::Task<HttpResponse> patchJson(QUrl url, HttpHeaders headers, QJsonValue json) {
  HttpRequest request{"PATCH", std::move(url), std::move(headers), encodeJson(json), {}, {}};
  co_return co_await send(std::move(request));
}

QCoro::Task<HttpResponse> postEmpty(QUrl url, HttpHeaders headers) {
  // An empty body rather than none, so "Content-Length: 0" is sent.
  HttpRequest request{"POST", std::move(url), std::move(headers), QByteArray(), {}, {}};
  co_return co_await send(std::move(request));
}

QCoro::Task<HttpResponse> postMultipart(QUrl url, HttpHeaders headers, QList<HttpFormField> fields,
                                        QList<HttpFilePart> files) {
  HttpRequest request{"POST", std::move(url), std::move(headers), std::nullopt, std::move(fields), std::move(files)};
  co_return co_await send(std::move(request));
}

QCoro::Task<HttpResponse> putMultipart(QUrl url, HttpHeaders headers, QList<HttpFormField> fields,
                                       QList<HttpFilePart> files) {
  HttpRequest request{"PUT", std::move(url), std::move(headers), std::nullopt, std::move(fields), std::move(files)};
  co_return co_await send(std::move(request));
}

}  // namespace HttpClient
