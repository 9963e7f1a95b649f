import QtQuick
import QtQuick.Controls

// A page shown without a session, inside the sign-in frame's card (the frame
// itself lives outside the page stack): the children are the page, laid out in
// `width`; content shorter than the card fills its `height`.
Flickable {
    id: authLayout

    default property alias content: contentHolder.data

    clip: true
    contentWidth: width
    contentHeight: Math.max(height, contentHolder.childrenRect.height)
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Item {
        id: contentHolder
        width: authLayout.width
        height: authLayout.height
    }
}
