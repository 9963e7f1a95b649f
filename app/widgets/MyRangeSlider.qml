pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Norvia.Core

// A range slider: two thumbs on one track, each showing its value in a label
// above it while it is dragged, hovered or has the keyboard focus (Tab reaches
// each thumb; the arrow keys move it by a step). The values have one owner:
// bind `first.value` and `second.value` to the page's state and store the
// user's moves from `rangeMoved`.
//   from, to        the range
//   divisions       the number of steps between from and to (0: any value);
//                   dragging snaps to them
//   labelPrefix     put before the whole part of each thumb's value in its label
//   labelFormatter  function(value) -> the label's text, in place of the
//                   prefix and the whole part (month names, say)
//   signal rangeMoved(first, second)   a thumb was moved by the user
RangeSlider {
    id: slider

    property int divisions: 0
    property string labelPrefix
    property var labelFormatter: null

    signal rangeMoved(real first, real second)

    stepSize: slider.divisions > 0 ? (slider.to - slider.from) / slider.divisions : 0
    snapMode: slider.divisions > 0 ? RangeSlider.SnapAlways : RangeSlider.NoSnap
    topPadding: 34

    first.onMoved: slider.rangeMoved(slider.first.value, slider.second.value)
    second.onMoved: slider.rangeMoved(slider.first.value, slider.second.value)

    component ValueLabel: Rectangle {
        id: valueLabel
        required property Item handle
        required property real value
        required property bool shown
        /// Which end the thumb holds, as a reader hears it with the slider's name.
        required property string end
        readonly property string valueText: labelText.text
        readonly property string sliderName: slider.Accessible.name

        // The toolkit's thumb takes the focus by Tab: a reader meets it as a
        // slider named by its end, with its value as drawn.
        function tell(): void {
            const named = valueLabel.sliderName
            valueLabel.handle.Accessible.role = Accessible.Slider
            valueLabel.handle.Accessible.name = named.length > 0 ? named + ", " + valueLabel.end : valueLabel.end
            valueLabel.handle.Accessible.description = valueLabel.valueText
        }
        Component.onCompleted: valueLabel.tell()
        onEndChanged: valueLabel.tell()
        onSliderNameChanged: valueLabel.tell()
        onValueTextChanged: {
            valueLabel.tell()
            valueLabel.handle.Accessible.valueChanged()
        }
        x: valueLabel.handle.x + (valueLabel.handle.width - valueLabel.width) / 2
        y: valueLabel.handle.y - valueLabel.height - 6
        width: labelText.implicitWidth + 16
        height: labelText.implicitHeight + 8
        radius: 4
        color: Theme.primaryColor
        visible: valueLabel.shown

        MyText {
            id: labelText
            anchors.centerIn: parent
            text: slider.labelFormatter ? slider.labelFormatter.call(slider, valueLabel.value) : slider.labelPrefix + Math.floor(valueLabel.value)
            type: "labelMedium"
            fontWeight: 600
            color: Theme.contentTheme.primaryForeground
            softWrap: false
        }
    }

    // The kit's ring around the thumb the keys are on (Tab reaches each).
    FocusRing {
        parent: slider.first.handle
        shown: slider.first.handle.activeFocus
        gap: 4
        radius: height / 2
        halo: Theme.theme.cardColor
    }
    FocusRing {
        parent: slider.second.handle
        shown: slider.second.handle.activeFocus
        gap: 4
        radius: height / 2
        halo: Theme.theme.cardColor
    }

    ValueLabel {
        objectName: slider.objectName + "FirstLabel"
        end: qsTrId("range_lowest")
        handle: slider.first.handle
        value: slider.first.value
        shown: slider.first.pressed || slider.first.hovered || slider.first.handle.activeFocus
    }
    ValueLabel {
        objectName: slider.objectName + "SecondLabel"
        end: qsTrId("range_highest")
        handle: slider.second.handle
        value: slider.second.value
        shown: slider.second.pressed || slider.second.hovered || slider.second.handle.activeFocus
    }
}
