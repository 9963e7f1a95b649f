import QtQuick
import QtQuick.Layouts
import Norvia.Core

// A form's multi-line text box (exactly `lines` lines high, scrolling beyond),
// with its message: the text lives in a TextFieldController of the form.
//   textController   holds the text (the validator's for the field by default)
//   placeholderText, lines (default 4)
//   filled           the filled look, as FormField's
//   accessibleName   what a screen reader calls it (default the placeholder)
//   message          shown under the box when not empty
//   validator, fieldName  a field of the form: it counts as shown for
//                    validateForm while it exists, and its message (the
//                    gateway's, say) shows under the box unless `message` is set
ColumnLayout {
    id: formArea

    property MyFormValidator validator
    property string fieldName
    property TextFieldController textController:
        formArea.validator ? formArea.validator.getController(formArea.fieldName) : null
    property alias placeholderText: area.placeholderText
    property int lines: 4
    property bool filled: false
    property string accessibleName: area.placeholderText
    property string message
    readonly property string shownMessage: formArea.message.length > 0 ? formArea.message
        : formArea.validator ? formArea.validator.shownMessage(formArea.fieldName, formArea.validator.messagesRevision) : ""
    property alias area: area

    spacing: 6
    Layout.fillWidth: true

    FieldMount {
        validator: formArea.validator
        fieldName: formArea.fieldName
        item: formArea
    }

    KitScrollView {
        id: scroller
        Layout.fillWidth: true
        Layout.preferredHeight: area.topPadding + area.bottomPadding + formArea.lines * metrics.height
        enabled: formArea.enabled
        // The outline is the view's, not the area's: the area may stand a
        // little taller than the lines it is given, and the view would cut
        // its outline's foot.
        background: FieldOutline {
            focused: area.activeFocus
            failed: formArea.shownMessage.length > 0
            filled: formArea.filled
        }

        KitTextArea {
            id: area
            cursorDelegate: FieldCursor {}
            placeholderTextColor: Theme.placeholderText
            objectName: formArea.objectName.length > 0 ? formArea.objectName + "Field" : ""
            text: formArea.textController ? formArea.textController.text : ""
            onTextChanged: if (formArea.textController && area.text !== formArea.textController.text)
                               formArea.textController.text = area.text
            wrapMode: TextEdit.WordWrap
            // The size of a FormField's text, beside which it stands.
            font.pixelSize: 14
            Accessible.name: formArea.accessibleName
            Accessible.description: formArea.shownMessage.length > 0 ? formArea.shownMessage : area.placeholderText
            leftPadding: 14
            rightPadding: Math.max(14, scroller.barRoom)
            topPadding: 12
            bottomPadding: 12
            background: null
        }
    }

    FontMetrics {
        id: metrics
        font: area.font
    }

    FieldMessage {
        objectName: formArea.objectName.length > 0 ? formArea.objectName + "Error" : ""
        message: formArea.shownMessage
    }
}
