import QtQuick
import Norvia

PlaceholderPage {
    screenName: "EditorScreen"
}
