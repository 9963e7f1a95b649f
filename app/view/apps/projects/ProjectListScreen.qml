pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The projects page: the user's projects in a table with edit and delete
// buttons, and the create button that opens the project dialog.
PageScaffold {
    id: screen
    objectName: "ProjectListScreen"

    readonly property ProjectController controller: ControllerRegistry.put("ProjectController", "") as ProjectController

    title: qsTrId("projects")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("projects") }]
    list: screen.controller
    fill: true

    MyCard {
        objectName: "projectsCard"
        anchors.fill: parent
        anchors.leftMargin: Theme.flexSpacing
        anchors.rightMargin: Theme.flexSpacing
        paddingAll: 24

        ColumnLayout {
            width: parent.width
            height: parent.height
            spacing: 20

            // The introduction and the create button share a row while there
            // is room, and stack on narrow windows.
            GridLayout {
                Layout.fillWidth: true
                columns: screen.width >= 576 ? 2 : 1
                columnSpacing: 16
                rowSpacing: 12

                MyText {
                    Layout.fillWidth: true
                    text: qsTrId("project_h1")
                    fontWeight: 600
                }
                MyButton {
                    objectName: "createProjectButton"
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.primaryColor
                    Layout.alignment: Qt.AlignTop
                    onClicked: projectDialog.openCreate()

                    RowLayout {
                        spacing: 8
                        MyIcon { name: "plus"; size: 16; color: Theme.contentTheme.primaryForeground }
                        MyText {
                            text: qsTrId("create_project")
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            softWrap: false
                        }
                    }
                }
            }

            MyText {
                objectName: "noProjects"
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                visible: screen.controller.projects.count === 0
                text: qsTrId("no_projects")
                textAlign: "center"
                muted: true
            }

            DataTable {
                objectName: "projectTable"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 180
                visible: screen.controller.projects.count > 0
                model: screen.controller.projects
                columns: [
                    { "role": "name", "title": qsTrId("name"), "width": 220 },
                    { "role": "description", "title": qsTrId("description") },
                    { "role": "createdAtText", "title": qsTrId("created_at"), "width": 170 }
                ]
                actions: [
                    { "name": "editProject", "label": qsTrId("edit_project"), "glyph": "squarePen", "color": Theme.contentTheme.success },
                    { "name": "deleteProject", "label": qsTrId("delete_project"), "glyph": "trash2", "color": Theme.contentTheme.danger }
                ]
                onActionTriggered: (name, row, recordId) => {
                    if (name === "editProject")
                        projectDialog.openEdit(recordId)
                    else
                        screen.controller.deleteProject(recordId)
                }
            }
        }
    }

    AddProjectScreen {
        id: projectDialog
        controller: screen.controller
    }
}
