import QtQuick
import QtQuick.Controls
import Norvia.Core

// The kit's check box: the toolkit's, with the kit's focus ring around its box
// while the keyboard has it (the toolkit's own mark is a faint halo), its text
// drawn as written (the toolkit's reads a text like markup as markup).
//   held   the page's controller holds `checked`: a click (or Space) reports
//          `clicked` and leaves the box as it is until the page changes it.
//          (`checkable: false` would do the same, but a reader would meet a
//          plain button without its state.)
CheckBox {
    id: box

    property bool held: false

    // A held box keeps its state at a click. The toolkit says `toggled` only
    // when no function chooses the next state, so the function is set only
    // on a held box.
    function keepState(): int {
        return box.checkState
    }
    function chooseNextState(): void {
        box.nextCheckState = box.held ? box.keepState : undefined
    }
    onHeldChanged: box.chooseNextState()
    Component.onCompleted: {
        box.chooseNextState()
        // Its text as written, never as markup.
        MyKit.plainText(box)
    }

    // A reader's press or toggle does what Space does.
    function accessiblePressAction(): void { MyKit.click(box) }
    function accessibleToggleAction(): void { MyKit.click(box) }

    FocusRing {
        id: ring
        parent: box.indicator
        shown: ring.keyFocus(box)
        // A band of the background between the ring and the box.
        gap: 4
        radius: 4
    }
}
