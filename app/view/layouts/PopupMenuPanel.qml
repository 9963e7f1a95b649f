pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Norvia
import Norvia.Core

// The pop-up of a CustomPopupMenu, built the first time the menu opens: the
// menu (from the owner's `menuBuilder`, built each time it opens) above a
// faint barrier that closes it when tapped. It takes the keys as it shows,
// on its first entry with its ring, whether a click or a key opened it, and
// gives the focus back to the owner's anchor when it closes (PopupRegister).
// Up and Down move the focus through the menu's entries, round from the last
// to the first.
Popup {
    id: popup

    /// The menu it opens for.
    required property CustomPopupMenu owner
    // Built in the owner's context each time the menu opens, so menus
    // declared in files with bound components work too.
    property Item menu: null

    parent: Overlay.overlay
    padding: 0
    modal: true
    dim: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    // The open menu takes the keyboard, so Escape reaches it.
    focus: true
    // It stays inside the window, whatever its placement asks.
    margins: 4
    enter: null
    exit: null
    background: null
    Overlay.modal: Rectangle {
        objectName: "popupBarrier"
        color: Qt.rgba(popup.owner.Material.foreground.r, popup.owner.Material.foreground.g,
                       popup.owner.Material.foreground.b, 12 / 255)
    }

    onAboutToShow: {
        // A reader names the open menu as its anchor (the pop-up's own item
        // holds the name: a pop-up is no item).
        FaceText.namePopup(popup.contentItem, popup.owner.accessibleName)
        if (popup.menu === null && popup.owner.menuBuilder !== null)
            popup.menu = popup.owner.menuBuilder.createObject(holder)
    }
    // The first entry takes the keys as the menu shows (its menu was built
    // just before), when the menu has entries that take them.
    onVisibleChanged: if (popup.visible) FocusReturn.dialogShown(holder, null)
    // The entries that take the focus, in the order Tab visits them.
    function entries(): list<Item> {
        const found = []
        for (let item = holder.nextItemInFocusChain(true); item !== null && found.indexOf(item) < 0;
             item = item.nextItemInFocusChain(true)) {
            let inside = false
            for (let at = item; at !== null && !inside; at = at.parent)
                inside = at === holder
            if (!inside)
                break
            found.push(item)
        }
        return found
    }

    function moveFocus(step: int): void {
        const list = popup.entries()
        if (list.length === 0)
            return
        let at = -1
        for (let i = 0; i < list.length; ++i) {
            if (list[i].activeFocus)
                at = i
        }
        const next = at < 0 ? (step > 0 ? 0 : list.length - 1) : (at + step + list.length) % list.length
        list[next].forceActiveFocus(step > 0 ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    onClosed: {
        if (popup.menu !== null) {
            const built = popup.menu
            popup.menu = null
            // Out of the scene before it goes (see MyKit.takeOut).
            MyKit.takeOut(built)
            built.destroy()
        }
    }

    Item {
        id: holder
        Keys.onDownPressed: popup.moveFocus(1)
        Keys.onUpPressed: popup.moveFocus(-1)
        implicitWidth: popup.menu ? popup.menu.implicitWidth : 0
        implicitHeight: popup.menu ? popup.menu.implicitHeight : 0
    }
}
