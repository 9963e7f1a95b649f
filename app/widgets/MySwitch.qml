import QtQuick
import QtQuick.Controls
import Norvia.Core

// The kit's switch: the toolkit's, with the kit's focus ring around its track
// while the keyboard has it (the toolkit's own mark is a faint halo), its text
// drawn as written (the toolkit's reads a text like markup as markup).
//   held   the page's controller holds `checked`: a click (or Space) reports
//          `clicked` and leaves the switch as it is until the page changes it.
//          (`checkable: false` would do the same, but a reader would meet a
//          plain button without its state.)
Switch {
    id: control

    property bool held: false

    // The user's toggle is undone before `clicked` (by the toolkit's own
    // toggle, which keeps the page's binding of `checked`).
    onToggled: if (control.held) control.toggle()
    // Its text as written, never as markup.
    Component.onCompleted: MyKit.plainText(control)

    // A reader's press or toggle does what Space does.
    function accessiblePressAction(): void { MyKit.click(control) }
    function accessibleToggleAction(): void { MyKit.click(control) }

    FocusRing {
        id: ring
        parent: control.indicator
        shown: ring.keyFocus(control)
        gap: 2
        radius: height / 2
    }
}
