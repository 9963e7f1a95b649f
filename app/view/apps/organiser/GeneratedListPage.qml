pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// The page of a kind of generated text (outfit suggestions, recipes): the
// stored ones in a table (the text cut short, the eye beside it opening it
// whole), the get button that opens the dialog, edit and delete on each row.
//   controller      the page's GeneratedListController
//   inputs          [{key, label}]: what the user names, in order (the
//                   table's first columns and the dialog's fields)
//   textTitle       the text column's heading
//   caption, getText, editTitle, emptyText, breadcrumbName
//   prefix          the start of the page's objectNames ("outfit": "outfitsCard",
//                   "getOutfitButton", "outfitTable", "noOutfits", "outfitDialog")
PageScaffold {
    id: page

    required property GeneratedListController controller
    required property var inputs
    required property string prefix
    property string textTitle
    property string caption
    property string getText
    property string editTitle
    property string emptyText
    property string breadcrumbName
    readonly property string _capitalised: page.prefix.charAt(0).toUpperCase() + page.prefix.slice(1)

    breadcrumb: [{ "name": qsTrId("apps") }, { "name": page.breadcrumbName }]
    list: page.controller
    fill: true
    refreshName: "refresh" + page._capitalised + "s"

    RecordTableCard {
        objectName: page.prefix + "sCard"
        heading: page.caption
        headingWeight: 700
        createText: page.getText
        createName: "get" + page._capitalised + "Button"
        model: page.controller.records
        tableName: page.prefix + "Table"
        emptyName: "no" + page._capitalised + "s"
        emptyText: page.emptyText
        columns: {
            const list = page.inputs.map(input => ({ "role": input.key, "title": input.label, "width": 160 }))
            // The text cut short, its eye beside it.
            list.push({ "role": "textShort", "title": page.textTitle, "delegate": textCell })
            list.push({ "role": "createdOn", "title": qsTrId("created_on"), "width": 120 })
            return list
        }
        editAction: "edit" + page._capitalised
        deleteAction: "delete" + page._capitalised
        onCreateRequested: textDialog.dialog().openCreate()
        onEditRequested: recordId => textDialog.dialog().openEdit(recordId)
        onDeleteRequested: recordId => page.controller.deleteRecord(recordId)
    }

    Component {
        id: textCell
        CutTextCell {
            role: "textShort"
            wholeRole: "text"
            title: page.textTitle
            eyeName: "view" + page._capitalised
        }
    }

    LazyObject {
        id: textDialog
        host: page
        component: Component {
            GeneratedTextDialog {
                objectName: page.prefix + "Dialog"
                controller: page.controller
                inputs: page.inputs
                prefix: page.prefix
                addHeading: page.getText
                editHeading: page.editTitle
                addAction: page.getText
            }
        }
        function dialog(): GeneratedTextDialog { return textDialog.get() as GeneratedTextDialog }
    }
}
