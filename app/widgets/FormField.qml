import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia.Core

// A form's text field with its label and its message, bound to the form's
// validator by the field's name: the text lives in the validator's
// TextFieldController, the message is the validator's for the field (or
// `message` when set), and the field counts as shown for validateForm while it
// exists. No view item reaches the controller.
//   message                a message of the page's own (the gateway's, say)
//   validator, fieldName   the form and the field
//   label                  the title above the field (none when empty)
//   labelLines             the lines the label may take (0: as many as it
//                          needs); a longer one ends in an ellipsis, whole in
//                          its tooltip (fields of one height, built in sight)
//   placeholderText, password, inputMethodHints
//   filled                 the filled look: a box of the field fill, corners
//                          of 8, no border at rest (FieldOutline)
//   outlined               with filled, the input border and its corners on
//                          the fill (a filled, outlined field)
//   accessibleName         what a screen reader calls the field (default the
//                          label, or the placeholder where it has none)
//   signal submitted()     Enter in the field
ColumnLayout {
    id: formField

    property MyFormValidator validator
    property string fieldName
    property string label
    property int labelLines: 0
    property string accessibleName: formField.label.length > 0 ? formField.label
                                  : input.placeholderText.length > 0 ? input.placeholderText : formField.Accessible.name
    property alias placeholderText: input.placeholderText
    property bool password: false
    property bool filled: false
    property bool outlined: !formField.filled
    property alias inputMethodHints: input.inputMethodHints
    property alias input: input
    /// A message of the page's own; the validator's for the field otherwise.
    property string message: ""
    readonly property string shownMessage: formField.message.length > 0 ? formField.message
        : formField.validator ? formField.validator.shownMessage(formField.fieldName, formField.validator.messagesRevision) : ""
    readonly property TextFieldController textController:
        formField.validator ? formField.validator.getController(formField.fieldName) : null

    signal submitted()

    spacing: 6
    Layout.fillWidth: true

    FieldMount {
        validator: formField.validator
        fieldName: formField.fieldName
        item: formField
    }

    MyText {
        visible: formField.label.length > 0
        text: formField.label
        type: "labelLarge"
        fontWeight: 600
        maxLines: formField.labelLines
        overflow: formField.labelLines > 0 ? "ellipsis" : "clip"
        Layout.fillWidth: true
    }

    TextField {
        id: input
        cursorDelegate: FieldCursor {}
        placeholderTextColor: Theme.placeholderText
        objectName: formField.objectName.length > 0 ? formField.objectName + "Field" : ""
        Layout.fillWidth: true
        text: formField.textController ? formField.textController.text : ""
        onTextEdited: if (formField.textController) formField.textController.text = input.text
        echoMode: formField.password ? TextInput.Password : TextInput.Normal
        font.pixelSize: 14
        Accessible.name: formField.accessibleName
        // The message under the field is read with it (else the placeholder).
        Accessible.description: formField.shownMessage.length > 0 ? formField.shownMessage : input.placeholderText
        // Published with its name though a password field (see FloatingField).
        Accessible.onPasswordEditChanged: if (input.Accessible.passwordEdit) input.Accessible.passwordEdit = false
        // (Qt publishes the placeholder as its description, which a reader
        // speaks for a password field, published without a name.)
        selectByMouse: true
        leftPadding: 14
        rightPadding: 14
        background: FieldOutline {
            focused: input.activeFocus
            failed: formField.shownMessage.length > 0
            filled: formField.filled
            outlined: formField.outlined
        }
        Keys.onReturnPressed: formField.submitted()
        Keys.onEnterPressed: formField.submitted()
    }

    FieldMessage {
        objectName: formField.objectName.length > 0 ? formField.objectName + "Error" : ""
        message: formField.shownMessage
    }
}
