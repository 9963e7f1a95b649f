#pragma once

#include "helpers/utils/request_utils.h"
#include "model/image_category_model.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

/// The gateway's image categories: list, create, update, delete. Every call
/// first obtains a valid access token and fails with the translation of
/// "session_expired" (sending nothing) when there is none; a request that
/// gets no answer fails with NetworkException.
namespace ImageCategoryService {

/// GET "/image-categories/": the categories in the gateway's order. Any
/// answer but 200 fails with the translation of
/// "failed_to_load_image_categories"; a 200 that is not a list of complete
/// categories fails with JsonTypeError.
[[nodiscard]] QCoro::Task<QList<ImageCategoryModel>> fetchCategories();

/// POST "/image-categories/" with the body; 200 and 201 succeed.
[[nodiscard]] QCoro::Task<Utils::ResultMap> addCategory(QJsonObject body);
/// PUT "/image-categories/<id>/" with the body; 200 and 201 succeed.
[[nodiscard]] QCoro::Task<Utils::ResultMap> updateCategory(QString categoryId, QJsonObject body);
/// DELETE "/image-categories/<id>/"; 204 (and 200, 201) succeed.
[[nodiscard]] QCoro::Task<Utils::ResultMap> deleteCategory(QString categoryId);

}  // namespace ImageCategoryService
