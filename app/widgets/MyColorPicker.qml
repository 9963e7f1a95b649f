pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia.Core

// A colour picker: a square saturation and value area under the hue, a hue
// slider, an alpha slider and the colour's values in RGB, HSV and HSL. It
// starts from `color` and reports every change at once with `moved`; the hue
// is its own, so a grey keeps the hue it was reached from.
//   color                the colour it starts from (read when it is made)
//   areaSize             the area's side and the picker's width (default 300)
//   current (read-only)  the colour as it stands
//   signal moved(value)  the user changed the colour
// Keyboard: in the area the arrows move saturation and value; the sliders
// take the arrows as sliders do.
// objectNames (when it has one, "x"): "xArea", "xHue", "xAlpha", "xValues".
ColumnLayout {
    id: picker

    property color color
    property real areaSize: 300
    property real hue: 0
    property real saturation: 0
    property real value: 0
    property real alpha: 1
    readonly property color current: ColorPicking.fromHsva(picker.hue, picker.saturation, picker.value, picker.alpha)
    readonly property string _prefix: picker.objectName

    signal moved(color value)

    function setHsva(h: real, s: real, v: real, a: real): void {
        picker.hue = Math.max(0, Math.min(1, h))
        picker.saturation = Math.max(0, Math.min(1, s))
        picker.value = Math.max(0, Math.min(1, v))
        picker.alpha = Math.max(0, Math.min(1, a))
        picker.moved(picker.current)
    }

    function pickAt(x: real, y: real): void {
        picker.setHsva(picker.hue, x / area.width, 1 - y / area.height, picker.alpha)
    }

    Component.onCompleted: {
        const parts = ColorPicking.toHsva(picker.color, 0)
        picker.hue = parts.hue
        picker.saturation = parts.saturation
        picker.value = parts.value
        picker.alpha = parts.alpha
    }

    spacing: 12
    implicitWidth: picker.areaSize

    Rectangle {
        id: area
        objectName: picker._prefix.length > 0 ? picker._prefix + "Area" : ""
        Layout.preferredWidth: picker.areaSize
        Layout.preferredHeight: picker.areaSize
        Layout.maximumWidth: picker.width
        Layout.maximumHeight: picker.width
        color: ColorPicking.fromHsva(picker.hue, 1, 1, 1)
        activeFocusOnTab: true
        Accessible.role: Accessible.Slider
        Accessible.name: "Saturation and value"
        Keys.onLeftPressed: picker.setHsva(picker.hue, picker.saturation - 0.01, picker.value, picker.alpha)
        Keys.onRightPressed: picker.setHsva(picker.hue, picker.saturation + 0.01, picker.value, picker.alpha)
        Keys.onUpPressed: picker.setHsva(picker.hue, picker.saturation, picker.value + 0.01, picker.alpha)
        Keys.onDownPressed: picker.setHsva(picker.hue, picker.saturation, picker.value - 0.01, picker.alpha)

        // White from the left, black from the bottom: saturation across,
        // value up.
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 1) }
                GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
            }
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 1) }
            }
        }
        Rectangle {
            x: picker.saturation * area.width - width / 2
            y: (1 - picker.value) * area.height - height / 2
            width: 16
            height: 16
            radius: 8
            color: "transparent"
            border.width: 2
            border.color: picker.value > 0.5 && picker.saturation < 0.5 ? Qt.rgba(0, 0, 0, 1) : Qt.rgba(1, 1, 1, 1)
        }
        MouseArea {
            anchors.fill: parent
            onPressed: mouse => { area.forceActiveFocus(); picker.pickAt(mouse.x, mouse.y) }
            onPositionChanged: mouse => picker.pickAt(Math.max(0, Math.min(area.width, mouse.x)),
                                                      Math.max(0, Math.min(area.height, mouse.y)))
        }
        FocusRing { parent: area; shown: area.activeFocus; radius: 2 }
    }

    component Track: Slider {
        id: track
        property Gradient stops
        Layout.fillWidth: true
        from: 0
        to: 1
        stepSize: 0.005
        leftPadding: 0
        rightPadding: 0
        background: Rectangle {
            x: track.leftPadding
            y: track.topPadding + track.availableHeight / 2 - height / 2
            width: track.availableWidth
            height: 12
            radius: 6
            gradient: track.stops
            border.width: 1
            border.color: Theme.theme.dividerColor
        }
        // The kit's ring around the thumb while the keys have it.
        FocusRing {
            id: trackRing
            parent: track.handle
            shown: trackRing.keyFocus(track)
            gap: 4
            radius: height / 2
            halo: Theme.theme.cardColor
        }
    }

    Track {
        id: hueTrack
        objectName: picker._prefix.length > 0 ? picker._prefix + "Hue" : ""
        Accessible.name: "Hue"
        value: picker.hue
        onMoved: picker.setHsva(hueTrack.value, picker.saturation, picker.value, picker.alpha)
        stops: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0 / 6; color: Qt.hsva(0 / 6, 1, 1, 1) }
            GradientStop { position: 1 / 6; color: Qt.hsva(1 / 6, 1, 1, 1) }
            GradientStop { position: 2 / 6; color: Qt.hsva(2 / 6, 1, 1, 1) }
            GradientStop { position: 3 / 6; color: Qt.hsva(3 / 6, 1, 1, 1) }
            GradientStop { position: 4 / 6; color: Qt.hsva(4 / 6, 1, 1, 1) }
            GradientStop { position: 5 / 6; color: Qt.hsva(5 / 6, 1, 1, 1) }
            GradientStop { position: 1; color: Qt.hsva(0, 1, 1, 1) }
        }
    }

    Track {
        id: alphaTrack
        objectName: picker._prefix.length > 0 ? picker._prefix + "Alpha" : ""
        Accessible.name: "Alpha"
        value: picker.alpha
        onMoved: picker.setHsva(picker.hue, picker.saturation, picker.value, alphaTrack.value)
        stops: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: ColorPicking.fromHsva(picker.hue, picker.saturation, picker.value, 0) }
            GradientStop { position: 1; color: ColorPicking.fromHsva(picker.hue, picker.saturation, picker.value, 1) }
        }
    }

    ColumnLayout {
        objectName: picker._prefix.length > 0 ? picker._prefix + "Values" : ""
        Layout.fillWidth: true
        spacing: 4

        Repeater {
            model: ColorPicking.labels(picker.current, picker.hue)

            delegate: MyText {
                id: row
                required property var modelData
                Layout.fillWidth: true
                text: row.modelData.name + "   " + row.modelData.values.join("   ")
                type: "bodySmall"
                fontWeight: 600
                muted: true
                maxLines: 1
                overflow: "ellipsis"
            }
        }
    }
}
