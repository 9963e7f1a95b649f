import QtQuick
import Norvia

PlaceholderPage {
    screenName: "FileManagerScreen"
}
