pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Norvia.Core

// A table over a list model whose rows are made only as they come into sight,
// so a list of any length opens at once: scrolled by the table itself, or
// standing as high as all its rows (Layout.preferredHeight: implicitHeight)
// in a page or dialog that scrolls. Its heading stays put; it scrolls
// down by itself and sideways (also with Shift and the wheel) when its columns
// are wider than it. Texts longer than their column end in an ellipsis.
//   model     the rows (a RecordListModelBase: roles by field name)
//   columns   [{ role, title, width, muted, weight, colorRole, chipColorRole, delegate, spokenRole, spoken, sorted }]:
//             a fixed width, or none for the column that takes what is left (at
//             least `minimumFill`); `muted` greys the texts; `weight` draws
//             them in that font weight (600: a record's name); `colorRole` names
//             a role holding the colour its text is drawn in; `chipColorRole` names a
//             role holding a colour: the text then stands in a rounded chip of
//             that colour's tint, in a readable shade of the colour; `delegate`
//             a Component built in the cell in place of the text, given the
//             required properties `rowData` (the row's roles, kept current)
//             and `rowIndex`; `spokenRole` the role a reader hears for the
//             column in the row's name (by default `role`), or `spoken` a
//             function of the row's roles giving those words (a column of
//             pictures says nothing without one; a role already heard is
//             not heard again); `sorted`
//             ("descending" or "ascending") marks the column the rows are
//             ordered by with an arrow after its heading
//             When every column has a width, the columns keep them whatever
//             the table's width: a narrow table scrolls sideways, a wide one
//             leaves the space after the last column empty.
//   actions   [{ name, label, glyph, color, set, visibleRole }]: buttons at the
//             end of each row (at its start with `actionsFirst`); a tap emits
//             actionTriggered(name, row, recordId).
//             `label` is what the button does, translated ("Edit project"):
//             its tooltip, and with the row's name (`rowNameRole`) its name
//             for a screen reader ("Edit project Flowers"). Each button's
//             objectName is name + ":" + the row's recordId. `set` is the
//             glyph's set ("outline" when absent); with `visibleRole` the
//             button shows only on rows whose role of that name is true;
//             with `text: true` the button shows its label in words (small
//             body text on the tint of its colour) instead of a glyph; with
//             `tintRole` the button stands on its tint only on rows whose
//             role of that name is true, and plain on the others
//   rowNameRole  the role that names a row (default the first column's)
//   rowNameRoles the roles that together name a row, joined by ", " (default
//                [rowNameRole]), where no one role tells the rows apart
//   numberedRows a reader hears each row with its number first ("Row 7: …"),
//                for records that may repeat one another whole
//   rowHeight, headingHeight, minimumFill
//   columnSpacing     between the columns (default 32): a table of many
//                     columns closes them up to stand whole at 1280
//   headingColor      the heading row's shade (default the secondary colour
//                     at alpha 40)
//   headingTextColor  its texts' colour (default the theme's text colour)
//   cellType          the type of the cells' texts (default "bodyMedium")
//   framed            a 1-pixel border of the divider colour with corners of
//                     radius 4 around the table
Item {
    id: table

    property RecordListModelBase model
    property var columns: []
    property var actions: []
    property real rowHeight: 60
    property real headingHeight: 56
    property real minimumFill: 140
    property color headingColor: Theme.withAlpha(Theme.contentTheme.secondary, 40)
    property var headingTextColor
    property bool framed: false
    property string cellType: "bodyMedium"
    property string rowNameRole: table.columns.length > 0 ? table.columns[0].role ?? "" : ""
    property var rowNameRoles: [table.rowNameRole]
    property bool numberedRows: false
    // The action column leads the row instead of closing it, so the buttons
    // stay in sight when a narrow table scrolls sideways.
    property bool actionsFirst: false
    readonly property real edgeMargin: 24
    property real columnSpacing: 32
    // The buttons: 32 square with a glyph, or their words and 20 with `text`,
    // 8 apart.
    readonly property real actionsWidth: {
        if (table.actions.length === 0)
            return 0
        let sum = (table.actions.length - 1) * 8
        for (const action of table.actions)
            sum += action.text === true ? Math.ceil(actionWords.advanceWidth(action.label ?? "")) + 20 : 32
        return Math.max(sum, actionHeading.implicitWidth)
    }
    // Where the data columns start: after the action column when it leads.
    readonly property real columnsX: table.edgeMargin
                                     + (table.actionsFirst && table.actions.length > 0 ? table.actionsWidth + table.columnSpacing : 0)
    readonly property real fixedWidth: {
        let sum = 2 * table.edgeMargin + table.actionsWidth
        let count = table.actions.length > 0 ? 1 : 0
        for (const column of table.columns) {
            sum += column.width ?? 0
            ++count
        }
        return sum + Math.max(0, count - 1) * table.columnSpacing
    }
    readonly property bool hasFill: table.columns.some(column => column.width === undefined)
    readonly property real fillWidth: Math.max(table.minimumFill, table.width - table.fixedWidth)
    readonly property real contentWidth: table.fixedWidth + (table.hasFill ? table.fillWidth : 0)
    // The heading's shade and the rows' lines run the whole visible width.
    readonly property real rowWidth: Math.max(table.contentWidth, sideways.width)

    signal actionTriggered(string name, int row, var recordId)

    // Measures the words of the text actions, in their buttons' type.
    MyText {
        id: actionProbe
        visible: false
        type: "bodySmall"
    }
    FontMetrics {
        id: actionWords
        font: actionProbe.label.font
    }

    function widthOf(column: var): real {
        return column.width ?? table.fillWidth
    }

    // A row as a reader hears it: each column's words once, joined by ", ".
    function spokenRow(record: var): string {
        const said = []
        const heard = []
        for (const column of table.columns) {
            const role = column.spokenRole ?? column.role
            const value = column.spoken !== undefined ? column.spoken(record) : heard.includes(role) ? "" : record[role]
            heard.push(role)
            const text = typeof value === "string" || typeof value === "number" ? String(value) : ""
            if (text.length > 0)
                said.push(text)
        }
        return said.join(", ")
    }

    implicitHeight: table.headingHeight + (table.model ? table.model.count : 0) * table.rowHeight
                    + (scrollBar.visible ? scrollBar.height : 0) + (table.framed ? 2 : 0)

    Flickable {
        id: sideways
        anchors.fill: parent
        anchors.margins: table.framed ? 1 : 0
        anchors.bottomMargin: (scrollBar.visible ? scrollBar.height : 0) + (table.framed ? 1 : 0)
        contentWidth: table.contentWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.horizontal: ScrollBar {
            id: scrollBar
            parent: table
            // Under the last row when the rows leave the table's foot empty.
            y: Math.min(table.height, table.implicitHeight) - height - (table.framed ? 1 : 0)
            x: table.framed ? 1 : 0
            width: sideways.width
            visible: sideways.contentWidth > sideways.width
            policy: ScrollBar.AlwaysOn
        }

        Rectangle {
            objectName: "tableHeading"
            width: table.rowWidth
            height: table.headingHeight
            color: table.headingColor

            Row {
                id: headingColumns
                x: table.columnsX
                height: parent.height
                spacing: table.columnSpacing
                Repeater {
                    model: table.columns
                    Item {
                        id: headingCell
                        required property var modelData
                        readonly property string sorted: headingCell.modelData.sorted ?? ""
                        width: table.widthOf(headingCell.modelData)
                        height: parent.height

                        MyText {
                            id: headingText
                            width: headingCell.width - (sortMark.visible ? sortMark.width + 4 : 0)
                            y: (table.headingHeight - headingText.height) / 2
                            text: headingCell.modelData.title
                            type: "labelLarge"
                            color: table.headingTextColor
                            fontWeight: 600
                            // A heading wider than its column takes a second line.
                            maxLines: 2
                            overflow: "ellipsis"
                            Accessible.description: headingCell.sorted === "descending" ? qsTrId("sorted_descending")
                                                    : headingCell.sorted === "ascending" ? qsTrId("sorted_ascending") : ""
                        }
                        // The column the rows are ordered by, and which way.
                        MyIcon {
                            id: sortMark
                            objectName: "tableSortMark:" + (headingCell.modelData.role ?? "")
                            visible: headingCell.sorted.length > 0
                            x: Math.min(headingText.x + headingText.label.contentWidth + 4, headingCell.width - sortMark.width)
                            y: (table.headingHeight - sortMark.height) / 2
                            name: headingCell.sorted === "ascending" ? "arrowUp" : "arrowDown"
                            size: 16
                            color: table.headingTextColor !== undefined ? table.headingTextColor : Theme.theme.colorScheme.surfaceForeground
                        }
                    }
                }
            }
            MyText {
                id: actionHeading
                objectName: "tableActionHeading"
                visible: table.actions.length > 0
                x: table.actionsFirst ? table.edgeMargin : headingColumns.x + headingColumns.width + table.columnSpacing
                width: table.actionsWidth
                y: (table.headingHeight - actionHeading.height) / 2
                text: qsTrId("action")
                type: "labelLarge"
                color: table.headingTextColor
                fontWeight: 600
                softWrap: false
            }
        }

        // The rows: only those in sight exist (RowsInSight), whether the table
        // scrolls them itself or stands as high as all of them in a page that
        // scrolls.
        Flickable {
            id: rows
            objectName: "tableRows"
            y: table.headingHeight
            width: table.rowWidth
            height: sideways.height - table.headingHeight
            clip: true
            contentWidth: rows.width
            contentHeight: inSight.contentHeight
            interactive: rows.contentHeight > rows.height
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds

            // In the rows' edge margin, there only while they scroll.
            ScrollBar.vertical: KitScrollBar {
                parent: rows.parent
                x: sideways.contentX + sideways.width - width
                y: rows.y
                height: rows.height
            }

            RowsInSight {
                id: inSight
                // Its rows, for the focus to find the row that took a
                // deleted row's place.
                FocusPlace.rows: inSight.count
                width: rows.width
                height: inSight.contentHeight
                model: table.model
                rowHeight: table.rowHeight
            }

            Repeater {
                model: inSight.rows
                delegate: Item {
                    id: row
                    required property var model
                    // The row's place in the whole list.
                    required property int sourceRow
                    FocusPlace.list: inSight
                    FocusPlace.row: row.sourceRow
                    y: row.sourceRow * table.rowHeight
                    width: rows.width
                    height: table.rowHeight
                    // A screen reader reads a row as its cells' texts.
                    Accessible.role: Accessible.Row
                    Accessible.name: (table.numberedRows ? qsTrId("table_row_number").arg(row.sourceRow + 1) + ": " : "")
                                     + table.spokenRow(row.model)
                    readonly property string rowName: table.rowNameRoles.map(role => String(row.model[role] ?? ""))
                                                          .filter(text => text.length > 0).join(", ")

                    Row {
                        id: rowColumns
                        x: table.columnsX
                        height: parent.height
                        spacing: table.columnSpacing
                        Repeater {
                            model: table.columns
                            Item {
                                id: cell
                                required property var modelData
                                readonly property string chipRole: cell.modelData.chipColorRole ?? ""
                                readonly property color chipColor: cell.chipRole.length > 0
                                                                   ? row.model[cell.chipRole] : "transparent"
                                width: table.widthOf(cell.modelData)
                                height: table.rowHeight

                                readonly property Component cellDelegate: cell.modelData.delegate ?? null
                                LazyLoader {
                                    anchors.fill: parent
                                    active: cell.cellDelegate !== null
                                    component: cell.cellDelegate
                                    initialProperties: ({ "rowData": row.model, "rowIndex": row.sourceRow })
                                }
                                MyText {
                                    visible: cell.chipRole.length === 0 && cell.cellDelegate === null
                                    width: parent.width
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: row.model[cell.modelData.role] ?? ""
                                    type: table.cellType
                                    muted: cell.modelData.muted ?? false
                                    fontWeight: cell.modelData.weight ?? undefined
                                    color: cell.modelData.colorRole !== undefined ? row.model[cell.modelData.colorRole] : undefined
                                    maxLines: 2
                                    overflow: "ellipsis"
                                }
                                // A chip: the text on its colour's tint, in a readable shade of it.
                                Rectangle {
                                    visible: cell.chipRole.length > 0
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Math.min(parent.width, chipText.implicitWidth + 24)
                                    height: chipText.implicitHeight + 8
                                    radius: 20
                                    color: Theme.withAlpha(cell.chipColor, 36)
                                    MyText {
                                        id: chipText
                                        anchors.centerIn: parent
                                        width: Math.min(implicitWidth, parent.width - 24)
                                        text: cell.chipRole.length > 0 ? row.model[cell.modelData.role] ?? "" : ""
                                        type: "labelMedium"
                                        fontWeight: 600
                                        color: Theme.dark ? Qt.lighter(cell.chipColor, 1.6) : Qt.darker(cell.chipColor, 2.0)
                                        maxLines: 1
                                        softWrap: false
                                        overflow: "ellipsis"
                                    }
                                }
                            }
                        }
                    }
                    Row {
                        id: actionRow
                        visible: table.actions.length > 0
                        x: table.actionsFirst ? table.edgeMargin : rowColumns.x + rowColumns.width + table.columnSpacing
                        y: (table.rowHeight - actionRow.height) / 2
                        spacing: 8
                        Repeater {
                            model: table.actions
                            SquareButton {
                                id: action
                                required property var modelData
                                objectName: action.modelData.name + ":" + row.model.recordId
                                // The same record's button once the list is read
                                // again, the next row's once the row is gone.
                                FocusPlace.action: action.modelData.name
                                FocusPlace.record: row.model.recordId
                                readonly property string label: action.modelData.label ?? ""
                                glyph: action.modelData.glyph ?? ""
                                glyphSet: action.modelData.set ?? "outline"
                                text: action.modelData.text === true ? action.label : ""
                                visible: !action.modelData.visibleRole || row.model[action.modelData.visibleRole] === true
                                plain: action.modelData.tintRole !== undefined && row.model[action.modelData.tintRole] !== true
                                accent: action.modelData.color
                                toolTip: action.modelData.text === true ? "" : action.label
                                Accessible.name: action.label.length === 0 ? ""
                                    : action.label + " " + (row.rowName.length > 0 ? row.rowName : String(row.sourceRow + 1))
                                onTap: table.actionTriggered(action.modelData.name, row.sourceRow, row.model.recordId)
                            }
                        }
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: Theme.theme.dividerColor
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "tableFrame"
        visible: table.framed
        anchors.fill: parent
        z: 2
        color: "transparent"
        radius: 4
        border.width: 1
        border.color: Theme.theme.dividerColor
    }

    // Shift and the wheel scroll sideways.
    WheelHandler {
        acceptedModifiers: Qt.ShiftModifier
        onWheel: event => {
            const delta = event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x
            const limit = Math.max(0, sideways.contentWidth - sideways.width)
            sideways.contentX = Math.max(0, Math.min(limit, sideways.contentX - delta))
            event.accepted = true
        }
    }
}
