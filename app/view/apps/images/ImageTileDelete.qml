import QtQuick
import Norvia
import Norvia.Core

// The small red control at a picture tile's top-right corner that removes or
// deletes it. It takes the keyboard focus; Enter or Space taps it.
//   verb       what it does (default "Delete")
//   itemName   what it acts on, as a person reads it (the picture's number,
//              category and time; a picked file's name): a reader hears the
//              verb and it, so each tile's control says which
//   signal tapped()
Rectangle {
    id: control

    property string verb: qsTrId("delete_image")
    property string itemName
    signal tapped()

    width: 24
    height: 24
    radius: 12
    color: Theme.contentTheme.danger
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: control.itemName.length > 0 ? control.verb + ": " + control.itemName : control.verb
    function accessiblePressAction(): void { control.tapped() }
    Keys.onReturnPressed: control.tapped()
    Keys.onEnterPressed: control.tapped()
    Keys.onSpacePressed: control.tapped()

    MyIcon {
        anchors.centerIn: parent
        name: "x"
        size: 14
        color: Theme.contentTheme.dangerForeground
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -4
        cursorShape: Qt.PointingHandCursor
        onClicked: control.tapped()
    }
    FocusRing { shown: control.activeFocus; radius: 15 }
}
