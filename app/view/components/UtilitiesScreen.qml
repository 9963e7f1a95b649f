import QtQuick
import Norvia

PlaceholderPage {
    screenName: "UtilitiesScreen"
}
