import QtQuick
import Norvia

PlaceholderPage {
    screenName: "ListGroupScreen"
}
