import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// How to set up a server's agent, as the gateway words it: the text in a
// monospace font, selectable to copy, scrolling with the dialog.
//   message   the set-up text (empty until the gateway has answered)
RouteDialog {
    id: dialog
    objectName: "serverConfigurationDialog"

    property string message

    heading: qsTrId("processor_agent_setup")

    TextEdit {
        objectName: "serverConfigurationText"
        Layout.fillWidth: true
        text: dialog.message
        readOnly: true
        selectByMouse: true
        selectByKeyboard: true
        activeFocusOnTab: true
        // A reader meets it as a text to read and copy, not to edit.
        Accessible.role: Accessible.EditableText
        Accessible.name: qsTrId("processor_agent_setup")
        Accessible.readOnly: true
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        font.family: "monospace"
        font.pixelSize: 14
        color: Theme.theme.colorScheme.surfaceForeground
        selectionColor: Theme.primaryColor
        selectedTextColor: Theme.contentTheme.primaryForeground
    }
}
