import QtQuick
import Norvia

PlaceholderPage {
    screenName: "UserListScreen"
}
