import QtQuick
import Norvia

PlaceholderPage {
    screenName: "Error404AltScreen"
}
