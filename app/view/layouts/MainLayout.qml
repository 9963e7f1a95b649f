import QtQuick
import QtQuick.Controls
import Norvia

// A signed-in page's scrolling body, inside the frame's content area (the frame
// itself lives outside the page stack): the children are the page's content,
// laid out in `width`, with the frame's spacing above and below on large windows.
// An item that takes the keyboard focus scrolls into view. Shown, by any
// road (the menu, "Go to", Back, a card, a link), it shows its top, the
// spacing above its first row included.
Flickable {
    id: layout

    default property alias content: contentHolder.data

    function showTop(): void {
        layout.contentY = layout.originY - layout.topMargin
    }

    clip: true
    topMargin: Frame.large ? Theme.flexSpacing + 2 : 0
    bottomMargin: Frame.large ? Theme.flexSpacing : 0
    contentWidth: width
    contentHeight: contentHolder.childrenRect.height
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: KitScrollBar {}

    StackView.onActivating: layout.showTop()
    // The spacing above comes or goes with the window's size: a page still at
    // its top stays there.
    onTopMarginChanged: if (!layout.moving && layout.contentY <= layout.originY + 0.5) layout.showTop()

    Item {
        id: contentHolder
        width: layout.width
        height: childrenRect.height
    }
}
