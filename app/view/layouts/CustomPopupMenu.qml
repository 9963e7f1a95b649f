pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// An anchored pop-up menu: a tap on the anchor (the children) opens the menu
// built from `menuBuilder` next to it, above a faint barrier that closes it
// when tapped. The owner closes it with close() before carrying out an entry.
// The anchor takes the keyboard focus (Tab) and opens the menu with Enter or
// Space; the open menu has the focus (its first entry when it has one, with
// its ring, whether a click or a key opened it), and
// Escape closes it, giving the focus back to the anchor; Up and Down move
// through its entries.
//   accessibleName: what a screen reader calls the anchor (default the text
//                   of its face)
//   menuBuilder: Component     the menu's content, built each time it opens
//   placement: "bottom"|"right"
//   horizontalOffset, verticalOffset: added to the menu's left and top edges
//   signal toggled(bool open): a tap on the anchor opened (true) or closed (false) it
//   anchorControl: the anchor is a control of its own, reached by Tab and met
//                  by a reader (default true); false inside a control that
//                  opens the menu itself (a condensed left-menu group)
Item {
    id: popupMenu

    default property alias anchorContent: anchorBox.data
    property Component menuBuilder
    property string placement: "bottom"
    property real horizontalOffset: 0
    property real verticalOffset: 0
    readonly property bool open: panel.object !== null && (panel.object.opened || panel.object.visible)
    /// The anchor's box: the focus goes back to it when the menu closes.
    readonly property Item anchorItem: anchorBox
    property string accessibleName: FaceText.of(anchorBox)
    property bool anchorControl: true

    signal toggled(bool open)

    implicitWidth: anchorBox.childrenRect.width
    implicitHeight: anchorBox.childrenRect.height

    // Where the menu opens for an anchor of this size at this window position.
    function menuPosition(anchorX, anchorY, anchorWidth, anchorHeight) {
        if (placement === "right")
            return Qt.point(anchorX + anchorWidth + horizontalOffset, anchorY + verticalOffset)
        return Qt.point(anchorX + horizontalOffset, anchorY + anchorHeight + verticalOffset)
    }

    function toggle(): void {
        if (panel.object !== null && panel.object.visible) {
            popupMenu.close()
            popupMenu.toggled(false)
        } else {
            popupMenu.show()
            popupMenu.toggled(true)
        }
    }

    function show(): void {
        const shown = panel.get()
        if (shown === null)
            return
        const corner = anchorBox.mapToItem(null, 0, 0)
        const at = popupMenu.menuPosition(corner.x, corner.y, anchorBox.width, anchorBox.height)
        shown.x = at.x
        shown.y = at.y
        shown.open()
    }

    function close(): void {
        if (panel.object !== null && panel.object.visible)
            panel.object.close()
    }

    Item {
        id: anchorBox
        objectName: "popup-button"
        width: popupMenu.width
        height: popupMenu.height
        // Tab passes a hidden or disabled one by itself; a binding here would
        // turn it off under the focus when its frame goes.
        activeFocusOnTab: popupMenu.anchorControl
        Accessible.ignored: !popupMenu.anchorControl
        Accessible.role: Accessible.ButtonMenu
        Accessible.name: popupMenu.accessibleName
        Accessible.onPressAction: popupMenu.toggle()
        ReaderState.expanded: popupMenu.open
        Keys.onReturnPressed: popupMenu.toggle()
        Keys.onEnterPressed: popupMenu.toggle()
        Keys.onSpacePressed: popupMenu.toggle()

        MouseArea {
            anchors.fill: parent
            z: 10
            cursorShape: MyKit.pointingHand
            onClicked: popupMenu.toggle()
        }
    }

    // Beside the anchor's box, so that it does not size the anchor.
    FocusRing {
        anchors.fill: anchorBox
        shown: anchorBox.activeFocus
    }

    // The pop-up, built (and compiled) the first time the menu opens: most
    // windows show menus that are never opened.
    LazyObject {
        id: panel
        host: popupMenu
        source: Qt.resolvedUrl("PopupMenuPanel.qml")
        initialProperties: ({ owner: popupMenu })
    }
}
