import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ConfirmMailScreen"
}
