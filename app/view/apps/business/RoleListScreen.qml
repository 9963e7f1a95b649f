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

    MyCard {
        objectName: "rolesCard"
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
                    text: qsTrId("roles")
                    fontWeight: 600
                    maxLines: 1
                    softWrap: false
                    overflow: "ellipsis"
                }
                MyButton {
                    objectName: "createRoleButton"
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.primaryColor
                    onClicked: roleDialog.openCreate()

                    RowLayout {
                        spacing: 8
                        MyIcon { name: "plus"; size: 16; color: Theme.contentTheme.primaryForeground }
                        MyText {
                            text: qsTrId("create_role")
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            softWrap: false
                        }
                    }
                }
            }

            MyText {
                objectName: "noRoles"
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                visible: screen.controller.roles.count === 0
                text: qsTrId("no_roles_found")
                textAlign: "center"
                muted: true
            }

            DataTable {
                objectName: "roleTable"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 180
                visible: screen.controller.roles.count > 0
                model: screen.controller.roles
                columns: [
                    { "role": "name", "title": qsTrId("name"), "width": 200 },
                    { "role": "description", "title": qsTrId("description") },
                    { "role": "createdAtText", "title": qsTrId("created_at"), "width": 170 }
                ]
                actions: [
                    { "name": "editRole", "label": qsTrId("edit_role"), "glyph": "squarePen", "color": Theme.contentTheme.success },
                    { "name": "deleteRole", "label": qsTrId("delete_role"), "glyph": "trash2", "color": Theme.contentTheme.danger }
                ]
                onActionTriggered: (name, row, recordId) => {
                    if (name === "editRole")
                        roleDialog.openEdit(recordId)
                    else
                        screen.controller.deleteRole(recordId)
                }
            }
        }
    }

    AddRoleScreen {
        id: roleDialog
        controller: screen.controller
    }
}
