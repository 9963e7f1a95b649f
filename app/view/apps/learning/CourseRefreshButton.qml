import QtQuick
import Norvia

// The refresh glyph of a course page's title row: a tap, Enter or Space
// reloads the page's list.
MyIcon {
    id: refresh

    signal triggered()

    name: "refreshLine"
    set: "line"
    size: 22
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("refresh")
    Accessible.ignored: false
    Keys.onSpacePressed: refresh.triggered()
    Keys.onReturnPressed: refresh.triggered()
    FocusRing {}
    MouseArea {
        anchors.fill: parent
        anchors.margins: -8
        cursorShape: Qt.PointingHandCursor
        onClicked: refresh.triggered()
    }
}
