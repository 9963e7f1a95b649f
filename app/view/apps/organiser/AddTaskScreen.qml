import QtQuick
import Norvia
import Norvia.Core

// The dialog that adds or edits a task: its title, description, due date (the
// kit's calendar) and reminder (the calendar, then the kit's time wheels).
// Its state lives in the page's TaskController; it closes itself once a save
// has succeeded and the list is reloaded.
//   controller        the page's TaskController
//   openAdd()         an empty form for a new task
//   openEdit(taskId)  the form filled from that task
RouteDialog {
    id: dialog
    objectName: "taskDialog"

    required property TaskController controller
    /// The reminder's day, kept while its time is being picked.
    property string reminderDay
    readonly property string lastDate: "2100-01-01"

    function openAdd(): void {
        dialog.controller.prepareAddTask()
        dialog.open()
    }

    function openEdit(taskId: int): void {
        if (dialog.controller.prepareEditTask(taskId))
            dialog.open()
    }

    heading: dialog.controller.editing ? qsTrId("edit_task") : qsTrId("add_task")
    busy: dialog.controller.submitting
    errorText: dialog.controller.errorText
    actionText: dialog.controller.editing ? qsTrId("update_task") : qsTrId("add_task")
    onActionTriggered: dialog.controller.submitTask()
    onOpened: titleField.input.forceActiveFocus()

    Connections {
        target: dialog.controller
        function onCloseDialogRequested() { dialog.finish() }
    }

    FormField {
        id: titleField
        objectName: "taskTitle"
        validator: dialog.controller.validator
        fieldName: "title"
        placeholderText: qsTrId("task_title")
        enabled: !dialog.controller.submitting
        onSubmitted: dialog.trigger()
    }

    FormArea {
        objectName: "taskDescription"
        textController: dialog.controller.descriptionController
        placeholderText: qsTrId("task_description")
        enabled: !dialog.controller.submitting
    }

    DateField {
        objectName: "taskDue"
        placeholderText: qsTrId("due_date")
        value: dialog.controller.dueDateShown
        firstDate: DatePicking.today()
        lastDate: dialog.lastDate
        enabled: !dialog.controller.submitting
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
        enabled: !dialog.controller.submitting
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
