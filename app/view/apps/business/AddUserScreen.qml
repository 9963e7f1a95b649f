import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The dialog that adds a user to the business or edits one: name, e-mail,
// password and role. Its state lives in the page's controller: the form's
// texts, the chosen role, the messages and the error line. It closes itself
// once a save has succeeded and the list is reloaded.
//   controller       the page's UserController
//   openCreate()     an empty form, no role chosen
//   openEdit(userId) the form filled from that user, their role chosen
RouteDialog {
    id: dialog
    objectName: "userDialog"

    required property UserController controller

    function openCreate(): void {
        dialog.controller.prepareCreateUser()
        dialog.open()
    }

    function openEdit(userId: int): void {
        if (dialog.controller.prepareEditUser(userId))
            dialog.open()
    }

    heading: dialog.controller.editing ? qsTrId("edit_user") : qsTrId("add_user")
    busy: dialog.controller.submitting
    errorText: dialog.controller.errorText
    actionText: dialog.controller.editing ? qsTrId("update_user") : qsTrId("add_user")
    onActionTriggered: dialog.controller.submitUser()
    onOpened: nameField.input.forceActiveFocus()

    Connections {
        target: dialog.controller
        function onCloseDialogRequested() { dialog.finish() }
    }

    FormField {
        id: nameField
        objectName: "userName"
        validator: dialog.controller.validator
        fieldName: "name"
        placeholderText: qsTrId("name")
        enabled: !dialog.controller.submitting
        onSubmitted: dialog.trigger()
    }

    FormField {
        objectName: "userEmail"
        validator: dialog.controller.validator
        fieldName: "email"
        placeholderText: qsTrId("email")
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        enabled: !dialog.controller.submitting
        onSubmitted: dialog.trigger()
    }

    FormField {
        objectName: "userPassword"
        validator: dialog.controller.validator
        fieldName: "password"
        placeholderText: qsTrId("password")
        password: true
        enabled: !dialog.controller.submitting
        onSubmitted: dialog.trigger()
    }

    SearchableDropDown {
        objectName: "userRole"
        Layout.fillWidth: true
        validator: dialog.controller.validator
        fieldName: "role"
        searchable: false
        choices: dialog.controller.roleChoices
        value: dialog.controller.selectedRoleId
        placeholderText: qsTrId("select_role")
        enabled: !dialog.controller.submitting
        onActivated: value => dialog.controller.updateRole(value)
    }
}
