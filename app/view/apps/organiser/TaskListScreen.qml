pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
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
    loading: screen.controller.loading
    fill: true
    tools: [
        MyIcon {
            objectName: "refreshTasks"
            name: "refreshLine"
            set: "line"
            size: 22
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("refresh")
            Accessible.ignored: false
            Keys.onSpacePressed: screen.controller.fetchData()
            Keys.onReturnPressed: screen.controller.fetchData()
            FocusRing {}
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                cursorShape: Qt.PointingHandCursor
                onClicked: screen.controller.fetchData()
            }
        }
    ]

    MyCard {
        objectName: "tasksCard"
        anchors.fill: parent
        anchors.leftMargin: Theme.flexSpacing
        anchors.rightMargin: Theme.flexSpacing
        paddingAll: 24

        ColumnLayout {
            width: parent.width
            height: parent.height
            spacing: 16

            GridLayout {
                Layout.fillWidth: true
                columns: screen.width >= 576 ? 2 : 1
                columnSpacing: 16
                rowSpacing: 12

                MyText {
                    Layout.fillWidth: true
                    text: qsTrId("task_h1")
                    fontWeight: 600
                }
                MyButton {
                    objectName: "addTaskButton"
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.primaryColor
                    Layout.alignment: Qt.AlignTop
                    onClicked: taskDialog.openAdd()

                    RowLayout {
                        spacing: 8
                        MyIcon { name: "plus"; size: 16; color: Theme.contentTheme.primaryForeground }
                        MyText {
                            text: qsTrId("add_task")
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            softWrap: false
                        }
                    }
                }
            }

            MyText {
                objectName: "noTasks"
                Layout.fillWidth: true
                Layout.topMargin: 12
                visible: screen.controller.tasks.count === 0
                text: qsTrId("no_tasks")
                textAlign: "center"
                muted: true
            }

            DataTable {
                objectName: "taskTable"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 180
                visible: screen.controller.tasks.count > 0
                model: screen.controller.tasks
                // Narrow enough for the whole row beside the full menu from
                // about 1380 px on; narrower windows scroll the table.
                minimumFill: 100
                columns: [
                    { "role": "title", "title": qsTrId("title"), "width": 160 },
                    { "role": "descriptionText", "title": qsTrId("description") },
                    { "role": "dueText", "title": qsTrId("due_date"), "width": 160 },
                    { "role": "reminderText", "title": qsTrId("reminder_at"), "width": 160 },
                    { "role": "statusText", "title": qsTrId("status"), "width": 140, "delegate": statusCell }
                ]
                actions: [
                    { "name": "editTask", "label": qsTrId("edit_task"), "glyph": "squarePen", "color": Theme.contentTheme.success },
                    { "name": "deleteTask", "label": qsTrId("delete_task"), "glyph": "trash2", "color": Theme.contentTheme.danger }
                ]
                onActionTriggered: (name, row, recordId) => {
                    if (name === "editTask")
                        taskDialog.openEdit(recordId)
                    else
                        screen.controller.deleteTask(recordId)
                }
            }
        }
    }

    // The state: a check box showing it, which switches it, and its word.
    Component {
        id: statusCell
        RowLayout {
            id: status
            required property var rowData
            required property int rowIndex
            spacing: 4

            CheckBox {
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

    AddTaskScreen {
        id: taskDialog
        controller: screen.controller
    }
}
