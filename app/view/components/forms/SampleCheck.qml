import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A check box and its text in a row. The box shows `checked` (owned by the
// page's controller) and reports a tap with `toggled(!checked)`; with
// `textToggles` a tap on the text does the same.
//   checked, text, textToggles, muted, xMuted, tint (the ticked fill)
//   accessibleName   what a reader calls the box (default its text)
RowLayout {
    id: row

    property bool checked
    property string text
    property bool textToggles: false
    property bool muted: false
    property bool xMuted: false
    property color tint: Theme.theme.primaryColor
    property string accessibleName: row.text
    readonly property alias box: box

    signal toggled(bool value)

    spacing: 4

    MyCheckBox {
        id: box
        objectName: row.objectName.length > 0 ? row.objectName + "Box" : ""
        held: true
        checked: row.checked
        padding: 0
        Material.accent: row.tint
        Accessible.name: row.accessibleName
        onClicked: row.toggled(!row.checked)
    }
    MyText {
        objectName: row.objectName.length > 0 ? row.objectName + "Text" : ""
        Layout.fillWidth: true
        text: row.text
        type: "bodyMedium"
        fontWeight: 600
        muted: row.muted
        xMuted: row.xMuted
        opacity: row.enabled ? 1 : 0.6

        TapHandler {
            enabled: row.textToggles
            onTapped: row.toggled(!row.checked)
        }
    }
}
