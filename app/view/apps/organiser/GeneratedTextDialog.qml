pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The get-or-edit dialog of a kind of generated text: one required field per
// input (see RecordDialog). It closes itself once a text has come (the text
// dialog then shows it) or an edit is saved.
//   controller          the page's GeneratedListController
//   inputs              [{key, label}]
//   prefix              the fields' objectNames: prefix + the key ("outfitOccasion")
//   openCreate(), openEdit(id)
RecordDialog {
    id: dialog

    required property GeneratedListController controller
    required property var inputs
    required property string prefix

    form: dialog.controller.form
    recordController: dialog.controller
    // Its first field (they are built with the dialog's inputs).
    initialFocus: fields.count > 0 ? (fields.itemAt(0) as FormField)?.input ?? null : null

    // The fields stand in a column, not in the dialog's layout: a change of
    // language rebuilds them, the dialog closed too, where no layout is
    // polished, and a layout of Qt 6.4 would go on listing the destroyed
    // fields (see RetrainTaskBlock).
    Column {
        id: fieldColumn
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            id: fields
            model: dialog.inputs
            delegate: FormField {
                id: field
                required property var modelData
                width: fieldColumn.width
                objectName: dialog.prefix + field.modelData.key.charAt(0).toUpperCase() + field.modelData.key.slice(1)
                validator: dialog.form.validator
                fieldName: field.modelData.key
                label: field.modelData.label
                onSubmitted: dialog.trigger()
            }
        }
    }
}
