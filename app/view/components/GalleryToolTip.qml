pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Norvia

// A tooltip of the gallery's pages over its `target`: shown while the pointer
// rests on the target (or after a long press on it), hidden when it leaves.
// The box, with the empty space it carries on its sides, is centred across
// the target and kept inside the window; it prefers the side below, its top
// `verticalOffset` below the target's centre (a negative offset lifts it),
// and goes above the target when the window has no room below.
//   target          the item it explains
//   text            the message
//   verticalOffset  default 24
//   leftSpace, rightSpace   empty space on the box's sides (default 0)
//   color           the bubble (default a dark grey at 90 %), radius 4
//   radius          the bubble's corners (default 4)
//   shown (read-only), bubble (read-only: the drawn box)
// objectName of the bubble: "toolTip:" + text.
Item {
    id: tip

    property Item target
    property string text
    property real verticalOffset: 24
    property real leftSpace: 0
    property real rightSpace: 0
    property color color: Qt.rgba(0x61 / 255, 0x61 / 255, 0x61 / 255, 0.9)
    property real radius: 4
    readonly property bool shown: popup.visible
    readonly property alias bubble: bubble

    function show(): void {
        if (!tip.target || !tip.target.Window.window)
            return
        popup.place()
        popup.open()
    }
    function hide(): void {
        popup.close()
    }

    HoverHandler {
        parent: tip.target
        onHoveredChanged: hovered ? tip.show() : tip.hide()
    }
    TapHandler {
        parent: tip.target
        onLongPressed: tip.show()
    }
    Connections {
        target: tip.target
        function onVisibleChanged() { if (!tip.target.visible) tip.hide() }
    }

    // A tooltip of the toolkit's: it shows by itself, so it stays out of the
    // register of what opens over the page (PopupRegister).
    ToolTip {
        id: popup
        parent: Overlay.overlay
        padding: 0
        horizontalPadding: 0
        margins: -1
        modal: false
        focus: false
        closePolicy: Popup.CloseOnEscape
        background: null
        // Not the tooltip's text: the bubble below.
        contentItem: Item {}
        enter: null
        exit: null

        function place(): void {
            const overlay = Overlay.overlay
            if (!overlay || !tip.target)
                return
            const centre = tip.target.mapToItem(overlay, tip.target.width / 2, tip.target.height / 2)
            const boxWidth = bubble.implicitWidth + tip.leftSpace + tip.rightSpace
            const boxHeight = bubble.implicitHeight
            const left = Math.max(0, Math.min(centre.x - boxWidth / 2, overlay.width - boxWidth))
            let top = centre.y + tip.verticalOffset
            if (top + boxHeight > overlay.height)
                top = centre.y - tip.verticalOffset - boxHeight
            popup.x = left + tip.leftSpace
            popup.y = Math.max(0, top)
        }

        // The bubble is the pop-up's one child: the pop-up takes its size.
        Rectangle {
            id: bubble
            objectName: "toolTip:" + tip.text
            implicitWidth: Math.min(label.implicitWidth + 32, 400)
            implicitHeight: Math.max(32, label.implicitHeight + 12)
            radius: tip.radius
            color: tip.color
            MyText {
                id: label
                x: 16
                width: parent.width - 32
                anchors.verticalCenter: parent.verticalCenter
                text: tip.text
                type: "bodySmall"
                color: "white"
                textAlign: "center"
                maxLines: 2
                overflow: "ellipsis"
            }
        }
    }
}
