import QtQuick
import Norvia

PlaceholderPage {
    screenName: "LogOutScreen"
}
