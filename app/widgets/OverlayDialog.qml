import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Norvia.Core

// The base of every dialog that opens over a page (RouteDialog, RoutePopup,
// the questions, the text dialog): in the window's overlay, in the current
// theme (the overlay lies outside the root view and does not inherit it),
// modal over a shade, with the focus. Being in the overlay, it is in the
// register of what is open over the page (PopupRegister): Back and a page
// that opens close it, and when it has closed the focus goes back to the
// control that opened it (FocusReturn). Nothing is declared for that.
//   finish()          closes it if it is still open (after a save, say)
//   closing           set from the moment it starts to close until it opens again
//   destroyOnClose    it deletes itself once closed (a dialog made on demand);
//                     default false
//   initialFocus      the control that takes the focus as it opens: at once,
//                     as it shows, not when its opening animation is over
//                     (the keys pressed right after the one that opened it,
//                     while it fades in, go there); none: its first field (a
//                     text, a drop-down, a date or time field), else its
//                     first control. With its ring, whether a click or a key
//                     opened it, and afresh at every opening, every view in
//                     it at its top (FocusReturn.dialogShown)
//   lastResortFocus   a control that takes the focus as it opens only when it
//                     has no other (a title row's close glyph)
Dialog {
    id: base

    property bool closing: false
    property bool destroyOnClose: false
    property Item initialFocus: null
    property Item lastResortFocus: null

    function finish(): void {
        if (base.visible)
            base.close()
    }

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primaryColor
    Material.accent: Theme.primaryColor
    parent: Overlay.overlay
    modal: true
    focus: true

    // The page behind darkens, in either theme.
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.45)
    }

    onAboutToShow: base.closing = false
    // Shown: its animation has begun, and the keys come here from now on.
    // (Its item holds its header and footer beside its content.)
    onVisibleChanged: if (base.visible) FocusReturn.dialogShown(base.contentItem.parent, base.initialFocus, base.lastResortFocus)
    onAboutToHide: base.closing = true
    onClosed: if (base.destroyOnClose) base.destroy()
}
