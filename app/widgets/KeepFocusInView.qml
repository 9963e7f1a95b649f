import QtQuick
import Norvia.Core

// Scrolls `flickable` whenever the keyboard focus moves to an item inside it
// that lies outside the visible part, so that the item and `margin` around it
// come into view (a field reached by Tab below the fold, a board's card in a
// column beyond the right edge). Focus given back in
// answer to a click (FocusReturn.quietItem) moves nothing: it lands where the
// user clicked.
Item {
    id: keeper

    required property Flickable flickable
    property real margin: 16
    readonly property Item focusItem: keeper.Window.activeFocusItem

    onFocusItemChanged: keeper.reveal()

    function reveal(): void {
        const item = keeper.focusItem
        const view = keeper.flickable
        if (item === null || view === null || item === FocusReturn.quietItem)
            return
        let inside = false
        for (let at = item.parent; at !== null && !inside; at = at.parent)
            inside = at === view.contentItem
        if (!inside)
            return
        keeper.revealAcross(item)
        const box = item.mapToItem(view.contentItem, 0, 0, item.width, item.height)
        const top = box.y - keeper.margin
        const bottom = box.y + box.height + keeper.margin
        let y = view.contentY
        if (bottom > y + view.height)
            y = bottom - view.height
        if (top < y)
            y = top
        // An item in view leaves the view where it is: moving it under a
        // pressed pointer would make the press miss what it pressed.
        if (y === view.contentY)
            return
        const lowest = view.originY - view.topMargin
        const highest = view.originY + view.contentHeight + view.bottomMargin - view.height
        view.contentY = Math.max(lowest, Math.min(y, Math.max(lowest, highest)))
    }

    // Across as well, in a view wider than it is shown (a board's columns).
    function revealAcross(item: Item): void {
        const view = keeper.flickable
        if (view.contentWidth <= view.width)
            return
        const box = item.mapToItem(view.contentItem, 0, 0, item.width, item.height)
        const left = box.x - keeper.margin
        const right = box.x + box.width + keeper.margin
        let x = view.contentX
        if (right > x + view.width)
            x = right - view.width
        if (left < x)
            x = left
        if (x === view.contentX)
            return
        const least = view.originX - view.leftMargin
        const most = view.originX + view.contentWidth + view.rightMargin - view.width
        view.contentX = Math.max(least, Math.min(x, Math.max(least, most)))
    }
}
