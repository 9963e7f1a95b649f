import QtQuick
import Norvia

PlaceholderPage {
    screenName: "IconsScreen"
}
