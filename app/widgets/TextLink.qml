import QtQuick
import Norvia.Core

// A text that acts as a link: the primary colour, a pointing hand, the
// keyboard focus (Tab) with a visible ring, and Enter or Space to follow it.
//   signal activated()
MyText {
    id: link

    signal activated()

    color: Theme.primaryText
    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: link.text
    function accessiblePressAction(): void { link.activated() }
    Keys.onReturnPressed: link.activated()
    Keys.onEnterPressed: link.activated()
    Keys.onSpacePressed: link.activated()

    FocusRing { radius: 3 }

    MouseArea {
        anchors.fill: parent
        cursorShape: MyKit.pointingHand
        onClicked: link.activated()
    }
}
