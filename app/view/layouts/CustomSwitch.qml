import QtQuick
import Norvia

// A small on/off switch that keeps no flag of its own: it shows `value`, and a
// tap (or Space or Enter, with the keyboard focus) reports the opposite
// through switched(newValue). `label` is its name for a screen reader.
Item {
    id: customSwitch

    property bool value: false
    property string label
    signal switched(bool newValue)

    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: customSwitch.label
    Accessible.checkable: true
    Accessible.checked: customSwitch.value
    function accessibleToggleAction(): void { customSwitch.switched(!customSwitch.value) }
    function accessiblePressAction(): void { customSwitch.switched(!customSwitch.value) }
    Keys.onSpacePressed: customSwitch.switched(!customSwitch.value)
    Keys.onReturnPressed: customSwitch.switched(!customSwitch.value)
    Keys.onEnterPressed: customSwitch.switched(!customSwitch.value)

    readonly property real padding: 2.5
    readonly property real thumbSize: 13.5

    implicitWidth: 32
    implicitHeight: 16

    Rectangle {
        id: track
        anchors.fill: parent
        radius: 8
        border.width: 0.6
        color: customSwitch.value ? LayoutColors.primary : LayoutColors.rightBarBackground
        border.color: customSwitch.value ? LayoutColors.activeSwitchBorder : LayoutColors.rightBarOnBackground
    }

    Rectangle {
        objectName: "switchThumb"
        width: customSwitch.thumbSize
        height: customSwitch.thumbSize
        radius: width / 2
        y: (customSwitch.height - height) / 2
        x: customSwitch.value ? customSwitch.width - width - customSwitch.padding : customSwitch.padding
        // White on the "on" track in either theme (the dark theme's on-primary
        // is a navy that hardly parts from its blue).
        color: customSwitch.value ? "white" : LayoutColors.rightBarOnBackground
        Behavior on x { NumberAnimation { duration: 120 } }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: customSwitch.switched(!customSwitch.value)
    }

    FocusRing { radius: 10 }
}
