import QtQuick
import Norvia
import Norvia.Core

// The dialog that creates or edits a project; its state lives in the page's
// controller (see RecordDialog).
//   controller          the page's ProjectController
//   openCreate()        an empty form for a new project
//   openEdit(projectId) the form filled from that project
RecordDialog {
    id: dialog
    objectName: "projectDialog"

    required property ProjectController controller

    form: dialog.controller.form
    recordController: dialog.controller
    addHeading: qsTrId("add_project")
    editHeading: qsTrId("edit_project")
    addAction: qsTrId("add_project")
    editAction: qsTrId("update_project")
    firstField: nameField.input

    FormField {
        id: nameField
        objectName: "projectName"
        validator: dialog.form.validator
        fieldName: "name"
        placeholderText: qsTrId("project_name")
        onSubmitted: dialog.trigger()
    }

    FormArea {
        objectName: "projectDescription"
        validator: dialog.form.validator
        fieldName: "description"
        placeholderText: qsTrId("project_description")
    }
}
