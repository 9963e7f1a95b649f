import QtQuick
import Norvia
import Norvia.Core

// The dialog that creates a course: its name, the start date, a duration that
// fills the end date, and the end date (both dates picked in the kit's
// calendar). The form's state lives in the page's CourseController; the dialog
// closes itself once a creation has succeeded and the courses are reloaded.
//   controller     the page's CourseController
//   openCreate()   an empty form, no duration, no messages
RecordDialog {
    id: dialog
    objectName: "courseDialog"

    required property CourseController controller
    readonly property string firstDate: "2000-01-01"
    readonly property string lastDate: "2100-01-01"

    form: dialog.controller.form
    recordController: dialog.controller
    addHeading: qsTrId("add_course")
    addAction: qsTrId("add_course")
    firstField: nameField.input

    FormField {
        id: nameField
        objectName: "courseName"
        validator: dialog.form.validator
        fieldName: "name"
        placeholderText: qsTrId("course_name")
        onSubmitted: dialog.trigger()
    }

    DateField {
        objectName: "courseStart"
        validator: dialog.form.validator
        fieldName: "start_date"
        placeholderText: qsTrId("start_date")
        value: dialog.controller.startDateController.text
        firstDate: dialog.firstDate
        lastDate: dialog.lastDate
        onActivated: date => dialog.controller.pickStartDate(date)
    }

    SearchableDropDown {
        objectName: "courseDuration"
        searchable: false
        placeholderText: qsTrId("course_duration")
        choices: dialog.controller.durations
        value: dialog.controller.selectedDuration
        onActivated: value => dialog.controller.chooseDuration(value)
    }

    DateField {
        objectName: "courseEnd"
        validator: dialog.form.validator
        fieldName: "end_date"
        placeholderText: qsTrId("end_date")
        value: dialog.controller.endDateController.text
        firstDate: dialog.firstDate
        lastDate: dialog.lastDate
        onActivated: date => dialog.controller.pickEndDate(date)
    }
}
