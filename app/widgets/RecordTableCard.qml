pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia.Core

// The card of a page's records: a heading with the page's buttons (the create
// button last among them) that share a row while there is room and stack
// in a narrow window, then the table of the records with an edit and a delete
// action on each row, or a text when there is none. It fills the page's body
// (a PageScaffold with `fill: true`) and the table scrolls by itself; or,
// with `fillsPage: false`, it stands among other cards at `naturalHeight`.
// The delete action only reports the row: the controller asks for
// confirmation.
//   heading, headingWeight       the text at the top (weight 600)
//   headingName                  the heading's objectName
//   createText, createName       the create button's label and objectName
//                                (no label: no button)
//   tools                        more buttons, before the create button
//   toolsAfter                   more buttons, after the create button
//   model, columns               the table's rows and columns (see DataTable)
//   tableName, emptyName         the objectNames of the table and of the text
//   emptyText                    shown instead of the table when it has no row
//   empty                        when the text shows instead of the table (a
//                                page whose rows are a filter of its records
//                                shows the table's heading over no row)
//   editAction, deleteAction     the names of the rows' edit and delete
//                                actions ("" for none); their buttons are
//                                "<name>:<recordId>"
//   deleteVisibleRole            a role of the row: the delete button shows
//                                only where it is true ("" for every row)
//   editLabel, deleteLabel       what those buttons do, for their tooltip and
//                                a screen reader ("Edit role"; "Edit" and
//                                "Delete" by default)
//   actions                      further row actions, before edit and delete
//                                (see DataTable: each with its label)
//   deleteIndex                  the delete button's place among the row's
//                                actions (0 leads them; -1, the default,
//                                ends them)
//   actionsFirst                 the action column leads the row
//   minimumFill                  the least width of the column without one
//   columnSpacing                between the columns (DataTable's, 32)
//   fillsPage                    fills its parent (default true); otherwise
//                                the page lays it out and gives it
//                                `naturalHeight`, its table at most
//                                `maximumTableHeight` high (it scrolls beyond)
//   editColor                    the edit glyph's colour
//   signal createRequested()
//   signal editRequested(var recordId, int row)
//   signal deleteRequested(var recordId, int row)
//   signal actionTriggered(string name, int row, var recordId)  a further action
MyCard {
    id: card

    property string heading
    property string headingName
    property int headingWeight: 600
    property string createText
    property string createName
    property alias tools: toolRow.data
    property alias toolsAfter: afterRow.data
    property RecordListModelBase model
    property var columns: []
    property string tableName
    property string emptyName
    property string emptyText
    property bool empty: card.model !== null && card.model.count === 0
    property string editAction
    property string deleteAction
    property string deleteVisibleRole
    property string editLabel: qsTrId("edit")
    property string deleteLabel: qsTrId("delete")
    property var actions: []
    property bool actionsFirst: false
    property int deleteIndex: -1
    property real minimumFill: 140
    property real columnSpacing: 32
    property bool fillsPage: true
    property real maximumTableHeight: 540
    readonly property real naturalHeight: body.implicitHeight + 48
    property color editColor: Theme.contentTheme.success

    signal createRequested()
    signal editRequested(var recordId, int row)
    signal deleteRequested(var recordId, int row)
    signal actionTriggered(string name, int row, var recordId)

    anchors.fill: card.fillsPage ? parent : undefined
    anchors.leftMargin: card.fillsPage ? Theme.flexSpacing : 0
    anchors.rightMargin: card.fillsPage ? Theme.flexSpacing : 0
    paddingAll: 24

    ColumnLayout {
        id: body
        width: parent.width
        height: card.fillsPage ? parent.height : implicitHeight
        spacing: 20

        GridLayout {
            Layout.fillWidth: true
            columns: card.width >= 576 ? 2 : 1
            columnSpacing: 16
            rowSpacing: 12

            MyText {
                objectName: card.headingName
                Layout.fillWidth: true
                text: card.heading
                fontWeight: card.headingWeight
            }
            // Side by side while they fit the card, one above the other in a
            // narrow window.
            Grid {
                id: buttons
                Layout.alignment: Qt.AlignTop
                spacing: 12
                readonly property int shown: (toolRow.visible ? 1 : 0) + 1 + (afterRow.visible ? 1 : 0)
                columns: toolRow.implicitWidth + createButton.implicitWidth + afterRow.implicitWidth
                         + 12 * (buttons.shown - 1) <= card.width - 48 ? buttons.shown : 1

                Row {
                    id: toolRow
                    visible: toolRow.children.length > 0
                    spacing: 12
                }
                MyButton {
                    id: createButton
                    objectName: card.createName
                    visible: card.createText.length > 0
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.primaryColor
                    onClicked: card.createRequested()

                    RowLayout {
                        spacing: 8
                        MyIcon { name: "plus"; size: 16; color: Theme.contentTheme.primaryForeground }
                        MyText {
                            text: card.createText
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            softWrap: false
                        }
                    }
                }
                Row {
                    id: afterRow
                    visible: afterRow.children.length > 0
                    spacing: 12
                }
            }
        }

        MyText {
            objectName: card.emptyName
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            visible: card.empty
            text: card.emptyText
            textAlign: "center"
            muted: true
        }

        DataTable {
            id: table
            objectName: card.tableName
            Layout.fillWidth: true
            Layout.fillHeight: card.fillsPage
            Layout.minimumHeight: card.fillsPage ? 180 : 0
            Layout.preferredHeight: card.fillsPage ? -1 : Math.min(table.implicitHeight, card.maximumTableHeight)
            visible: card.model !== null && !card.empty
            model: card.model
            columns: card.columns
            actionsFirst: card.actionsFirst
            minimumFill: card.minimumFill
            columnSpacing: card.columnSpacing
            actions: {
                const list = card.actions.slice()
                if (card.editAction.length > 0)
                    list.push({ "name": card.editAction, "label": card.editLabel, "glyph": "squarePen", "color": card.editColor })
                if (card.deleteAction.length > 0) {
                    const deletion = { "name": card.deleteAction, "label": card.deleteLabel, "glyph": "trash2",
                                       "color": Theme.contentTheme.danger }
                    if (card.deleteVisibleRole.length > 0)
                        deletion.visibleRole = card.deleteVisibleRole
                    if (card.deleteIndex >= 0 && card.deleteIndex < list.length)
                        list.splice(card.deleteIndex, 0, deletion)
                    else
                        list.push(deletion)
                }
                return list
            }
            onActionTriggered: (name, row, recordId) => {
                if (name === card.editAction)
                    card.editRequested(recordId, row)
                else if (name === card.deleteAction)
                    card.deleteRequested(recordId, row)
                else
                    card.actionTriggered(name, row, recordId)
            }
        }
        // Without the table, the heading and the text stay at the top of a
        // card that fills the page.
        Item {
            Layout.fillHeight: true
            visible: card.fillsPage && !table.visible
        }
    }
}
