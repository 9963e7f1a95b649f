import QtQuick
import Norvia

PlaceholderPage {
    screenName: "RegisterAccountScreen"
}
