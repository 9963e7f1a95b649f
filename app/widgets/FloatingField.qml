import QtQuick
import QtQuick.Controls
import Norvia.Core

// A text field with a floating label: the label stands inside the empty field
// and moves onto its top border while the field has the focus or a text (the
// hint shows only then). `lines` above 1 makes it a multi-line area exactly
// that many lines high.
//   label, placeholderText, text (both ways), password, readOnly
//   lines            1 (default): one line; more: a multi-line area
//   inset            the inner padding (default 12)
//   fontSize         the text's, label's and hint's size (default 14)
//   inputMethodHints
//   glyph, glyphSet, glyphSize   an optional prefix glyph
//   input            (read-only) the TextField or TextArea
//   signal edited(text)   the user changed the text
// objectNames (when it has one, "x"): "xField" (the input), "xLabel".
Item {
    id: field

    property string label
    property string placeholderText
    property string text
    property bool password: false
    property bool readOnly: false
    property int lines: 1
    property real inset: 12
    property real fontSize: 14
    property int inputMethodHints: Qt.ImhNone
    property string glyph
    property string glyphSet: "outline"
    property real glyphSize: 16
    readonly property Item input: field.lines > 1 ? area : line
    readonly property bool inputFocused: line.activeFocus || area.activeFocus
    readonly property bool floated: field.inputFocused || field.text.length > 0
    readonly property real _lead: field.glyph.length > 0 ? field.inset + field.glyphSize + 10 : field.inset

    signal edited(string text)

    implicitWidth: 200
    implicitHeight: field.lines > 1 ? area.implicitHeight : line.implicitHeight
    activeFocusOnTab: false

    TextField {
        id: line
        cursorDelegate: FieldCursor {}
        objectName: field.objectName.length > 0 && field.lines <= 1 ? field.objectName + "Field" : ""
        visible: field.lines <= 1
        enabled: field.lines <= 1
        width: field.width
        text: field.text
        onTextEdited: { field.text = line.text; field.edited(line.text) }
        readOnly: field.readOnly
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        inputMethodHints: field.inputMethodHints
        font.pixelSize: field.fontSize
        Accessible.name: field.label.length > 0 ? field.label : field.placeholderText
        // Qt's TextField marks a password field's accessible object as a password
        // edit, and that mark alone empties its published name: the mark is taken
        // off again (the field stays a password text to a reader, by its echo mode).
        Accessible.onPasswordEditChanged: if (line.Accessible.passwordEdit) line.Accessible.passwordEdit = false
        // The hint is always the field's (Qt publishes it as the description); it
        // is drawn only while the label stands on the border.
        placeholderText: field.placeholderText
        placeholderTextColor: field.floated ? Theme.placeholderText : "transparent"
        selectByMouse: true
        leftPadding: field._lead
        rightPadding: field.inset
        topPadding: field.inset + 4
        bottomPadding: field.inset + 4
        background: FieldOutline { implicitHeight: 0; focused: line.activeFocus }
    }

    KitTextArea {
        id: area
        cursorDelegate: FieldCursor {}
        objectName: field.objectName.length > 0 && field.lines > 1 ? field.objectName + "Field" : ""
        visible: field.lines > 1
        enabled: field.lines > 1
        width: field.width
        text: field.text
        onTextChanged: if (area.text !== field.text && area.activeFocus) { field.text = area.text; field.edited(area.text) }
        readOnly: field.readOnly
        wrapMode: TextEdit.WordWrap
        font.pixelSize: field.fontSize
        Accessible.name: field.label.length > 0 ? field.label : field.placeholderText
        placeholderText: field.floated ? field.placeholderText : ""
        placeholderTextColor: Theme.placeholderText
        selectByMouse: true
        leftPadding: field._lead
        rightPadding: field.inset
        topPadding: field.inset + 4
        bottomPadding: field.inset + 4
        // Exactly `lines` lines high, however much is typed (it scrolls inside).
        implicitHeight: Math.ceil(fontMetrics.lineSpacing * field.lines) + area.topPadding + area.bottomPadding
        background: FieldOutline { implicitHeight: 0; focused: area.activeFocus }
    }

    FontMetrics {
        id: fontMetrics
        font.pixelSize: field.fontSize
    }

    MyIcon {
        x: field.inset
        y: field.lines > 1 ? field.inset + 4 : (field.height - height) / 2
        visible: field.glyph.length > 0
        name: field.glyph
        set: field.glyphSet
        size: field.glyphSize
        color: Theme.withAlpha(Theme.theme.colorScheme.surfaceForeground, 200)
    }

    // The label: inside while the field is empty and unfocused, on the
    // border otherwise (over a patch of the card's colour that cuts the line).
    Rectangle {
        id: labelPatch
        x: field.floated ? field.inset - 4 : field._lead - 4
        y: field.floated ? -labelText.implicitHeight / 2
                         : field.lines > 1 ? field.inset + 4 : (field.height - labelText.implicitHeight) / 2
        width: labelText.implicitWidth + 8
        height: labelText.implicitHeight
        color: field.floated ? Theme.theme.cardColor : "transparent"
        visible: field.label.length > 0

        Behavior on y { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
        Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

        MyText {
            id: labelText
            objectName: field.objectName.length > 0 ? field.objectName + "Label" : ""
            x: 4
            text: field.label
            fontSize: field.floated ? Math.round(field.fontSize * 0.85) : field.fontSize
            color: field.inputFocused ? Theme.primaryText : Theme.theme.colorScheme.surfaceForeground
            xMuted: !field.inputFocused
            softWrap: false
        }
    }
}
