import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ToolTipScreen"
}
