import QtQuick
import Norvia

PlaceholderPage {
    screenName: "SelectAccountScreen"
}
