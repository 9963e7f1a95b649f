import QtQuick
import QtQuick.Templates as T
import Norvia.Core

// The keyboard focus ring of a kit item: a 2-pixel outline just outside its
// parent, in a colour that stands out on the page in either theme, shown while
// the parent has the keyboard focus. Focus given back in answer to a click
// (the control clicked, once its dialog has closed) shows none until a key is
// pressed (FocusReturn.quietItem).
//   shown   when to draw it (default: the parent has the active focus)
//   gap     how far outside the parent it runs (default 3)
//   radius  its corners (default 4)
//   halo    a band of this colour 2 wide around it (default none): a ring
//           laid across other colours (a thumb's, across its track) stands
//           out on the band
//   keyFocus(control)  for a toolkit control (a check box, a radio, a tab):
//           whether it has the focus by the keys (Tab, a shortcut) or given
//           by the kit (FocusReturn, once a pop-up closed or a step hid what
//           had it), not by a click: `shown: ring.keyFocus(box)`. The
//           toolkit's own `visualFocus` leaves out the focus the kit gives.
Rectangle {
    id: ring

    property bool shown: ring.parent !== null && ring.parent.activeFocus
    property real gap: 3
    property color halo: "transparent"

    function keyFocus(control: T.Control): bool {
        return control !== null && (control.visualFocus
                                    || (control.activeFocus && control.focusReason === Qt.OtherFocusReason))
    }

    anchors.fill: parent
    anchors.margins: -ring.gap
    visible: ring.shown && !FocusReturn.hidesRing(ring, FocusReturn.quietItem)
    color: "transparent"
    radius: 4
    border.width: 2
    border.color: Theme.focusColor
    z: 100

    Rectangle {
        visible: ring.halo.a > 0
        anchors.fill: parent
        anchors.margins: -2
        color: "transparent"
        radius: ring.radius + 2
        border.width: 2
        border.color: ring.halo
    }
}
