import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ImageCategoryListScreen"
}
