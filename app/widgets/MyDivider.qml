import QtQuick
import Norvia.Core

// MyDivider: a horizontal rule centred in a strip of its height, as wide as it
// is laid out.
//   height      the strip (default 16; 0 for a bare line)
//   thickness   the line (default 1)
//   color       default the theme's divider colour
Item {
    id: divider

    property real thickness: 1
    property color color: Theme.theme.dividerColor

    implicitHeight: 16

    Rectangle {
        width: divider.width
        height: divider.thickness
        y: Math.round((divider.height - divider.thickness) / 2)
        color: divider.color
    }
}
