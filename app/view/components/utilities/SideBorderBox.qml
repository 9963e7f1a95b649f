import QtQuick
import Norvia.Core

// A box whose border may run on some sides only, which a Rectangle cannot
// draw: a fill with rounded corners, and one line per side that has a width.
//   color        the fill (default the theme's card colour)
//   radius       the fill's corners (default 4)
//   borderColor  the lines' colour (default black)
//   topWidth, rightWidth, bottomWidth, leftWidth   each side's width (0: no line)
Item {
    id: box

    property color color: Theme.theme.cardColor
    property real radius: Theme.containerRadius
    property color borderColor: "black"
    property real topWidth: 0
    property real rightWidth: 0
    property real bottomWidth: 0
    property real leftWidth: 0

    Rectangle {
        anchors.fill: parent
        color: box.color
        radius: box.radius
    }
    Rectangle {
        width: parent.width
        height: box.topWidth
        visible: box.topWidth > 0
        color: box.borderColor
    }
    Rectangle {
        x: parent.width - box.rightWidth
        width: box.rightWidth
        height: parent.height
        visible: box.rightWidth > 0
        color: box.borderColor
    }
    Rectangle {
        y: parent.height - box.bottomWidth
        width: parent.width
        height: box.bottomWidth
        visible: box.bottomWidth > 0
        color: box.borderColor
    }
    Rectangle {
        width: box.leftWidth
        height: parent.height
        visible: box.leftWidth > 0
        color: box.borderColor
    }
}
