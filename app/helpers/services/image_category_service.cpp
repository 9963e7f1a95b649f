/*
 * Lists, creates, changes and deletes image categories over HTTP as awaitable tasks. The three
 * writes share one path: await the session headers, send the request, then let a Utils helper turn
 * the response and a translated success text into a ResultMap. Nothing is caught here, so an
 * exception thrown on the way reaches whoever awaits the task.
 */
#include "image_category_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/list_reader.h"

#include <QJsonArray>
#include <QUrl>

namespace ImageCategoryService {

// Not a coroutine itself: it hands on the task made by ListReader, which gets fromJson to build
// the models.
QCoro::Task<QList<ImageCategoryModel>> fetchCategories() {
  return ListReader::fetchList<ImageCategoryModel>(QUrl(AppConstant::imageCategoryUrl()),
                                                   translated("failed_to_load_image_categories"),
                                                   QStringLiteral("category"), &ImageCategoryModel::fromJson);
}

QCoro::Task<Utils::ResultMap> addCategory(QJsonObject body) {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response =
      co_await HttpClient::postJson(QUrl(AppConstant::imageCategoryUrl()), headers, body);
  co_return Utils::writeResult(response, translated("category_added"));
}

QCoro::Task<Utils::ResultMap> updateCategory(QString categoryId, QJsonObject body) {
  // Built before the token is asked for: an id that cannot name a category
  // sends nothing at all.
  const QUrl url(Utils::resourceUrl(AppConstant::imageCategoryUrl(), categoryId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::putJson(url, headers, body);
  co_return Utils::writeResult(response, translated("category_updated"));
}

QCoro::Task<Utils::ResultMap> deleteCategory(QString categoryId) {
  // As in updateCategory, the URL comes first so that an unusable id stops the call before the
  // token is asked for.
  const QUrl url(Utils::resourceUrl(AppConstant::imageCategoryUrl(), categoryId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
  co_return Utils::deleteResult(response, translated("category_deleted"));
}

}  // namespace ImageCategoryService
