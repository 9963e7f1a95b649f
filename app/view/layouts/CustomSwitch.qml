import QtQuick

// A small on/off switch that keeps no flag of its own: it shows `value`, and a
// tap reports the opposite through switched(newValue).
Item {
    id: customSwitch

    property bool value: false
    signal switched(bool newValue)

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
        color: customSwitch.value ? LayoutColors.primaryForeground : LayoutColors.rightBarOnBackground
        Behavior on x { NumberAnimation { duration: 120 } }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: customSwitch.switched(!customSwitch.value)
    }
}
