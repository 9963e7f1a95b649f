pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Norvia.Core

// A slider for numbers or dates with labelled major ticks, minor ticks,
// dividers and a tooltip while dragging. The value has one owner: bind
// `value` to the page's state and store what `valueMoved` reports.
//   from, to, value      numbers; with `dates` the times in milliseconds
//                        (Date.getTime())
//   dates                the values are dates
//   interval             the distance between labelled ticks: value units,
//                        or with `dateIntervalType` "years" or "hours" that
//                        many years or hours
//   stepValue            moves snap to from + k * stepValue (0: any value)
//   stepYears            with dates: moves snap to whole steps of that many
//                        years from `from`
//   minorTicksPerInterval  ticks between two labelled ones
//   showTicks, showLabels, showDividers, enableTooltip
//   activeColor          the active track, the thumb and the tooltip
//   labelFormatter, tooltipFormatter   function(value) -> text
//   signal valueMoved(value)   the user moved the thumb (snapped)
Slider {
    id: slider

    property bool dates: false
    property real interval: 0
    property string dateIntervalType: ""
    property real stepValue: 0
    property int stepYears: 0
    property int minorTicksPerInterval: 0
    property bool showTicks: false
    property bool showLabels: false
    property bool showDividers: false
    property bool enableTooltip: true
    property color activeColor: Theme.primaryColor
    property var labelFormatter: function (value) { return String(Math.round(value)); }
    property var tooltipFormatter: slider.labelFormatter

    signal valueMoved(real value)

    // The labelled ticks' values, from `from` up to `to`.
    readonly property var majors: {
        const values = [];
        if (slider.interval <= 0 || slider.to <= slider.from)
            return values;
        if (slider.dates && slider.dateIntervalType === "years") {
            const at = new Date(slider.from);
            for (let i = 0; at.getTime() <= slider.to && i < 200; ++i) {
                values.push(at.getTime());
                at.setFullYear(at.getFullYear() + slider.interval);
            }
            return values;
        }
        const spacing = slider.dates && slider.dateIntervalType === "hours" ? slider.interval * 3600000 : slider.interval;
        for (let i = 0; i < 200; ++i) {
            const v = slider.from + i * spacing;
            if (v > slider.to + spacing * 1e-9)
                break;
            values.push(v);
        }
        return values;
    }
    readonly property var minors: {
        const values = [];
        const n = slider.minorTicksPerInterval;
        for (let i = 0; n > 0 && i + 1 < slider.majors.length; ++i) {
            const a = slider.majors[i];
            const b = slider.majors[i + 1];
            for (let k = 1; k <= n; ++k)
                values.push(a + (b - a) * k / (n + 1));
        }
        return values;
    }

    function snapped(raw: real): real {
        if (slider.stepValue > 0)
            return Math.min(slider.to, slider.from + Math.round((raw - slider.from) / slider.stepValue) * slider.stepValue);
        if (slider.dates && slider.stepYears > 0) {
            const start = new Date(slider.from);
            const years = (raw - slider.from) / (365.2425 * 86400000);
            const at = new Date(slider.from);
            at.setFullYear(start.getFullYear() + Math.round(years / slider.stepYears) * slider.stepYears);
            return Math.min(slider.to, at.getTime());
        }
        return raw;
    }
    function xOf(v: real): real {
        const span = slider.to - slider.from;
        return slider.leftPadding + (span > 0 ? (v - slider.from) / span : 0) * slider.availableWidth;
    }

    topPadding: slider.enableTooltip ? 36 : 12
    bottomPadding: slider.showLabels ? 30 : 12
    leftPadding: 16
    rightPadding: 16
    live: true
    stepSize: slider.stepValue
    onMoved: slider.valueMoved(slider.snapped(slider.from + slider.position * (slider.to - slider.from)))

    // The kit's ring around the thumb while the keys have it (the thumb's
    // own faint border is no mark to see).
    FocusRing {
        id: ring
        parent: slider.handle
        shown: ring.keyFocus(slider)
        gap: 4
        radius: height / 2
        halo: Theme.theme.cardColor
    }

    // Where the inactive track sits; ticks and labels hang from it.
    readonly property real trackY: slider.topPadding + slider.availableHeight / 2 - 2

    background: Item {
        implicitWidth: 200
        implicitHeight: slider.topPadding + 20 + slider.bottomPadding

        Rectangle {
            x: slider.leftPadding
            y: slider.trackY
            width: slider.availableWidth
            height: 4
            radius: 2
            color: Qt.alpha(slider.activeColor, 0.3)
        }
        Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - 3
            width: slider.visualPosition * slider.availableWidth
            height: 6
            radius: 3
            color: slider.activeColor
        }
        Repeater {
            model: slider.showDividers ? slider.majors : []
            Rectangle {
                required property real modelData
                x: slider.xOf(modelData) - 2
                y: slider.trackY - 0
                width: 4
                height: 4
                radius: 2
                color: Theme.theme.cardColor
            }
        }
        Repeater {
            model: slider.showTicks ? slider.majors : []
            Rectangle {
                objectName: "majorTick"
                required property real modelData
                x: slider.xOf(modelData) - 0.5
                y: slider.trackY + 12
                width: 1
                height: 8
                color: Theme.contentTheme.backgroundForeground
            }
        }
        Repeater {
            model: slider.showTicks ? slider.minors : []
            Rectangle {
                objectName: "minorTick"
                required property real modelData
                x: slider.xOf(modelData) - 0.5
                y: slider.trackY + 12
                width: 1
                height: 5
                color: Theme.contentTheme.backgroundForeground
                opacity: 0.6
            }
        }
        Repeater {
            model: slider.showLabels ? slider.majors : []
            MyText {
                objectName: "tickLabel"
                required property real modelData
                // Edge labels stay inside the slider.
                x: Math.max(0, Math.min(slider.width - width, slider.xOf(modelData) - width / 2))
                y: slider.trackY + (slider.showTicks ? 22 : 14)
                text: slider.labelFormatter.call(slider, modelData)
                type: "bodySmall"
                softWrap: false
            }
        }
    }

    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * slider.availableWidth - 10
        y: slider.topPadding + slider.availableHeight / 2 - 10
        implicitWidth: 20
        implicitHeight: 20
        radius: 10
        color: slider.activeColor
        border.width: slider.activeFocus ? 3 : 0
        border.color: Qt.alpha(slider.activeColor, 0.4)

        Rectangle {
            objectName: "sliderTooltip"
            visible: slider.enableTooltip && slider.pressed
            x: (parent.width - width) / 2
            y: -height - 8
            width: childrenRect.width + 16
            height: childrenRect.height + 8
            radius: 4
            color: slider.activeColor

            MyText {
                x: 8
                y: 4
                text: slider.tooltipFormatter.call(slider, slider.value)
                type: "labelMedium"
                fontWeight: 600
                color: "white"
                softWrap: false
            }
        }
    }
}
