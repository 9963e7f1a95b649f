import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The sample forms' text field: a prefix glyph, the hint inside the empty
// field, the outline that stays the same with the focus (red under an error)
// and the form's first error for the field under it. The text lives in the
// form's TextFieldController for the field, which counts as shown while the
// field exists.
//   validator, fieldName   the form and the field
//   glyph, glyphSet, glyphSize   the prefix glyph (outline set, 20 by default)
//   placeholderText, password (obscured), inputMethodHints
//   label                  the words of the label drawn over it, its name for a
//                          reader (by default the hint)
//   trailingGlyph          the glyph of a show/hide button at the end (none
//                          when empty); signal trailingTapped()
//   focusOutline           the outline turns primary with the focus
// objectNames (when it has one, "x"): "xField", "xError", "xTrailing".
ColumnLayout {
    id: field

    property MyFormValidator validator
    property string fieldName
    property string glyph
    property string glyphSet: "outline"
    property real glyphSize: 20
    property alias placeholderText: input.placeholderText
    property string label: input.placeholderText
    property bool password: false
    property alias inputMethodHints: input.inputMethodHints
    property string trailingGlyph
    property bool focusOutline: false
    readonly property alias input: input
    readonly property string shownMessage: field.validator ? field.validator.fieldErrors[field.fieldName] ?? "" : ""
    readonly property TextFieldController textController:
        field.validator ? field.validator.getController(field.fieldName) : null

    signal trailingTapped()

    spacing: 4
    Layout.fillWidth: true

    FieldMount {
        validator: field.validator
        fieldName: field.fieldName
        item: field
    }

    TextField {
        id: input
        cursorDelegate: FieldCursor {}
        objectName: field.objectName.length > 0 ? field.objectName + "Field" : ""
        Layout.fillWidth: true
        text: field.textController ? field.textController.text : ""
        onTextEdited: if (field.textController) field.textController.text = input.text
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        font.pixelSize: 13
        placeholderTextColor: Theme.placeholderText
        Accessible.name: field.label
        // Published with its name though a password field (see FloatingField).
        Accessible.onPasswordEditChanged: if (input.Accessible.passwordEdit) input.Accessible.passwordEdit = false
        selectByMouse: true
        leftPadding: 16 + field.glyphSize + 12
        rightPadding: field.trailingGlyph.length > 0 ? 16 + 18 + 8 : 16
        topPadding: 14
        bottomPadding: 14
        background: FieldOutline {
            implicitHeight: 46
            focused: field.focusOutline && input.activeFocus
            failed: field.shownMessage.length > 0
        }

        MyIcon {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            visible: field.glyph.length > 0
            name: field.glyph
            set: field.glyphSet
            size: field.glyphSize
            color: Theme.withAlpha(Theme.theme.colorScheme.surfaceForeground, 200)
        }

        PasswordEye {
            objectName: field.objectName.length > 0 ? field.objectName + "Trailing" : ""
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: field.trailingGlyph.length > 0
            shown: !field.password
            glyph: field.trailingGlyph
            onToggled: field.trailingTapped()
        }
    }

    FieldMessage {
        objectName: field.objectName.length > 0 ? field.objectName + "Error" : ""
        message: field.shownMessage
    }
}
