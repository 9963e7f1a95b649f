import QtQuick
import Norvia
import Norvia.Core

// The dialog that adds or edits a task: its title, description, due date (the
// kit's calendar) and reminder (the calendar, then the kit's time wheels).
// Its state lives in the page's TaskController (see RecordDialog).
//   controller        the page's TaskController
//   openCreate()      an empty form for a new task
//   openEdit(taskId)  the form filled from that task
RecordDialog {
    id: dialog
    objectName: "taskDialog"

    required property TaskController controller
    /// The reminder's day, kept while its time is being picked.
    property string reminderDay
    readonly property string lastDate: "2100-01-01"

    form: dialog.controller.form
    recordController: dialog.controller
    addHeading: qsTrId("add_task")
    editHeading: qsTrId("edit_task")
    addAction: qsTrId("add_task")
    editAction: qsTrId("update_task")
    firstField: titleField.input

    FormField {
        id: titleField
        objectName: "taskTitle"
        validator: dialog.form.validator
        fieldName: "title"
        placeholderText: qsTrId("task_title")
        onSubmitted: dialog.trigger()
    }

    FormArea {
        objectName: "taskDescription"
        textController: dialog.controller.descriptionController
        placeholderText: qsTrId("task_description")
    }

    DateField {
        objectName: "taskDue"
        placeholderText: qsTrId("due_date")
        value: dialog.controller.dueDateShown
        firstDate: DatePicking.today()
        lastDate: dialog.lastDate
        onActivated: date => dialog.controller.pickDueDate(date)
    }

    DateField {
        id: reminderField
        objectName: "taskReminder"
        placeholderText: qsTrId("reminder_date")
        value: dialog.controller.reminderShown
        glyph: "bell"
        firstDate: DatePicking.today()
        lastDate: dialog.lastDate
        onActivated: date => {
            dialog.reminderDay = date
            reminderTime.openAt("")
        }
    }

    TimePickerDialog {
        id: reminderTime
        objectName: "taskReminderTime"
        onPicked: time => dialog.controller.pickReminder(dialog.reminderDay, time)
        onClosed: reminderField.focusField()
    }
}
