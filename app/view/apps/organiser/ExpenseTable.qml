pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A table of expenses five rows a page, and under it, when there is more than
// one page, the pager: back, "n / N", forward.
//   pager     the ExpensePager (rows and page)
//   columns   the DataTable's columns
//   prefix    objectNames: prefix + "Table", "Pager", "Back", "Forward", "PageText"
//   tableWidth  how wide the table's columns stand (it scrolls sideways when narrower)
ColumnLayout {
    id: block

    required property ExpensePager pager
    required property var columns
    required property string prefix
    readonly property real tableWidth: table.contentWidth

    spacing: 8

    DataTable {
        id: table
        objectName: block.prefix + "Table"
        Layout.fillWidth: true
        Layout.preferredHeight: table.implicitHeight
        model: block.pager.rows
        columns: block.columns
        rowHeight: 52
    }

    RowLayout {
        objectName: block.prefix + "Pager"
        Layout.alignment: Qt.AlignHCenter
        visible: block.pager.pageCount > 1
        spacing: 12

        SquareButton {
            objectName: block.prefix + "Back"
            glyph: "chevronLeft"
            accent: Theme.primaryText
            enabled: block.pager.canGoBack
            opacity: enabled ? 1 : 0.4
            Accessible.name: qsTrId("previous")
            onTap: block.pager.previous()
        }
        MyText {
            objectName: block.prefix + "PageText"
            text: block.pager.pagerText
            softWrap: false
        }
        SquareButton {
            objectName: block.prefix + "Forward"
            glyph: "chevronRight"
            accent: Theme.primaryText
            enabled: block.pager.canGoForward
            opacity: enabled ? 1 : 0.4
            Accessible.name: qsTrId("next")
            onTap: block.pager.next()
        }
    }
}
