pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The business's roles: a table with edit and delete buttons, and the create
// button that opens the role dialog.
PageScaffold {
    id: screen
    objectName: "RoleListScreen"

    readonly property RoleController controller: ControllerRegistry.put("RoleController", "") as RoleController

    title: qsTrId("roles")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("role_list") }]
    list: screen.controller
    fill: true

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.flexSpacing

        // The catalogue of permissions did not load: the role dialog has none
        // to offer until it does. Why, with Retry, above the roles.
        PageFailure {
            objectName: "permissionsFailure"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            visible: !screen.controller.permissionsLoading && screen.controller.permissionsFailureText.length > 0
            text: screen.controller.permissionsFailureText
            onRetried: screen.controller.fetchPermissions()
        }

        // The card fills what is left.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RecordTableCard {
                objectName: "rolesCard"
                heading: qsTrId("roles")
                createText: qsTrId("create_role")
                createName: "createRoleButton"
                model: screen.controller.roles
                tableName: "roleTable"
                emptyName: "noRoles"
                emptyText: qsTrId("no_roles_found")
                columns: [
                    { "role": "name", "title": qsTrId("name"), "width": 200 },
                    { "role": "description", "title": qsTrId("description") },
                    { "role": "createdAtText", "title": qsTrId("created_at_heading"), "width": 170 }
                ]
                editAction: "editRole"
                deleteAction: "deleteRole"
                editLabel: qsTrId("edit_role")
                deleteLabel: qsTrId("delete_role")
                onCreateRequested: roleDialog.dialog().openCreate()
                onEditRequested: recordId => roleDialog.dialog().openEdit(recordId)
                onDeleteRequested: recordId => screen.controller.deleteRecord(recordId)
            }
        }
    }

    LazyObject {
        id: roleDialog
        host: screen
        component: Component { AddRoleScreen { controller: screen.controller } }
        function dialog(): AddRoleScreen { return roleDialog.get() as AddRoleScreen }
    }
}
