import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ModalsScreen"
}
