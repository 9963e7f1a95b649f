import QtQuick
import Norvia

PlaceholderPage {
    screenName: "RoleListScreen"
}
