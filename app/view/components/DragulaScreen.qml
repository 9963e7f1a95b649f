import QtQuick
import Norvia

PlaceholderPage {
    screenName: "DragulaScreen"
}
