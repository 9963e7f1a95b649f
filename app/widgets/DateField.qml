pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia.Core

// A form's date field: a label above, the date (or the placeholder) in an
// outlined box with a calendar glyph, and the message under it, as FormField
// draws them. It cannot be typed into: a tap, or Space, Enter or Down while it
// has the focus, opens the kit's calendar (DatePickerDialog).
//
// The value has one owner, the page's controller: bind `value` to it and store
// the chosen date in onActivated; the field never writes `value` itself.
//   value                 the date, "yyyy-MM-dd" ("" for none)
//   initialDate           where the calendar opens when `value` is no date
//                         (default: today)
//   firstDate, lastDate   the days that can be picked ("" for no bound)
//   label, placeholderText
//   glyph                 the glyph at the box's end (default "calendar")
//   filled                the filled look, as FormField's
//   message               a message of the page's own under the box
//   validator, fieldName  optional: the form and field whose message shows
//                         under the box (the field counts as shown while this
//                         exists, and its value is reported to the form)
//   signal activated(date)  a day was picked in the calendar
//   openPicker()            opens the calendar
//   focusField()            gives the box the focus
// objectNames (when it has one, "x"): "xField" (the box), "xText", "xError",
// and the calendar "xPicker" (see DatePickerDialog for its parts), built the
// first time it opens.
ColumnLayout {
    id: dateField

    property string value
    property string initialDate
    property string firstDate
    property string lastDate
    property string label
    property string placeholderText
    property string glyph: "calendar"
    property bool filled: false
    property string message: ""
    property MyFormValidator validator
    property string fieldName
    readonly property string shownMessage: dateField.message.length > 0 ? dateField.message
        : dateField.validator ? dateField.validator.shownMessage(dateField.fieldName, dateField.validator.messagesRevision) : ""
    readonly property bool pickerOpen: dateField._picker !== null && dateField._picker.visible
    // The calendar, built the first time it opens (most fields are never opened).
    property DatePickerDialog _picker: null
    readonly property string _prefix: dateField.objectName

    signal activated(string date)

    function focusField(): void {
        box.forceActiveFocus()
    }

    function openPicker(): void {
        if (dateField._picker === null)
            dateField._picker = pickerComponent.createObject(dateField) as DatePickerDialog
        const shown = DatePicking.normalized(dateField.value)
        dateField._picker.openAt(shown.length > 0 ? shown : dateField.initialDate)
    }

    spacing: 6
    Layout.fillWidth: true

    FieldMount {
        validator: dateField.validator
        fieldName: dateField.fieldName
        item: dateField
    }
    Component.onCompleted: if (dateField.validator) dateField.validator.setValue(dateField.fieldName, dateField.value)
    onValueChanged: if (dateField.validator) dateField.validator.setValue(dateField.fieldName, dateField.value)

    MyText {
        visible: dateField.label.length > 0
        text: dateField.label
        type: "labelLarge"
        fontWeight: 600
        Layout.fillWidth: true
    }

    Item {
        id: box
        objectName: dateField._prefix.length > 0 ? dateField._prefix + "Field" : ""
        Layout.fillWidth: true
        implicitHeight: 48
        implicitWidth: 200
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: dateField.label.length > 0 ? dateField.label : dateField.placeholderText
        // The date, and the message under the box when there is one.
        Accessible.description: dateField.shownMessage.length > 0
                                ? (dateField.value.length > 0 ? dateField.value + ". " : "") + dateField.shownMessage
                                : dateField.value
        function accessiblePressAction(): void { dateField.openPicker() }

        Keys.onPressed: event => {
            if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))
                return
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                    || event.key === Qt.Key_Down) {
                dateField.openPicker()
                event.accepted = true
            }
        }

        FieldOutline {
            anchors.fill: parent
            focused: box.activeFocus || dateField.pickerOpen
            failed: dateField.shownMessage.length > 0
            filled: dateField.filled
        }

        MyText {
            objectName: dateField._prefix.length > 0 ? dateField._prefix + "Text" : ""
            anchors.left: parent.left
            anchors.right: glyphIcon.left
            anchors.leftMargin: 14
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: dateField.value.length > 0 ? dateField.value : dateField.placeholderText
            muted: dateField.value.length === 0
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
            name: dateField.glyph
            size: 18
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                box.forceActiveFocus()
                dateField.openPicker()
            }
        }
    }

    FieldMessage {
        objectName: dateField._prefix.length > 0 ? dateField._prefix + "Error" : ""
        message: dateField.shownMessage
    }

    Component {
        id: pickerComponent

        DatePickerDialog {
            objectName: dateField._prefix.length > 0 ? dateField._prefix + "Picker" : ""
            firstDate: dateField.firstDate
            accessibleName: dateField.label.length > 0 ? dateField.label
                          : dateField.placeholderText.length > 0 ? dateField.placeholderText : qsTrId("select_date")
            lastDate: dateField.lastDate
            onPicked: date => dateField.activated(date)
        }
    }
}
