import QtQuick
import Norvia

SignInPlaceholderPage {
    screenName: "ForgotPasswordScreen"
}
