import QtQuick
import QtQuick.Controls
import Norvia
import Norvia.Core

// The form elements page's standard field: one line, the outlined border
// (primary while it has the focus), compact with an inner padding.
//   textSize     the text's and hint's size (default 14)
//   inset        the inner padding (default 12)
//   controller   a TextFieldController holding the text (optional: without
//                one the field keeps its own text)
//   password     obscured
//   label        what a reader calls it: the words drawn beside it (by
//                default its placeholder, for a field with none)
TextField {
    id: sample
    cursorDelegate: FieldCursor {}

    property real textSize: 14
    property real inset: 12
    property TextFieldController controller
    property bool password: false
    property string label: ""

    Component.onCompleted: if (sample.controller) sample.text = sample.controller.text
    onTextEdited: if (sample.controller) sample.controller.text = sample.text

    Connections {
        target: sample.controller
        function onTextChanged(): void {
            if (sample.controller && sample.text !== sample.controller.text)
                sample.text = sample.controller.text
        }
    }

    echoMode: sample.password ? TextInput.Password : TextInput.Normal
    passwordCharacter: "\u2022"
    font.pixelSize: sample.textSize
    placeholderTextColor: Theme.placeholderText
    selectByMouse: true
    Accessible.name: sample.label.length > 0 ? sample.label : sample.placeholderText
    // Published with its name though a password field (see FloatingField).
    Accessible.onPasswordEditChanged: if (sample.Accessible.passwordEdit) sample.Accessible.passwordEdit = false
    leftPadding: sample.inset
    rightPadding: sample.inset
    topPadding: sample.inset
    bottomPadding: sample.inset
    background: FieldOutline {
        implicitHeight: 0
        focused: sample.activeFocus && !sample.readOnly
        opacity: sample.enabled ? 1 : 0.5
    }
}
