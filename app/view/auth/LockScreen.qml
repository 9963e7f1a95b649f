import QtQuick
import Norvia

SignInPlaceholderPage {
    screenName: "LockScreen"
}
