import QtQuick
import Norvia
import Norvia.Core

// A city's live clock on the world map: a red dot, the city's name and its
// time, which ticks every second from the current UTC time and the city's
// offset. Compact: the dot and the name only, in a smaller type.
Column {
    id: clock

    property string name
    property int offsetSeconds: 0
    property bool compact: false
    readonly property alias text: time.text

    objectName: "clock:" + clock.name
    spacing: 2

    CityClock {
        id: cityClock
        offsetSeconds: clock.offsetSeconds
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 8
        height: 8
        radius: 4
        color: "#F44336"
    }
    MyText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: clock.name
        type: clock.compact ? "labelSmall" : "bodyMedium"
        fontWeight: 700
        softWrap: false
    }
    MyText {
        id: time
        objectName: "clockTime"
        visible: !clock.compact
        anchors.horizontalCenter: parent.horizontalCenter
        text: cityClock.text
        type: "labelSmall"
        fontWeight: 500
        letterSpacing: 0.5
        softWrap: false
    }
}
