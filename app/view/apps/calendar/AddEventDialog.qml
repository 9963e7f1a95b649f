pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// "Add Event": the title and description of the next event (filled, outlined
// fields, their hints inside, no label) and its colour.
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
        filled: true
        outlined: true
        // Named by what it holds: it opens holding a text, its hint unseen.
        accessibleName: qsTrId("title")
        onSubmitted: dialog.trigger()
    }
    FormField {
        objectName: "eventDescription"
        validator: dialog.controller.validator
        fieldName: "description"
        placeholderText: qsTrId("add_description")
        filled: true
        outlined: true
        accessibleName: qsTrId("description")
    }
    // Each colour by its name written in it, beside its swatch; the chosen
    // one shows the same in the box.
    SearchableDropDown {
        objectName: "eventColor"
        Layout.fillWidth: true
        searchable: false
        placeholderText: qsTrId("select_color")
        choices: dialog.controller.colorChoices
        value: dialog.controller.selectedColorIndex
        textWeight: 600
        onActivated: value => dialog.controller.onSelectedColor(value)
    }
}
