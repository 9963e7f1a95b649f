import QtQuick
import QtQuick.Controls

// The kit's menu entry: the toolkit's, with the kit's focus ring inside it
// while the keys have it (Up, Down, or opened from the keyboard: the style's
// own mark, its highlight, is a shade the eye hardly tells from the menu).
MenuItem {
    id: entry

    FocusRing {
        parent: entry
        shown: entry.visualFocus
        gap: -2
    }
}
