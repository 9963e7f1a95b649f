pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// "Add Event": the title and description of the next event and its colour.
// "Cancel" keeps what was typed; "Add" adds the event at the selected slot.
RouteDialog {
    id: dialog

    property CalendarController controller

    heading: qsTrId("add_event")
    actionText: qsTrId("add")
    closeText: qsTrId("cancel")
    onActionTriggered: dialog.controller.addEvent()

    FormField {
        objectName: "eventTitle"
        validator: dialog.controller.validator
        fieldName: "title"
        placeholderText: qsTrId("add_title")
        // Named by what it holds: it opens holding a text, its hint unseen.
        accessibleName: qsTrId("title")
        onSubmitted: dialog.trigger()
    }
    FormField {
        objectName: "eventDescription"
        validator: dialog.controller.validator
        fieldName: "description"
        placeholderText: qsTrId("add_description")
        accessibleName: qsTrId("description")
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        SearchableDropDown {
            objectName: "eventColor"
            Layout.fillWidth: true
            searchable: false
            placeholderText: qsTrId("select_color")
            choices: dialog.controller.colorChoices
            value: dialog.controller.selectedColorIndex
            onActivated: value => dialog.controller.onSelectedColor(value)
        }
        // The chosen colour itself.
        Rectangle {
            objectName: "eventColorSwatch"
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 10
            width: 28
            height: 28
            radius: 14
            color: dialog.controller.selectedColor
            border.width: 1
            border.color: Theme.theme.dividerColor
        }
    }
}
