import QtQuick

// MyProgressBar: a track with a filled part from the left.
//   progress       fraction 0…1 of the width that is filled
//   activeColor    the filled part
//   inactiveColor  the track
//   width, height  the track's size
//   radius         corner radius of both boxes (every page passes 4)
// A reader finds it as a progress bar named by the share filled ("40%").
Rectangle {
    id: root

    property real progress: 0
    property color activeColor: "#275AC5"
    property color inactiveColor: "#EBEBF1"

    implicitWidth: 100
    implicitHeight: 4
    radius: 4
    color: root.inactiveColor
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.round(Math.max(0, Math.min(1, root.progress)) * 100) + "%"

    Rectangle {
        width: root.width * Math.max(0, Math.min(1, root.progress))
        height: root.height
        radius: root.radius
        color: root.activeColor
        visible: width > 0
    }
}
