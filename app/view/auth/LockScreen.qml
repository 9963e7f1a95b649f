import QtQuick
import Norvia

PlaceholderPage {
    screenName: "LockScreen"
}
