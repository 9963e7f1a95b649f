pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The projects page: the user's projects in a table with edit and delete
// buttons, and the create button that opens the project dialog.
MainLayout {
    id: screen
    objectName: "ProjectListScreen"

    readonly property ProjectController controller: ControllerRegistry.put("ProjectController", "")

    ColumnLayout {
        width: parent.width
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            spacing: 12

            MyText {
                Layout.fillWidth: true
                text: "Projects"
                type: "titleMedium"
                fontSize: 18
                fontWeight: 600
                softWrap: false
            }
            MyBreadcrumb {
                Layout.alignment: Qt.AlignVCenter
                items: [{ "name": qsTrId("apps") }, { "name": qsTrId("projects") }]
            }
        }

        // While the list loads or a project is deleted, a spinner stands in
        // for the whole card.
        BusyIndicator {
            objectName: "projectsSpinner"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.flexSpacing * 2
            visible: screen.controller.loading
            running: visible
        }

        MyCard {
            objectName: "projectsCard"
            Layout.fillWidth: true
            Layout.topMargin: Theme.flexSpacing
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            Layout.preferredHeight: implicitHeight
            visible: !screen.controller.loading
            paddingAll: 24

            ColumnLayout {
                id: content
                width: parent.width
                spacing: 20

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 16

                    MyText {
                        Layout.fillWidth: true
                        Layout.maximumWidth: screen.width * 0.65
                        text: qsTrId("project_h1")
                        fontWeight: 600
                    }
                    Item { Layout.fillWidth: true }
                    MyButton {
                        id: createButton
                        objectName: "createProjectButton"
                        form: "rounded"
                        borderRadiusAll: 8
                        backgroundColor: Theme.primaryColor
                        Layout.alignment: Qt.AlignTop
                        onClicked: projectDialog.openCreate()

                        RowLayout {
                            spacing: 8
                            MyIcon { code: 57664; size: 16; color: "white" }
                            MyText {
                                text: qsTrId("create_project")
                                fontWeight: 600
                                color: "white"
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

                ProjectTable {
                    objectName: "projectTable"
                    Layout.fillWidth: true
                    visible: screen.controller.projects.count > 0
                    model: screen.controller.projects
                    onEditRequested: projectId => projectDialog.openEdit(projectId)
                    onDeleteRequested: projectId => screen.controller.deleteProject(projectId)
                }
            }
        }
    }

    AddProjectScreen {
        id: projectDialog
        controller: screen.controller
    }
}
