import QtQuick
import Norvia

PlaceholderPage {
    screenName: "OutfitListScreen"
}
