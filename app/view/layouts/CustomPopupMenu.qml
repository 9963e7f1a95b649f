pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Norvia

// An anchored pop-up menu: a tap on the anchor (the children) opens the menu
// built from `menuBuilder` next to it, above a faint barrier that closes it
// when tapped. The owner closes it with close() before carrying out an entry.
// The anchor takes the keyboard focus (Tab) and opens the menu with Enter or
// Space; the open menu has the focus (its first entry when it has one), and
// Escape closes it, giving the focus back to the anchor.
//   menuBuilder: Component     the menu's content, built each time it opens
//   placement: "bottom"|"right"
//   horizontalOffset, verticalOffset: added to the menu's left and top edges
//   signal toggled(bool open): a tap on the anchor opened (true) or closed (false) it
Item {
    id: popupMenu

    default property alias anchorContent: anchorBox.data
    property Component menuBuilder
    property string placement: "bottom"
    property real horizontalOffset: 0
    property real verticalOffset: 0
    readonly property bool open: popup.opened || popup.visible

    signal toggled(bool open)

    implicitWidth: anchorBox.childrenRect.width
    implicitHeight: anchorBox.childrenRect.height

    // Where the menu opens for an anchor of this size at this window position.
    function menuPosition(anchorX, anchorY, anchorWidth, anchorHeight) {
        if (placement === "right")
            return Qt.point(anchorX + anchorWidth + horizontalOffset, anchorY + verticalOffset)
        return Qt.point(anchorX + horizontalOffset, anchorY + anchorHeight + verticalOffset)
    }

    function toggle(fromKeyboard: bool): void {
        if (popup.visible) {
            popupMenu.close()
            popupMenu.toggled(false)
        } else {
            popup.fromKeyboard = fromKeyboard
            popupMenu.show()
            popupMenu.toggled(true)
        }
    }

    function show() {
        const corner = anchorBox.mapToItem(null, 0, 0)
        const at = menuPosition(corner.x, corner.y, anchorBox.width, anchorBox.height)
        popup.x = at.x
        popup.y = at.y
        popup.open()
    }

    function close() {
        if (popup.visible)
            popup.close()
    }

    Item {
        id: anchorBox
        objectName: "popup-button"
        width: popupMenu.width
        height: popupMenu.height
        activeFocusOnTab: popupMenu.visible && popupMenu.enabled
        Accessible.role: Accessible.ButtonMenu
        Keys.onReturnPressed: popupMenu.toggle(true)
        Keys.onEnterPressed: popupMenu.toggle(true)
        Keys.onSpacePressed: popupMenu.toggle(true)

        MouseArea {
            anchors.fill: parent
            z: 10
            cursorShape: Qt.PointingHandCursor
            onClicked: popupMenu.toggle(false)
        }
    }

    // Beside the anchor's box, so that it does not size the anchor.
    FocusRing {
        anchors.fill: anchorBox
        shown: anchorBox.activeFocus
    }

    Popup {
        id: popup
        parent: Overlay.overlay
        padding: 0
        modal: true
        dim: true
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        // The open menu takes the keyboard, so Escape reaches it.
        focus: true
        // It stays inside the window, whatever its placement asks.
        margins: 4
        property bool anchorHadFocus: false
        property bool fromKeyboard: false
        enter: null
        exit: null
        background: null
        Overlay.modal: Rectangle {
            objectName: "popupBarrier"
            color: Qt.rgba(popupMenu.Material.foreground.r, popupMenu.Material.foreground.g, popupMenu.Material.foreground.b, 12 / 255)
        }

        // Built in the owner's context each time the menu opens, so menus
        // declared in files with bound components work too.
        property Item menu: null
        onAboutToShow: {
            popup.anchorHadFocus = anchorBox.activeFocus
            if (menu === null && popupMenu.menuBuilder !== null)
                menu = popupMenu.menuBuilder.createObject(holder)
        }
        onOpened: {
            // Opened from the keyboard, the first entry takes the focus, when
            // the menu has entries that take it.
            if (!popup.fromKeyboard)
                return
            const first = holder.nextItemInFocusChain(true)
            for (let item = first; item !== null; item = item.parent) {
                if (item === holder) {
                    first.forceActiveFocus(Qt.TabFocusReason)
                    break
                }
            }
        }
        onClosed: {
            if (menu !== null) {
                menu.destroy()
                menu = null
            }
            if (popup.anchorHadFocus)
                anchorBox.forceActiveFocus(Qt.OtherFocusReason)
        }

        Item {
            id: holder
            implicitWidth: popup.menu ? popup.menu.implicitWidth : 0
            implicitHeight: popup.menu ? popup.menu.implicitHeight : 0
        }
    }
}
