import QtQuick
import Norvia

// The close glyph of a dialog's heading: a tap, Enter or Space calls clicked.
MyIcon {
    id: icon

    signal clicked()

    name: "x"
    size: 20
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: "Close"
    Accessible.ignored: false
    Keys.onSpacePressed: icon.clicked()
    Keys.onReturnPressed: icon.clicked()

    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        radius: 4
        color: "transparent"
        border.width: icon.activeFocus ? 1 : 0
        border.color: icon.color
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -6
        cursorShape: Qt.PointingHandCursor
        onClicked: icon.clicked()
    }
}
