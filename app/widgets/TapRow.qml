import QtQuick
import QtQuick.Layouts
import Norvia.Core

// A row of a sample panel (a folder, a label, a location) that shows the tap
// highlight when pressed and does nothing else: its children are laid out in
// a row, `spacing` apart (default 12), over a rounded highlight that reaches
// `inset` beyond them on every side (default 4).
Item {
    id: tapRow

    default property alias content: row.data
    property alias spacing: row.spacing
    property real inset: 4

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Rectangle {
        anchors.fill: parent
        anchors.margins: -tapRow.inset
        radius: 4
        color: Theme.theme.colorScheme.surfaceForeground
        opacity: tap.pressed ? 0.12 : tap.containsMouse ? 0.04 : 0
    }
    RowLayout {
        id: row
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        anchors.margins: -tapRow.inset
        hoverEnabled: true
    }
}
