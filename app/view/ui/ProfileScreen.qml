import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ProfileScreen"
}
