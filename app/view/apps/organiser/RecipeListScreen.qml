import QtQuick
import Norvia
import Norvia.Core

// Recipes: the food the user names, the steps the gateway generates for it.
GeneratedListPage {
    id: screen
    objectName: "RecipeListScreen"

    controller: ControllerRegistry.put("RecipeController", "") as RecipeController
    prefix: "recipe"
    inputs: [{ "key": "food", "label": qsTrId("food") }]
    title: qsTrId("recipes")
    breadcrumbName: qsTrId("recipes")
    caption: qsTrId("generated_recipes")
    textTitle: qsTrId("recipe")
    getText: qsTrId("get_recipe")
    editTitle: qsTrId("edit_recipe")
    emptyText: qsTrId("no_recipes")
}
