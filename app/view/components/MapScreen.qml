import QtQuick
import Norvia

PlaceholderPage {
    screenName: "MapScreen"
}
