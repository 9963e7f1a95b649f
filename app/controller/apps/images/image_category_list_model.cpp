/*
 * Adds display texts to the category rows and looks up a row by id.
 */
#include "image_category_list_model.h"

#include "helpers/services/localizations/translator.h"
#include "helpers/utils/formatters.h"

ImageCategoryListModel::ImageCategoryListModel(QObject* parent) : RecordListModel<ImageCategoryModel>(parent) {
  addRole("projectText", [](const ImageCategoryModel& category) {
    // Translated inside the role function, not once at construction.
    return category.projectName.value_or(translated("not_available"));
  });
  addRole("createdAtText",
          [](const ImageCategoryModel& category) { return Utils::formatDjangoDateTime(category.createdAt); });
}

// Returns a copy, which stays valid when a reload replaces the rows.
std::optional<ImageCategoryModel> ImageCategoryListModel::find(const QString& id) const {
  return findIf([&id](const ImageCategoryModel& category) { return category.id == id; });
}
