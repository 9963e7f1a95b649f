pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// "Create New Task": the project, title, priority, description, assignee and
// date of a new task, in filled fields under labels that stay above them.
// "Add Task" puts it at the end of "To Do"; the choices stay for the next
// task, the texts and the date go.
RouteDialog {
    id: dialog

    property AddKanbanTaskController controller

    heading: qsTrId("create_new_task")
    actionText: qsTrId("add_kanban_task")
    closeText: qsTrId("cancel")
    onAboutToShow: dialog.controller.dialogOpened()
    onActionTriggered: dialog.controller.onTapAddTask()

    MyDivider {
        Layout.fillWidth: true
    }
    SearchableDropDown {
        objectName: "taskProject"
        filled: true
        Layout.fillWidth: true
        label: qsTrId("projects")
        searchable: false
        placeholderText: qsTrId("select_project")
        choices: dialog.controller.projectChoices
        value: dialog.controller.selectedProject
        onActivated: value => dialog.controller.onSelectProjectTitle(value)
    }
    // The title's box and the priority's stand on one line: the title's
    // message grows its field downwards, and the priority keeps to the top.
    RowLayout {
        Layout.fillWidth: true
        spacing: 20
        FormField {
            objectName: "taskTitle"
            filled: true
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            validator: dialog.controller.validator
            fieldName: "title"
            label: qsTrId("title")
            placeholderText: qsTrId("select_title")
            message: dialog.controller.titleMessage
            onSubmitted: dialog.trigger()
        }
        SearchableDropDown {
            objectName: "taskPriority"
            filled: true
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: qsTrId("priority")
            searchable: false
            placeholderText: qsTrId("select_priority")
            choices: dialog.controller.priorityChoices
            value: dialog.controller.selectedPriority
            onActivated: value => dialog.controller.onSelectPriority(value)
        }
    }
    MyText {
        Layout.fillWidth: true
        text: qsTrId("description")
        type: "labelLarge"
        fontWeight: 600
    }
    FormArea {
        objectName: "taskDescription"
        filled: true
        Layout.fillWidth: true
        textController: dialog.controller.descriptionController
        lines: 3
        placeholderText: qsTrId("description")
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 20
        SearchableDropDown {
            objectName: "taskAssign"
            filled: true
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: qsTrId("assign")
            searchable: false
            placeholderText: qsTrId("select_assign")
            choices: dialog.controller.assignChoices
            value: dialog.controller.selectedAssign
            onActivated: value => dialog.controller.onSelectAssign(value)
        }
        DateField {
            objectName: "taskDate"
            filled: true
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: qsTrId("select_date_label")
            value: dialog.controller.selectedDateText
            initialDate: dialog.controller.selectedDateIso
            firstDate: "2015-08-01"
            lastDate: "2101-01-01"
            onActivated: date => dialog.controller.pickDate(date)
        }
    }
}
