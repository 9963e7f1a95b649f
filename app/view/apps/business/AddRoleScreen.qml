import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The dialog that creates or edits a role: its name, description and the
// permissions it grants. Its state lives in the page's controller (see
// RecordDialog), the chosen permissions among it.
//   controller       the page's RoleController
//   openCreate()     an empty form, no permission chosen
//   openEdit(roleId) the form filled from that role, its permissions chosen
RecordDialog {
    id: dialog
    objectName: "roleDialog"

    required property RoleController controller

    width: Math.max(250, Math.min(500, Overlay.overlay ? Overlay.overlay.width - 48 : 500))
    form: dialog.controller.form
    recordController: dialog.controller
    addHeading: qsTrId("add_role")
    editHeading: qsTrId("edit_role")
    addAction: qsTrId("add_role")
    editAction: qsTrId("update_role")
    // The save button stands before "Close".
    actionFirst: true
    firstField: nameField.input

    FormField {
        id: nameField
        objectName: "roleName"
        validator: dialog.form.validator
        fieldName: "name"
        placeholderText: qsTrId("name")
        onSubmitted: dialog.trigger()
    }

    FormArea {
        id: descriptionArea
        objectName: "roleDescription"
        validator: dialog.form.validator
        fieldName: "description"
        placeholderText: qsTrId("description")
        // Three lines, growing to five with the text.
        lines: Math.min(5, Math.max(3, descriptionArea.area.lineCount))
    }

    MyText {
        Layout.fillWidth: true
        Layout.topMargin: 4
        text: qsTrId("select_permissions")
        fontWeight: 600
    }

    BusyIndicator {
        objectName: "rolePermissionsSpinner"
        Layout.alignment: Qt.AlignHCenter
        visible: dialog.controller.permissionsLoading && dialog.controller.permissions.count === 0
        running: visible
    }
    // The catalogue that did not load: why, with Retry, never "none to choose from".
    PageFailure {
        objectName: "rolePermissionsFailure"
        Layout.fillWidth: true
        visible: !dialog.controller.permissionsLoading && dialog.controller.permissionsFailureText.length > 0
        text: dialog.controller.permissionsFailureText
        onRetried: dialog.controller.fetchPermissions()
    }
    MyText {
        objectName: "noPermissions"
        Layout.fillWidth: true
        visible: dialog.controller.permissions.count === 0 && !dialog.controller.permissionsLoading
                 && dialog.controller.permissionsFailureText.length === 0
        text: qsTrId("no_permissions_found")
        type: "bodySmall"
        muted: true
    }

    // One filter chip per permission of the catalogue, chosen or not.
    FilterChips {
        objectName: "rolePermissions"
        Layout.fillWidth: true
        visible: dialog.controller.permissions.count > 0
        model: dialog.controller.permissions
        selected: dialog.controller.selectedPermissionIds
        onToggled: value => dialog.controller.togglePermission(value)
    }
}
