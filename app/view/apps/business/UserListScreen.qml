pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// The business's users: a table with edit and remove buttons, and the create
// button that opens the user dialog. The roles the dialog offers load each
// time the page opens.
PageScaffold {
    id: screen
    objectName: "UserListScreen"

    readonly property UserController controller: ControllerRegistry.put("UserController", "") as UserController

    title: qsTrId("users")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("user_list") }]
    list: screen.controller
    fill: true

    Component.onCompleted: screen.controller.fetchRoles()

    RecordTableCard {
        objectName: "usersCard"
        heading: qsTrId("users")
        createText: qsTrId("create_user")
        createName: "createUserButton"
        model: screen.controller.users
        tableName: "userTable"
        emptyName: "noUsers"
        emptyText: qsTrId("no_users_found")
        columns: [
            { "role": "name", "title": qsTrId("name"), "width": 180 },
            { "role": "email", "title": qsTrId("email") },
            { "role": "roleName", "title": qsTrId("role_name"), "width": 150 },
            { "role": "dateJoinedText", "title": qsTrId("created_at_heading"), "width": 170 }
        ]
        editAction: "editUser"
        deleteAction: "removeUser"
        editLabel: qsTrId("edit_user")
        deleteLabel: qsTrId("remove_user")
        onCreateRequested: userDialog.dialog().openCreate()
        onEditRequested: recordId => userDialog.dialog().openEdit(recordId)
        onDeleteRequested: recordId => screen.controller.deleteRecord(recordId)
    }

    LazyObject {
        id: userDialog
        host: screen
        component: Component { AddUserScreen { controller: screen.controller } }
        function dialog(): AddUserScreen { return userDialog.get() as AddUserScreen }
    }
}
