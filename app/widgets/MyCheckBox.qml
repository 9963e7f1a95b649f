import QtQuick
import QtQuick.Controls

// The kit's check box: the toolkit's, with the kit's focus ring around its box
// while the keyboard has it (the toolkit's own mark is a faint halo).
CheckBox {
    id: box

    FocusRing {
        parent: box.indicator
        shown: box.visualFocus
        gap: 2
        radius: 4
    }
}
