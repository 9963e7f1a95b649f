import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The dialog that creates or edits a role: its name, description and the
// permissions it grants. Its state lives in the page's controller: the form's
// texts, the chosen permissions, the messages and the error line. It closes
// itself once a save has succeeded and the list is reloaded.
//   controller       the page's RoleController
//   openCreate()     an empty form, no permission chosen
//   openEdit(roleId) the form filled from that role, its permissions chosen
RouteDialog {
    id: dialog
    objectName: "roleDialog"

    required property RoleController controller
    // The gateway's word on the description, shown under it.
    readonly property string descriptionField: "description"
    readonly property string descriptionError:
        dialog.controller.validator.fieldErrors[dialog.descriptionField] ?? ""

    function openCreate(): void {
        dialog.controller.prepareCreateRole()
        permissionList.rewind()
        dialog.open()
    }

    function openEdit(roleId: int): void {
        if (!dialog.controller.prepareEditRole(roleId))
            return
        permissionList.rewind()
        dialog.open()
    }

    width: Math.max(250, Math.min(500, Overlay.overlay ? Overlay.overlay.width - 48 : 500))
    heading: dialog.controller.editing ? qsTrId("edit_role") : qsTrId("add_role")
    busy: dialog.controller.submitting
    errorText: dialog.controller.errorText
    actionText: dialog.controller.editing ? qsTrId("update_role") : qsTrId("add_role")
    onActionTriggered: dialog.controller.submitRole()
    onOpened: nameField.input.forceActiveFocus()

    Connections {
        target: dialog.controller
        function onCloseDialogRequested() { dialog.finish() }
    }

    FormField {
        id: nameField
        objectName: "roleName"
        validator: dialog.controller.validator
        fieldName: "name"
        placeholderText: qsTrId("name")
        enabled: !dialog.controller.submitting
        onSubmitted: dialog.trigger()
    }

    FormArea {
        objectName: "roleDescription"
        textController: dialog.controller.descriptionController
        placeholderText: qsTrId("description")
        lines: 3
        message: dialog.descriptionError
        enabled: !dialog.controller.submitting
        Component.onCompleted: dialog.controller.validator.mountField(dialog.descriptionField)
        Component.onDestruction: dialog.controller.validator.unmountField(dialog.descriptionField)
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 4
        spacing: 12

        MyText {
            Layout.fillWidth: true
            text: qsTrId("select_permissions")
            fontWeight: 600
        }
        // The count says what is chosen beyond the rows in view.
        MyText {
            objectName: "rolePermissionCount"
            visible: dialog.controller.permissions.count > 0
            text: qsTrId("selected_count").arg(dialog.controller.selectedPermissionIds.length)
            type: "bodySmall"
            muted: true
            softWrap: false
        }
    }

    MyText {
        objectName: "noPermissions"
        Layout.fillWidth: true
        visible: dialog.controller.permissions.count === 0
        text: qsTrId("no_permissions_found")
        type: "bodySmall"
        muted: true
    }

    MultiSelectList {
        id: permissionList
        objectName: "rolePermissions"
        Layout.fillWidth: true
        visible: dialog.controller.permissions.count > 0
        enabled: !dialog.controller.submitting
        model: dialog.controller.permissions
        selected: dialog.controller.selectedPermissionIds
        visibleRows: 6
        onToggled: value => dialog.controller.togglePermission(value)
    }
}
