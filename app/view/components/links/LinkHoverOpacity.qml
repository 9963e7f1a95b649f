import QtQuick
import Norvia

// A link of the links page that fades while the pointer is over it: to
// `hoverOpacity` on entering, back to 1 on leaving, each over 200 ms from the
// opacity reached. The opacity is the row's own: page redraws leave it.
//   label         the link's text
//   hoverOpacity  the opacity while pointed at (0 to 1)
Item {
    id: row

    property string label
    property real hoverOpacity: 1
    property real currentOpacity: 1
    readonly property alias link: link

    implicitWidth: link.implicitWidth
    implicitHeight: link.implicitHeight

    function enter(): void { row.currentOpacity = row.hoverOpacity }
    function leave(): void { row.currentOpacity = 1 }

    HoverHandler {
        id: hover
        onHoveredChanged: hover.hovered ? row.enter() : row.leave()
    }

    TextLink {
        id: link
        objectName: "hoverOpacityLink"
        width: row.width
        text: row.label
        type: "bodyMedium"
        color: "#275AC5"
        muted: true
        fontWeight: 600
        opacity: row.currentOpacity
        onActivated: {}

        Behavior on opacity {
            NumberAnimation { duration: 200 }
        }
    }
}
