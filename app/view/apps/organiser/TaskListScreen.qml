pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The to-do page: the user's tasks with their due dates, reminders and state,
// a tick to mark one done (or not), edit and delete buttons, and the add
// button that opens the task dialog.
PageScaffold {
    id: screen
    objectName: "TaskListScreen"

    readonly property TaskController controller: ControllerRegistry.put("TaskController", "") as TaskController

    title: qsTrId("tasks")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("tasks") }]
    list: screen.controller
    fill: true
    refreshName: "refreshTasks"

    RecordTableCard {
        objectName: "tasksCard"
        heading: qsTrId("task_h1")
        createText: qsTrId("add_task")
        createName: "addTaskButton"
        model: screen.controller.tasks
        tableName: "taskTable"
        emptyName: "noTasks"
        emptyText: qsTrId("no_tasks")
        // The whole row, its actions too, in sight beside the full menu from
        // 1280 px on (the table is 934 wide there); narrower windows scroll it.
        minimumFill: 100
        columnSpacing: 20
        columns: [
            { "role": "title", "title": qsTrId("title"), "width": 150 },
            { "role": "descriptionText", "title": qsTrId("description") },
            { "role": "dueText", "title": qsTrId("due_date"), "width": 130 },
            { "role": "reminderText", "title": qsTrId("reminder_at"), "width": 130 },
            { "role": "statusText", "title": qsTrId("status"), "width": 140, "delegate": statusCell }
        ]
        editAction: "editTask"
        deleteAction: "deleteTask"
        editLabel: qsTrId("edit_task")
        deleteLabel: qsTrId("delete_task")
        onCreateRequested: taskDialog.dialog().openCreate()
        onEditRequested: recordId => taskDialog.dialog().openEdit(recordId)
        onDeleteRequested: recordId => screen.controller.deleteRecord(recordId)
    }

    // The state: a check box showing it, which switches it, and its word.
    Component {
        id: statusCell
        RowLayout {
            id: status
            required property var rowData
            required property int rowIndex
            spacing: 4

            MyCheckBox {
                id: done
                objectName: "taskDone:" + status.rowData.recordId
                checked: status.rowData.isCompleted
                Accessible.name: qsTrId("mark_task_done") + " " + status.rowData.title
                onToggled: {
                    screen.controller.toggleTask(status.rowData.recordId, done.checked)
                    // The box shows the task's state: it follows the change
                    // once the gateway has taken it.
                    done.checked = Qt.binding(() => status.rowData.isCompleted)
                }
            }
            MyText {
                objectName: "taskStatus:" + status.rowData.recordId
                Layout.fillWidth: true
                text: status.rowData.statusText
                maxLines: 2
                overflow: "ellipsis"
            }
        }
    }

    // The add and edit dialog (two date fields and the time wheels) is built
    // the first time it opens, not with the page.
    LazyObject {
        id: taskDialog
        host: screen
        component: Component { AddTaskScreen { controller: screen.controller } }
        function dialog(): AddTaskScreen { return taskDialog.get() as AddTaskScreen }
    }
}
