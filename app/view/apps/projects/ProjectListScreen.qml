pragma ComponentBehavior: Bound
import QtQuick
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

    RecordTableCard {
        objectName: "projectsCard"
        heading: qsTrId("project_h1")
        createText: qsTrId("create_project")
        createName: "createProjectButton"
        model: screen.controller.projects
        tableName: "projectTable"
        emptyName: "noProjects"
        emptyText: qsTrId("no_projects")
        columns: [
            { "role": "name", "title": qsTrId("name"), "width": 220 },
            { "role": "description", "title": qsTrId("description") },
            { "role": "createdAtText", "title": qsTrId("created_at"), "width": 170 }
        ]
        editAction: "editProject"
        deleteAction: "deleteProject"
        editLabel: qsTrId("edit_project")
        deleteLabel: qsTrId("delete_project")
        onCreateRequested: projectDialog.dialog().openCreate()
        onEditRequested: recordId => projectDialog.dialog().openEdit(recordId)
        onDeleteRequested: recordId => screen.controller.deleteRecord(recordId)
    }

    LazyObject {
        id: projectDialog
        host: screen
        component: Component { AddProjectScreen { controller: screen.controller } }
        function dialog(): AddProjectScreen { return projectDialog.get() as AddProjectScreen }
    }
}
