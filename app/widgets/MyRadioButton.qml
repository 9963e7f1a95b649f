import QtQuick
import QtQuick.Controls
import Norvia.Core

// The kit's radio button: the toolkit's, with the kit's focus ring around its
// circle while the keyboard has it (the toolkit's own mark is a faint halo,
// hardly to be told from the card), its text drawn as written (the toolkit's
// reads a text like markup as markup). A reader's press or toggle does what
// Space does.
RadioButton {
    id: control

    Component.onCompleted: MyKit.plainText(control)

    function accessiblePressAction(): void { MyKit.click(control) }
    function accessibleToggleAction(): void { MyKit.click(control) }

    FocusRing {
        id: ring
        parent: control.indicator
        shown: ring.keyFocus(control)
        // A band of the background between the ring and the box.
        gap: 4
        radius: height / 2
    }
}
