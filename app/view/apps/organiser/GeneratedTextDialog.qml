pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// The get-or-edit dialog of a kind of generated text: one required field per
// input (see RecordDialog). It closes itself once a text has come (the text
// dialog then shows it) or an edit is saved.
//   controller          the page's GeneratedListController
//   inputs              [{key, label}]
//   prefix              the fields' objectNames: prefix + the key ("outfitOccasion")
//   openNew(), openEdit(id)
RecordDialog {
    id: dialog

    required property GeneratedListController controller
    required property var inputs
    required property string prefix

    function openNew(): void {
        dialog.controller.prepareNew()
        dialog.open()
    }

    function openEdit(id: int): void {
        if (dialog.controller.prepareEdit(id))
            dialog.open()
    }

    form: dialog.controller.form
    onActionTriggered: dialog.controller.submit()
    onOpened: {
        const first = fields.itemAt(0) as FormField
        if (first !== null)
            first.input.forceActiveFocus()
    }

    Repeater {
        id: fields
        model: dialog.inputs
        delegate: FormField {
            id: field
            required property var modelData
            objectName: dialog.prefix + field.modelData.key.charAt(0).toUpperCase() + field.modelData.key.slice(1)
            validator: dialog.form.validator
            fieldName: field.modelData.key
            label: field.modelData.label
            onSubmitted: dialog.trigger()
        }
    }
}
