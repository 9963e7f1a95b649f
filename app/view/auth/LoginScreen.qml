import QtQuick
import Norvia

PlaceholderPage {
    screenName: "LoginScreen"
}
