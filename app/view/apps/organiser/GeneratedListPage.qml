pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The page of a kind of generated text (outfit suggestions, recipes): the
// stored ones in a table (the text cut short, its eye opening it whole), the
// get button that opens the dialog, edit and delete on each row.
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
    loading: page.controller.loading
    fill: true
    tools: [
        MyIcon {
            objectName: "refresh" + page._capitalised + "s"
            name: "refreshLine"
            set: "line"
            size: 22
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("refresh")
            Accessible.ignored: false
            Keys.onSpacePressed: page.controller.fetchRecords()
            Keys.onReturnPressed: page.controller.fetchRecords()
            FocusRing {}
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                cursorShape: Qt.PointingHandCursor
                onClicked: page.controller.fetchRecords()
            }
        }
    ]

    MyCard {
        objectName: page.prefix + "sCard"
        anchors.fill: parent
        anchors.leftMargin: Theme.flexSpacing
        anchors.rightMargin: Theme.flexSpacing
        paddingAll: 24

        ColumnLayout {
            width: parent.width
            height: parent.height
            spacing: 16

            GridLayout {
                Layout.fillWidth: true
                columns: page.width >= 576 ? 2 : 1
                columnSpacing: 16
                rowSpacing: 12

                MyText {
                    Layout.fillWidth: true
                    text: page.caption
                    fontWeight: 700
                }
                MyButton {
                    objectName: "get" + page._capitalised + "Button"
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.primaryColor
                    Layout.alignment: Qt.AlignTop
                    onClicked: dialog.openNew()

                    RowLayout {
                        spacing: 8
                        MyIcon { name: "plus"; size: 16; color: Theme.contentTheme.primaryForeground }
                        MyText {
                            text: page.getText
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            softWrap: false
                        }
                    }
                }
            }

            MyText {
                objectName: "no" + page._capitalised + "s"
                Layout.fillWidth: true
                Layout.topMargin: 12
                visible: page.controller.records.count === 0
                text: page.emptyText
                textAlign: "center"
                muted: true
            }

            DataTable {
                objectName: page.prefix + "Table"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 180
                visible: page.controller.records.count > 0
                model: page.controller.records
                columns: {
                    const list = page.inputs.map(input => ({ "role": input.key, "title": input.label, "width": 160 }))
                    list.push({ "role": "textShort", "title": page.textTitle })
                    list.push({ "role": "createdOn", "title": qsTrId("created_on"), "width": 120 })
                    return list
                }
                actions: [
                    { "name": "view" + page._capitalised, "label": qsTrId("view"), "glyph": "eye", "color": Theme.primaryColor },
                    { "name": "edit" + page._capitalised, "label": qsTrId("edit"), "glyph": "squarePen", "color": Theme.contentTheme.success },
                    { "name": "delete" + page._capitalised, "label": qsTrId("delete"), "glyph": "trash2", "color": Theme.contentTheme.danger }
                ]
                onActionTriggered: (name, row, recordId) => {
                    if (name.startsWith("view"))
                        page.controller.viewText(row)
                    else if (name.startsWith("edit"))
                        dialog.openEdit(recordId)
                    else
                        page.controller.deleteRecord(recordId)
                }
            }
        }
    }

    GeneratedTextDialog {
        id: dialog
        objectName: page.prefix + "Dialog"
        controller: page.controller
        inputs: page.inputs
        prefix: page.prefix
        heading: page.controller.editing ? page.editTitle : page.getText
        actionText: page.getText
    }
}
