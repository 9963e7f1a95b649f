import QtQuick
import Norvia

PlaceholderPage {
    screenName: "InboxScreen"
}
