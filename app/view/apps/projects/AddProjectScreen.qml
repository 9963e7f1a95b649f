import QtQuick
import Norvia
import Norvia.Core

// The dialog that creates or edits a project. Its state lives in the page's
// controller: the form's texts, the messages under the fields and the error
// line. It closes itself once a save has succeeded and the list is reloaded.
//   controller          the page's ProjectController
//   openCreate()        an empty form for a new project
//   openEdit(projectId) the form filled from that project
RouteDialog {
    id: dialog
    objectName: "projectDialog"

    required property ProjectController controller

    function openCreate(): void {
        dialog.controller.prepareCreateProject()
        dialog.open()
    }

    function openEdit(projectId: string): void {
        if (dialog.controller.prepareEditProject(projectId))
            dialog.open()
    }

    heading: dialog.controller.editing ? qsTrId("edit_project") : qsTrId("add_project")
    busy: dialog.controller.submitting
    errorText: dialog.controller.errorText
    actionText: dialog.controller.editing ? qsTrId("update_project") : qsTrId("add_project")
    onActionTriggered: dialog.controller.submitProject()
    onOpened: nameField.input.forceActiveFocus()

    Connections {
        target: dialog.controller
        function onCloseDialogRequested() { dialog.finish() }
    }

    FormField {
        id: nameField
        objectName: "projectName"
        validator: dialog.controller.validator
        fieldName: "name"
        placeholderText: qsTrId("project_name")
        enabled: !dialog.controller.submitting
        onSubmitted: dialog.trigger()
    }

    FormArea {
        objectName: "projectDescription"
        textController: dialog.controller.descriptionController
        placeholderText: qsTrId("project_description")
        message: dialog.controller.descriptionError
        enabled: !dialog.controller.submitting
    }
}
