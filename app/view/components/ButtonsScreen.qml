import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ButtonsScreen"
}
