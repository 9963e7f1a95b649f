import QtQuick
import QtQuick.Controls
import Norvia

// A page shown without a session, inside the sign-in frame's card (the frame
// itself lives outside the page stack): the children are the page, laid out in
// `width`; content shorter than the card fills its `height`. On the smallest
// windows, where the card is the whole window, the page keeps 20 from its
// sides (`sideInset`). The page stands a little inside the card's clipped edge
// so that the focus rings of its outermost controls are drawn whole, and an
// item that takes the keyboard focus scrolls into view.
Flickable {
    id: authLayout

    default property alias content: contentHolder.data

    clip: true
    contentWidth: width
    contentHeight: Math.max(height, contentHolder.childrenRect.height + 2 * authLayout.ringRoom)
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: KitScrollBar {}

    readonly property real sideInset: (Window.width > 0 ? Window.width : authLayout.width) < 576 ? 20 : authLayout.ringRoom
    /// Room for a focus ring (2 px, 4 px outside its control) inside the clipped edge.
    readonly property real ringRoom: 6
    /// The width the page is laid out in.
    readonly property real pageWidth: contentHolder.width

    Item {
        id: contentHolder
        x: authLayout.sideInset
        y: authLayout.ringRoom
        width: authLayout.width - 2 * authLayout.sideInset
        height: authLayout.height - 2 * authLayout.ringRoom
    }
}
