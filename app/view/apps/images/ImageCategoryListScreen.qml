pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// The image categories page: the user's categories in a table with edit and
// delete buttons, the create button that opens the category dialog, and the
// refresh button that loads the projects and the categories again.
PageScaffold {
    id: screen
    objectName: "ImageCategoryListScreen"

    readonly property ImageCategoryController controller: ControllerRegistry.put("ImageCategoryController", "") as ImageCategoryController

    title: qsTrId("image_categories")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("image_categories") }]
    list: screen.controller
    fill: true
    refreshName: "refreshCategories"

    // The dialog's project choices.
    Component.onCompleted: screen.controller.fetchProjects()

    RecordTableCard {
        objectName: "categoriesCard"
        heading: qsTrId("image_categories_h1")
        createText: qsTrId("create_category")
        createName: "createCategoryButton"
        model: screen.controller.categories
        tableName: "categoryTable"
        emptyName: "noCategories"
        emptyText: qsTrId("no_categories")
        columns: [
            { "role": "name", "title": qsTrId("name"), "width": 220 },
            { "role": "projectText", "title": qsTrId("project") },
            { "role": "createdAtText", "title": qsTrId("created_at"), "width": 190 }
        ]
        editAction: "editCategory"
        deleteAction: "deleteCategory"
        editLabel: qsTrId("edit_category")
        deleteLabel: qsTrId("delete_category")
        onCreateRequested: categoryDialog.dialog().openCreate()
        onEditRequested: recordId => categoryDialog.dialog().openEdit(recordId)
        onDeleteRequested: recordId => screen.controller.deleteRecord(recordId)
    }

    LazyObject {
        id: categoryDialog
        host: screen
        component: Component { AddImageCategoryScreen { controller: screen.controller } }
        function dialog(): AddImageCategoryScreen { return categoryDialog.get() as AddImageCategoryScreen }
    }
}
