import QtQuick
import Norvia

PlaceholderPage {
    screenName: "RecipeListScreen"
}
