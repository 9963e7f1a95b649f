import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ScrollBarScreen"
}
