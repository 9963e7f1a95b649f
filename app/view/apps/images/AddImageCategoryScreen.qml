import QtQuick
import Norvia
import Norvia.Core

// The dialog that creates or edits an image category: its project and its
// name. Its state lives in the page's controller: the choices, the form's
// text, the messages under the fields and the error line. It closes itself
// once a save has succeeded and the list is reloaded.
//   controller            the page's ImageCategoryController
//   openCreate()          an empty form for a new category
//   openEdit(categoryId)  the form filled from that category
RouteDialog {
    id: dialog
    objectName: "categoryDialog"

    required property ImageCategoryController controller

    function openCreate(): void {
        dialog.controller.prepareCreate()
        dialog.open()
    }

    function openEdit(categoryId: string): void {
        if (dialog.controller.prepareEdit(categoryId))
            dialog.open()
    }

    heading: dialog.controller.editing ? qsTrId("edit_category") : qsTrId("add_category")
    busy: dialog.controller.submitting
    errorText: dialog.controller.errorText
    actionText: dialog.controller.editing ? qsTrId("update_category") : qsTrId("add_category")
    onActionTriggered: dialog.controller.submitCategory()
    onOpened: nameField.input.forceActiveFocus()

    Connections {
        target: dialog.controller
        function onCloseDialogRequested() { dialog.finish() }
    }

    SearchableDropDown {
        objectName: "categoryProject"
        label: qsTrId("project")
        placeholderText: qsTrId("select_project")
        searchPlaceholderText: qsTrId("search_project") + "..."
        choices: dialog.controller.projectChoices
        value: dialog.controller.selectedProject
        validator: dialog.controller.validator
        fieldName: "project"
        enabled: !dialog.controller.submitting
        onActivated: value => dialog.controller.setSelectedProject(value)
    }

    FormField {
        id: nameField
        objectName: "categoryName"
        validator: dialog.controller.validator
        fieldName: "name"
        placeholderText: qsTrId("category_name")
        enabled: !dialog.controller.submitting
        onSubmitted: dialog.trigger()
    }
}
