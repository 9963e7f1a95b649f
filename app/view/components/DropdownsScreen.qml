import QtQuick
import Norvia

PlaceholderPage {
    screenName: "DropdownsScreen"
}
