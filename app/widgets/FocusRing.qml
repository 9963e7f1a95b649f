import QtQuick
import Norvia.Core

// The keyboard focus ring of a kit item: a 2-pixel outline just outside its
// parent, in a colour that stands out on the page in either theme, shown while
// the parent has the keyboard focus. Focus given back in answer to a click
// (the control clicked, once its dialog has closed) shows none until a key is
// pressed (FocusReturn.quietItem).
//   shown   when to draw it (default: the parent has the active focus)
//   gap     how far outside the parent it runs (default 3)
//   radius  its corners (default 4)
Rectangle {
    id: ring

    property bool shown: ring.parent !== null && ring.parent.activeFocus
    property real gap: 3

    anchors.fill: parent
    anchors.margins: -ring.gap
    visible: ring.shown && !FocusReturn.hidesRing(ring, FocusReturn.quietItem)
    color: "transparent"
    radius: 4
    border.width: 2
    border.color: Theme.focusColor
    z: 100
}
