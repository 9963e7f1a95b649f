import QtQuick
import Norvia

PlaceholderPage {
    screenName: "NotificationsScreen"
}
