import QtQuick
import Norvia

SignInPlaceholderPage {
    screenName: "LogOutScreen"
}
