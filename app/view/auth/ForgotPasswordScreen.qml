import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ForgotPasswordScreen"
}
