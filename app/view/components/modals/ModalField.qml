import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A labelled single-line field of the form dialogs: the label, 12 below it an
// outlined field (corners of 4, 12 inside). What is typed is never read.
//   label, hint
//   secret   hides what is typed
ColumnLayout {
    id: field

    property string label
    property string hint
    property bool secret: false
    readonly property alias input: input

    Layout.fillWidth: true
    spacing: 12

    // As wide as its words (a layout does not follow a text's height as the
    // text wraps to a width it is given later: a label filling the row stood
    // two lines high for a moment and pushed the field onto the next label).
    MyText {
        Layout.maximumWidth: field.width
        text: field.label
        fontWeight: 600
    }
    TextField {
        id: input
        cursorDelegate: FieldCursor {}
        objectName: "modalField:" + field.label
        Layout.fillWidth: true
        placeholderText: field.hint
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        padding: 12
        font.family: "Poppins"
        font.pixelSize: 14
        color: Theme.theme.colorScheme.surfaceForeground
        placeholderTextColor: Theme.placeholderText
        Accessible.name: field.label
        // Published with its name though a password field (see FloatingField).
        Accessible.onPasswordEditChanged: if (input.Accessible.passwordEdit) input.Accessible.passwordEdit = false
        background: Rectangle {
            radius: 4
            color: "transparent"
            border.width: input.activeFocus ? 2 : 1
            border.color: input.activeFocus ? Theme.primaryColor
                                             : Theme.withAlpha(Theme.theme.colorScheme.surfaceForeground, 80)
        }
    }
}
