import QtQuick
import Norvia.Core

// A text that acts as a link: the primary colour, a pointing hand, the
// keyboard focus (Tab) with a visible ring, and Enter or Space to follow it.
//   signal activated()
MyText {
    id: link

    signal activated()

    color: Theme.primaryColor
    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: link.text
    Keys.onReturnPressed: link.activated()
    Keys.onEnterPressed: link.activated()
    Keys.onSpacePressed: link.activated()

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        visible: link.activeFocus
        color: "transparent"
        radius: 3
        border.width: 2
        border.color: Theme.primaryColor
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: link.activated()
    }
}
