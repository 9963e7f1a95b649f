import QtQuick
import Norvia
import Norvia.Core

// What follows the pointer while a card or a group of the kanban board is
// dragged: a framed box with its title.
Rectangle {
    id: ghost

    property string label

    radius: 8
    color: Theme.theme.cardColor
    border.width: 2
    border.color: Theme.primaryColor
    opacity: 0.92

    MyText {
        anchors.fill: parent
        anchors.margins: 12
        text: ghost.label
        fontWeight: 600
        maxLines: 2
        overflow: "ellipsis"
    }
}
