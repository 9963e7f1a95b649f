import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The dialog that adds a user to the business or edits one: name, e-mail,
// password and role. Its state lives in the page's controller (see
// RecordDialog), the chosen role among it.
//   controller       the page's UserController
//   openCreate()     an empty form, the role chosen last still chosen
//   openEdit(userId) the form filled from that user, their role chosen
RecordDialog {
    id: dialog
    objectName: "userDialog"

    required property UserController controller

    form: dialog.controller.form
    recordController: dialog.controller
    addHeading: qsTrId("add_user")
    editHeading: qsTrId("edit_user")
    addAction: qsTrId("add_user")
    editAction: qsTrId("update_user")
    // The save button stands before "Close".
    actionFirst: true
    firstField: nameField.input

    FormField {
        id: nameField
        objectName: "userName"
        validator: dialog.form.validator
        fieldName: "name"
        placeholderText: qsTrId("name")
        onSubmitted: dialog.trigger()
    }

    FormField {
        objectName: "userEmail"
        validator: dialog.form.validator
        fieldName: "email"
        placeholderText: qsTrId("email")
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        onSubmitted: dialog.trigger()
    }

    FormField {
        objectName: "userPassword"
        validator: dialog.form.validator
        fieldName: "password"
        placeholderText: qsTrId("password")
        password: true
        onSubmitted: dialog.trigger()
    }

    SearchableDropDown {
        objectName: "userRole"
        Layout.fillWidth: true
        validator: dialog.form.validator
        fieldName: "role"
        searchable: false
        choices: dialog.controller.roleChoices
        value: dialog.controller.selectedRoleId
        placeholderText: qsTrId("select_role")
        onActivated: value => dialog.controller.updateRole(value)
    }
}
