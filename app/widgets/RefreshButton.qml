import QtQuick
import QtQuick.Controls
import Norvia.Core

// The refresh glyph of a page's title row: a tap, Enter or Space asks for the
// page's lists again.
//   signal triggered()
MyIcon {
    id: refresh

    signal triggered()

    name: "refreshLine"
    set: "line"
    size: 22
    activeFocusOnTab: true
    opacity: refresh.enabled ? 1 : 0.5
    ToolTip.text: qsTrId("refresh")
    ToolTip.visible: pointer.hovered || FocusReturn.keyFocusItem === refresh
    ToolTip.delay: 600
    Accessible.role: Accessible.Button
    function accessiblePressAction(): void { if (refresh.enabled) refresh.triggered() }
    Accessible.name: qsTrId("refresh")
    Accessible.ignored: false
    Keys.onSpacePressed: if (refresh.enabled) refresh.triggered()
    Keys.onReturnPressed: if (refresh.enabled) refresh.triggered()
    Keys.onEnterPressed: if (refresh.enabled) refresh.triggered()
    FocusRing {}
    HoverHandler { id: pointer }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -8
        cursorShape: Qt.PointingHandCursor
        onClicked: refresh.triggered()
    }
}
