/*
 * Supplies the fixed endpoint, keys and message names that make the general generated-list
 * controller work for recipes.
 */
#include "recipe_controller.h"

#include "app_constant.h"

const GeneratedKind& RecipeController::recipeKind() {
  // Built once, on the first call; the returned reference stays valid until the program ends.
  static const GeneratedKind kind{
      GeneratedEndpoint{&AppConstant::recipeUrl, GeneratedKeys{{QStringLiteral("food")}, QStringLiteral("steps")},
                        "failed_to_fetch_recipes", "failed_to_add_recipe", "failed_to_update_recipe",
                        "failed_to_delete_recipe", "no_recipe_generated"},
      "failed_to_fetch_recipes",
      "failed_to_submit_recipe",
      "failed_to_delete_recipe",
      "are_you_sure_you_want_to_delete_this_recipe",
      false,
      "recipe"};
  return kind;
}

RecipeController::RecipeController(QObject* parent) : GeneratedListController(recipeKind(), parent) {}
