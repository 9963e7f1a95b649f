import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ChatScreen"
}
