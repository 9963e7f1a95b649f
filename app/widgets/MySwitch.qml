import QtQuick
import QtQuick.Controls

// The kit's switch: the toolkit's, with the kit's focus ring around its track
// while the keyboard has it (the toolkit's own mark is a faint halo).
Switch {
    id: control

    FocusRing {
        parent: control.indicator
        shown: control.visualFocus
        gap: 2
        radius: height / 2
    }
}
