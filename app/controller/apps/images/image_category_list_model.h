#pragma once

#include "controller/kit/record_list_model.h"
#include "model/image_category_model.h"

/// The image categories table's rows, in the gateway's order: the record's
/// fields ("recordId" for its id), "projectText" (the project's name, "N/A"
/// when the gateway gave none) and "createdAtText" (the creation time for
/// reading, "-" when none).
class ImageCategoryListModel : public RecordListModel<ImageCategoryModel> {
 public:
  explicit ImageCategoryListModel(QObject* parent = nullptr);

  [[nodiscard]] const QList<ImageCategoryModel>& categories() const { return records(); }
  /// The category with this id, or none.
  [[nodiscard]] std::optional<ImageCategoryModel> find(const QString& id) const;
};
