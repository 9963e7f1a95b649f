import QtQuick
import Norvia
import Norvia.Core

// The dialog that creates or edits an image category: its project and its
// name. Its state lives in the page's controller (see RecordDialog), the
// project choices among it.
//   controller            the page's ImageCategoryController
//   openCreate()          an empty form for a new category
//   openEdit(categoryId)  the form filled from that category
RecordDialog {
    id: dialog
    objectName: "categoryDialog"

    required property ImageCategoryController controller

    form: dialog.controller.form
    recordController: dialog.controller
    addHeading: qsTrId("add_category")
    editHeading: qsTrId("edit_category")
    addAction: qsTrId("add_category")
    editAction: qsTrId("update_category")

    SearchableDropDown {
        objectName: "categoryProject"
        label: qsTrId("project")
        placeholderText: qsTrId("select_project")
        searchPlaceholderText: qsTrId("search_project") + "..."
        choices: dialog.controller.projectChoices
        value: dialog.controller.selectedProject
        validator: dialog.form.validator
        fieldName: "project"
        onActivated: value => dialog.controller.setSelectedProject(value)
    }

    FormField {
        objectName: "categoryName"
        validator: dialog.form.validator
        fieldName: "name"
        placeholderText: qsTrId("category_name")
        onSubmitted: dialog.trigger()
    }
}
