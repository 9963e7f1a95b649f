pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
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

    MyCard {
        objectName: "usersCard"
        anchors.fill: parent
        anchors.leftMargin: Theme.flexSpacing
        anchors.rightMargin: Theme.flexSpacing
        paddingAll: 24

        ColumnLayout {
            width: parent.width
            height: parent.height
            spacing: 20

            RowLayout {
                Layout.fillWidth: true
                spacing: 16

                MyText {
                    Layout.fillWidth: true
                    text: qsTrId("users")
                    fontWeight: 600
                    maxLines: 1
                    softWrap: false
                    overflow: "ellipsis"
                }
                MyButton {
                    objectName: "createUserButton"
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.primaryColor
                    onClicked: userDialog.openCreate()

                    RowLayout {
                        spacing: 8
                        MyIcon { name: "plus"; size: 16; color: Theme.contentTheme.primaryForeground }
                        MyText {
                            text: qsTrId("create_user")
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            softWrap: false
                        }
                    }
                }
            }

            MyText {
                objectName: "noUsers"
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                visible: screen.controller.users.count === 0
                text: qsTrId("no_users_found")
                textAlign: "center"
                muted: true
            }

            DataTable {
                objectName: "userTable"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 180
                visible: screen.controller.users.count > 0
                model: screen.controller.users
                columns: [
                    { "role": "name", "title": qsTrId("name"), "width": 180 },
                    { "role": "email", "title": qsTrId("email") },
                    { "role": "roleName", "title": qsTrId("role_name"), "width": 150 },
                    { "role": "dateJoinedText", "title": qsTrId("created_at"), "width": 170 }
                ]
                actions: [
                    { "name": "editUser", "label": qsTrId("edit_user"), "glyph": "squarePen", "color": Theme.contentTheme.success },
                    { "name": "removeUser", "label": qsTrId("remove_user"), "glyph": "trash2", "color": Theme.contentTheme.danger }
                ]
                onActionTriggered: (name, row, recordId) => {
                    if (name === "editUser")
                        userDialog.openEdit(recordId)
                    else
                        screen.controller.removeUserFromBusiness(recordId)
                }
            }
        }
    }

    AddUserScreen {
        id: userDialog
        controller: screen.controller
    }
}
