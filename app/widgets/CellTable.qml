pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Norvia.Core

// A small table of given rows whose cells may be any item, with the settings
// of a design table: spacing, margins, heading and row heights, heading colour
// and text, a box (fill, border, radius), lines between rows and columns, row
// colours and rows highlighted under the pointer. It scrolls sideways when its
// columns are wider than it; it never squeezes them. For long or gateway
// lists use DataTable, which makes rows only as they scroll into view.
//   columns        [{ title, width, role, cell, weight, muted, type }]: `width`
//                  is the heading's box (none: the heading's own width), its
//                  words wrapping onto a second line there; a column of texts
//                  is as wide as its widest text where that is wider (a text
//                  is never cut). A cell shows the row's `role` as a text, or
//                  builds `cell`, a Component with `required property var
//                  rowData` and `required property int row`
//   rows           the rows' data
//   rowColors      a colour per row (undefined: none)
//   columnSpacing, horizontalMargin, headingRowHeight, dataRowHeight
//   headingRowColor, headingTextColor, headingType, headingWeight
//   cellTextColor, cellType, cellWeight, cellMuted
//   color, borderColor, borderWidth, radius     the table's box
//   rowLines, columnLines, lineColor, lineWidth the lines inside it
//   hoverable      highlights the row under the pointer
Item {
    id: table

    property var columns: []
    property var rows: []
    property var rowColors: []
    property real columnSpacing: 56
    property real horizontalMargin: 24
    property real headingRowHeight: 56
    property real dataRowHeight: 48
    property color headingRowColor: "transparent"
    property var headingTextColor
    property string headingType: "titleMedium"
    property int headingWeight: 500
    property var cellTextColor
    property string cellType: "bodySmall"
    property int cellWeight: 400
    property bool cellMuted: false
    property color color: "transparent"
    property color borderColor: "transparent"
    property real borderWidth: 0
    property real radius: 0
    property bool rowLines: true
    property bool columnLines: false
    property color lineColor: Theme.theme.dividerColor
    property real lineWidth: 1
    property bool hoverable: false

    readonly property var widths: {
        const out = []
        for (let i = 0; i < table.columns.length; ++i) {
            const label = headingRepeater.count > i ? headingRepeater.itemAt(i) as Item : null
            const texts = textWidths.count > i ? textWidths.itemAt(i) as Item : null
            out.push(Math.max(table.columns[i].width ?? (label ? label.implicitWidth : 0),
                              texts ? texts.implicitWidth : 0))
        }
        return out
    }
    readonly property real contentWidth: {
        let sum = 2 * table.horizontalMargin + Math.max(0, table.columns.length - 1) * table.columnSpacing
        for (const w of table.widths) sum += w
        return sum
    }
    readonly property real tableHeight: table.headingRowHeight + table.rows.length * table.dataRowHeight


    function columnX(index: int): real {
        let x = table.horizontalMargin
        for (let i = 0; i < index; ++i) x += table.widths[i] + table.columnSpacing
        return x
    }

    implicitWidth: table.contentWidth
    implicitHeight: table.tableHeight + (scrollBar.visible ? scrollBar.height : 0)

    // The widest text of each column of texts, measured unseen.
    Repeater {
        id: textWidths
        model: table.columns
        delegate: Column {
            id: measured
            required property var modelData
            visible: false
            Repeater {
                model: measured.modelData.cell === undefined && measured.modelData.role !== undefined ? table.rows : []
                delegate: MyText {
                    required property var modelData
                    text: String(modelData[measured.modelData.role] ?? "")
                    type: table.cellType
                    fontWeight: table.cellWeight
                    softWrap: false
                }
            }
        }
    }

    Flickable {
        id: sideways
        objectName: "cellTableScroll"
        width: table.width
        height: table.tableHeight
        contentWidth: Math.max(table.width, table.contentWidth)
        contentHeight: table.tableHeight
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: table.contentWidth > table.width
        clip: true
        ScrollBar.horizontal: ScrollBar {
            id: scrollBar
            parent: table
            y: table.tableHeight
            width: table.width
            visible: sideways.interactive
            policy: ScrollBar.AlwaysOn
        }

        Rectangle {
            id: box
            width: sideways.contentWidth
            height: table.tableHeight
            color: table.color
            radius: table.radius
            border.color: table.borderColor
            border.width: table.borderWidth
            clip: table.radius > 0

            Rectangle {
                objectName: "cellTableHeading"
                width: box.width
                height: table.headingRowHeight
                color: table.headingRowColor

                Repeater {
                    id: headingRepeater
                    model: table.columns
                    delegate: MyText {
                        id: heading
                        required property var modelData
                        required property int index
                        x: table.columnX(heading.index)
                        width: heading.modelData.width !== undefined ? table.widths[heading.index] ?? heading.modelData.width
                                                                     : implicitWidth
                        anchors.verticalCenter: parent.verticalCenter
                        text: heading.modelData.title ?? ""
                        type: heading.modelData.type ?? table.headingType
                        fontWeight: heading.modelData.weight ?? table.headingWeight
                        color: table.headingTextColor
                        // Wrapping in its box, as a heading does.
                        maxLines: 2
                        overflow: "ellipsis"
                    }
                }
            }

            Repeater {
                model: table.rows
                delegate: Rectangle {
                    id: dataRow
                    required property var modelData
                    required property int index
                    objectName: "cellTableRow:" + dataRow.index
                    y: table.headingRowHeight + dataRow.index * table.dataRowHeight
                    width: box.width
                    height: table.dataRowHeight
                    color: hover.hovered && table.hoverable
                           ? Theme.withAlpha(Theme.theme.colorScheme.surfaceForeground, 20)
                           : (table.rowColors[dataRow.index] ?? "transparent")

                    HoverHandler {
                        id: hover
                        enabled: table.hoverable
                    }

                    Rectangle {
                        visible: table.rowLines
                        width: parent.width
                        height: table.lineWidth
                        color: table.lineColor
                    }

                    Repeater {
                        model: table.columns
                        delegate: Item {
                            id: slot
                            required property var modelData
                            required property int index
                            x: table.columnX(slot.index)
                            width: table.widths[slot.index] ?? 0
                            height: dataRow.height
                            Component.onCompleted: {
                                const cell = slot.modelData.cell as Component
                                if (cell) {
                                    const built = cell.createObject(slot, { "rowData": dataRow.modelData, "row": dataRow.index }) as Item
                                    if (built) {
                                        built.width = Qt.binding(() => slot.width)
                                        built.anchors.verticalCenter = slot.verticalCenter
                                    }
                                } else {
                                    textCell.createObject(slot, { "text": String(dataRow.modelData[slot.modelData.role] ?? ""),
                                                                  "muted": slot.modelData.muted ?? table.cellMuted })
                                }
                            }
                        }
                    }
                }
            }

            Repeater {
                model: table.columnLines ? Math.max(0, table.columns.length - 1) : 0
                delegate: Rectangle {
                    id: columnLine
                    required property int index
                    x: table.columnX(columnLine.index + 1) - table.columnSpacing / 2
                    width: table.lineWidth
                    height: table.tableHeight
                    color: table.lineColor
                }
            }
        }
    }

    Component {
        id: textCell
        MyText {
            id: cellText
            width: parent ? parent.width : 0
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            type: table.cellType
            fontWeight: table.cellWeight
            color: table.cellTextColor
            softWrap: false
            overflow: "ellipsis"
        }
    }
}
