import QtQuick
import Norvia

PlaceholderPage {
    screenName: "NotificationScreen"
}
