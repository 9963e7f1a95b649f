import QtQuick
import Norvia

SignInPlaceholderPage {
    screenName: "RegisterAccountScreen"
}
