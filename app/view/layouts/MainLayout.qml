import QtQuick
import QtQuick.Controls
import Norvia

// A signed-in page's scrolling body, inside the frame's content area (the frame
// itself lives outside the page stack): the children are the page's content,
// laid out in `width`, with the frame's spacing above and below on large windows.
// An item that takes the keyboard focus scrolls into view.
Flickable {
    id: layout

    default property alias content: contentHolder.data

    clip: true
    topMargin: Frame.large ? Theme.flexSpacing + 2 : 0
    bottomMargin: Frame.large ? Theme.flexSpacing : 0
    contentWidth: width
    contentHeight: contentHolder.childrenRect.height
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Item {
        id: contentHolder
        width: layout.width
        height: childrenRect.height
    }

    KeepFocusInView { flickable: layout }
}
