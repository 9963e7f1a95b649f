import QtQuick
import Norvia
import Norvia.Core

// The close glyph of a dialog's heading: a tap, Enter or Space calls clicked.
//   dialogName   the dialog's name: a reader hears "Close: " and it, told
//                apart from a "Close" among the dialog's actions
//   ringColor    its focus ring's colour (default the kit's focus colour; a
//                colour that reads on a coloured heading)
MyIcon {
    id: icon

    property string dialogName
    property color ringColor: Theme.focusColor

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

    FocusRing {
        border.color: icon.ringColor
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -6
        cursorShape: Qt.PointingHandCursor
        onClicked: icon.clicked()
    }
}
