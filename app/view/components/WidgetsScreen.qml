import QtQuick
import Norvia

PlaceholderPage {
    screenName: "WidgetsScreen"
}
