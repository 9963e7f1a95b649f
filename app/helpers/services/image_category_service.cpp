#include "image_category_service.h"

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/long_list.h"

#include <QJsonArray>
#include <QUrl>

namespace ImageCategoryService {

QCoro::Task<QList<ImageCategoryModel>> fetchCategories() {
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::get(QUrl(AppConstant::imageCategoryUrl()), headers);
  if (response.status != 200) Utils::failStatus(response, translated("failed_to_load_image_categories"));

  // A long list is read on a worker thread: the window goes on meanwhile.
  const QString unreadable = Utils::unreadableText(response);
  co_return co_await Utils::readOnWorker<QList<ImageCategoryModel>>(response, [&unreadable](const HttpResponse& answer) {
    const QJsonValue decoded = Utils::decodedAnswer(answer, unreadable);
    if (!decoded.isArray()) throw JsonTypeError(QStringLiteral("The category list is not a list"));
    const QJsonArray items = decoded.toArray();
    QList<ImageCategoryModel> categories;
    categories.reserve(items.size());
    for (const QJsonValue& item : items) {
      categories.append(ImageCategoryModel::fromJson(JsonField::requiredObject(item, QStringLiteral("category"))));
    }
    return categories;
  });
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
  const QUrl url(Utils::resourceUrl(AppConstant::imageCategoryUrl(), categoryId));
  const Utils::Headers headers = co_await Utils::sessionHeaders();
  const HttpResponse response = co_await HttpClient::deleteResource(url, headers);
  co_return Utils::deleteResult(response, translated("category_deleted"));
}

}  // namespace ImageCategoryService
