#pragma once

#include "controller/apps/personal/generated_list_controller.h"

/// Recipes: the food the user names, the steps the gateway generates
/// (AppConstant::recipeUrl()).
class RecipeController : public GeneratedListController {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE explicit RecipeController(QObject* parent = nullptr);

  [[nodiscard]] static const GeneratedKind& recipeKind();
};
