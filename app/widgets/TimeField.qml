pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia.Core

// A form's time field, drawn as DateField: a label above, the time ("HH:mm")
// or the placeholder in an outlined box with a clock glyph, and the message
// under it. A tap, or Space, Enter or Down while it has the focus, opens the
// kit's TimePickerDialog. The value has one owner: bind `value` to the
// controller and store the chosen time in onActivated.
//   value                 the time, "HH:mm" ("" for none)
//   minuteStep            the minutes the wheels offer (default 1)
//   label, placeholderText, message, validator, fieldName   as DateField
//   signal activated(time)  a time was picked
//   openPicker()
// objectNames (when it has one, "x"): "xField", "xText", "xError", and the
// pop-up "xPicker" (see TimePickerDialog for its parts), built the first time
// it opens.
ColumnLayout {
    id: timeField

    property string value
    property int minuteStep: 1
    property string label
    property string placeholderText
    property string message: ""
    property MyFormValidator validator
    property string fieldName
    readonly property string shownMessage: timeField.message.length > 0 ? timeField.message
        : timeField.validator ? timeField.validator.shownMessage(timeField.fieldName, timeField.validator.messagesRevision) : ""
    readonly property bool pickerOpen: timeField._picker !== null && timeField._picker.visible
    // The clock, built the first time it opens (most fields are never opened).
    property TimePickerDialog _picker: null
    readonly property string _prefix: timeField.objectName

    signal activated(string time)

    function openPicker(): void {
        if (timeField._picker === null)
            timeField._picker = pickerComponent.createObject(timeField) as TimePickerDialog
        timeField._picker.openAt(timeField.value)
    }

    spacing: 6
    Layout.fillWidth: true

    FieldMount {
        validator: timeField.validator
        fieldName: timeField.fieldName
        item: timeField
    }
    Component.onCompleted: if (timeField.validator) timeField.validator.setValue(timeField.fieldName, timeField.value)
    onValueChanged: if (timeField.validator) timeField.validator.setValue(timeField.fieldName, timeField.value)

    MyText {
        visible: timeField.label.length > 0
        text: timeField.label
        type: "labelLarge"
        fontWeight: 600
        Layout.fillWidth: true
    }

    Item {
        id: box
        objectName: timeField._prefix.length > 0 ? timeField._prefix + "Field" : ""
        Layout.fillWidth: true
        implicitHeight: 48
        implicitWidth: 160
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: timeField.label.length > 0 ? timeField.label : timeField.placeholderText
        // The time, and the message under the box when there is one.
        Accessible.description: timeField.shownMessage.length > 0
                                ? (timeField.value.length > 0 ? timeField.value + ". " : "") + timeField.shownMessage
                                : timeField.value
        function accessiblePressAction(): void { timeField.openPicker() }

        Keys.onPressed: event => {
            if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
                return
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                    || event.key === Qt.Key_Down) {
                timeField.openPicker()
                event.accepted = true
            }
        }

        FieldOutline {
            anchors.fill: parent
            focused: box.activeFocus || timeField.pickerOpen
            failed: timeField.shownMessage.length > 0
        }

        MyText {
            objectName: timeField._prefix.length > 0 ? timeField._prefix + "Text" : ""
            anchors.left: parent.left
            anchors.right: glyphIcon.left
            anchors.leftMargin: 14
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: timeField.value.length > 0 ? timeField.value : timeField.placeholderText
            muted: timeField.value.length === 0
            fontSize: 14
            maxLines: 1
            softWrap: false
            overflow: "ellipsis"
        }

        MyIcon {
            id: glyphIcon
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "clock3"
            size: 18
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                box.forceActiveFocus()
                timeField.openPicker()
            }
        }
    }

    FieldMessage {
        objectName: timeField._prefix.length > 0 ? timeField._prefix + "Error" : ""
        message: timeField.shownMessage
    }

    Component {
        id: pickerComponent

        TimePickerDialog {
            objectName: timeField._prefix.length > 0 ? timeField._prefix + "Picker" : ""
            minuteStep: timeField.minuteStep
            accessibleName: timeField.label.length > 0 ? timeField.label
                          : timeField.placeholderText.length > 0 ? timeField.placeholderText : qsTrId("select_time")
            onPicked: time => timeField.activated(time)
        }
    }
}
