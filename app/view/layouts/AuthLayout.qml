import QtQuick
import QtQuick.Controls

// A page shown without a session, inside the sign-in frame's card (the frame
// itself lives outside the page stack): the children are the page, laid out in
// `width`; content shorter than the card fills its `height`. On the smallest
// windows, where the card is the whole window, the page keeps 20 from its
// sides (`sideInset`).
Flickable {
    id: authLayout

    default property alias content: contentHolder.data

    clip: true
    contentWidth: width
    contentHeight: Math.max(height, contentHolder.childrenRect.height)
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    readonly property real sideInset: (Window.width > 0 ? Window.width : authLayout.width) < 576 ? 20 : 0
    /// The width the page is laid out in.
    readonly property real pageWidth: contentHolder.width

    Item {
        id: contentHolder
        x: authLayout.sideInset
        width: authLayout.width - 2 * authLayout.sideInset
        height: authLayout.height
    }
}
