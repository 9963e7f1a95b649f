pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Norvia.Core

// A slider whose thumb shows its value in a label above it while it is
// dragged, hovered or has the keyboard focus. The value has one owner: bind
// `value` to the page's state and store the user's moves from `valueMoved`.
//   from, to        the range
//   divisions       the number of steps between from and to (0: any value)
//   labelFormatter  function(value) -> the label's text (default: rounded)
//   signal valueMoved(value)
Slider {
    id: slider

    property int divisions: 0
    property var labelFormatter: function (value) { return String(Math.round(value)); }

    signal valueMoved(real value)

    stepSize: slider.divisions > 0 ? (slider.to - slider.from) / slider.divisions : 0
    snapMode: slider.divisions > 0 ? Slider.SnapAlways : Slider.NoSnap
    topPadding: 34
    onMoved: slider.valueMoved(slider.value)

    // The kit's ring around the thumb while the keys have it.
    FocusRing {
        id: ring
        parent: slider.handle
        shown: ring.keyFocus(slider)
        gap: 4
        radius: height / 2
        halo: Theme.theme.cardColor
    }

    Rectangle {
        objectName: slider.objectName + "Label"
        // Drawn over the thumb; placed in it so the slider's own size does
        // not depend on it.
        parent: slider.handle
        x: (slider.handle.width - width) / 2
        // Clear of the thumb's focus ring and its band.
        y: -height - 10
        width: label.implicitWidth + 16
        height: label.implicitHeight + 8
        radius: 4
        color: Theme.primaryColor
        visible: slider.pressed || slider.hovered || slider.activeFocus

        MyText {
            id: label
            anchors.centerIn: parent
            text: slider.labelFormatter.call(slider, slider.value)
            type: "labelMedium"
            fontWeight: 600
            color: Theme.contentTheme.primaryForeground
            softWrap: false
        }
    }
}
