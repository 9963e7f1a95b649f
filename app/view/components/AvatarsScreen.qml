import QtQuick
import Norvia

PlaceholderPage {
    screenName: "AvatarsScreen"
}
