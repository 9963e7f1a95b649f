import QtQuick
import Norvia

SignInPlaceholderPage {
    screenName: "ConfirmMailScreen"
}
