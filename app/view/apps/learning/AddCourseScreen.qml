import QtQuick
import Norvia
import Norvia.Core

// The dialog that creates a course: its name, the start date, a duration that
// fills the end date, and the end date (both dates picked in the kit's
// calendar). The form's state lives in the page's CourseController; the dialog
// closes itself once a creation has succeeded and the courses are reloaded.
//   controller     the page's CourseController
//   openCreate()   an empty form, no duration, no messages
RouteDialog {
    id: dialog
    objectName: "courseDialog"

    required property CourseController controller
    readonly property string firstDate: "2000-01-01"
    readonly property string lastDate: "2100-01-01"

    function openCreate(): void {
        dialog.controller.prepareCreateCourse()
        dialog.open()
    }

    heading: qsTrId("add_course")
    busy: dialog.controller.submitting
    errorText: dialog.controller.errorText
    actionText: qsTrId("add_course")
    onActionTriggered: dialog.controller.submitCourse()
    onOpened: nameField.input.forceActiveFocus()

    Connections {
        target: dialog.controller
        function onCloseDialogRequested() { dialog.finish() }
    }

    FormField {
        id: nameField
        objectName: "courseName"
        validator: dialog.controller.validator
        fieldName: "name"
        placeholderText: qsTrId("course_name")
        enabled: !dialog.controller.submitting
        onSubmitted: dialog.trigger()
    }

    DateField {
        objectName: "courseStart"
        validator: dialog.controller.validator
        fieldName: "start_date"
        placeholderText: qsTrId("start_date")
        value: dialog.controller.startDateController.text
        firstDate: dialog.firstDate
        lastDate: dialog.lastDate
        enabled: !dialog.controller.submitting
        onActivated: date => dialog.controller.pickStartDate(date)
    }

    SearchableDropDown {
        objectName: "courseDuration"
        searchable: false
        placeholderText: qsTrId("course_duration")
        choices: dialog.controller.durations
        value: dialog.controller.selectedDuration
        enabled: !dialog.controller.submitting
        onActivated: value => dialog.controller.chooseDuration(value)
    }

    DateField {
        objectName: "courseEnd"
        validator: dialog.controller.validator
        fieldName: "end_date"
        placeholderText: qsTrId("end_date")
        value: dialog.controller.endDateController.text
        firstDate: dialog.firstDate
        lastDate: dialog.lastDate
        enabled: !dialog.controller.submitting
        onActivated: date => dialog.controller.pickEndDate(date)
    }
}
