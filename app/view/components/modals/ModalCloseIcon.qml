import QtQuick
import Norvia

// The close glyph of a dialog's heading: a tap, Enter or Space calls clicked.
//   dialogName   the dialog's name: a reader hears "Close: " and it, told
//                apart from a "Close" among the dialog's actions
MyIcon {
    id: icon

    property string dialogName

    signal clicked()

    function accessiblePressAction(): void { icon.clicked() }

    name: "x"
    size: 20
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: icon.dialogName.length > 0 ? "Close: " + icon.dialogName : "Close"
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
