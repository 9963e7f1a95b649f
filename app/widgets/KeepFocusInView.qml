import QtQuick
import Norvia.Core

// The window's focus keeper (one, in the root view): whenever the keyboard
// focus moves to an item that a scrolling view holds out of its visible part
// (a field reached by Tab below the fold, a left-menu entry under the top bar
// or below the window's edge, a board's card beyond the right edge, a cell's
// control beyond a table's side), every view that scrolls it moves just far
// enough for the item and `margin` around it to come into view (FocusInView).
// Focus given in answer to a click (FocusReturn.quietItem) moves nothing: it
// lands where the user clicked.
Item {
    id: keeper

    property real margin: 16
    readonly property Item focusItem: keeper.Window.activeFocusItem

    onFocusItemChanged: FocusInView.focusMoved(keeper.focusItem, keeper.margin)
}
