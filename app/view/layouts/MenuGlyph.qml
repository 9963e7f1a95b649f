pragma ComponentBehavior: Bound
import QtQuick

// The three-bar menu glyph of the toolkit.
//   size: the glyph's box; color
Item {
    id: glyph
    property real size: 24
    property color color: "black"

    implicitWidth: size
    implicitHeight: size

    Column {
        anchors.centerIn: parent
        spacing: glyph.size * 0.1875
        Repeater {
            model: 3
            Rectangle {
                width: glyph.size * 0.75
                height: Math.max(1.5, glyph.size * 0.083)
                radius: height / 2
                color: glyph.color
            }
        }
    }
}
