import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ContactScreen"
}
