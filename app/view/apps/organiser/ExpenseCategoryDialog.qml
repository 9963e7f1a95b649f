pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The expenses of one category, as they passed the page's window and search
// when its legend chip was tapped, five rows a page. It keeps that list while
// open; its only action closes it.
RouteDialog {
    id: dialog
    objectName: "expenseCategoryDialog"

    required property ExpenseController controller

    heading: dialog.controller.categoryTitle.length > 0 ? dialog.controller.categoryTitle : qsTrId("expenses")
    // As wide as its columns where the window allows: the table scrolls
    // sideways only when they cannot stand whole.
    width: Math.max(250, Math.min(categoryTable.tableWidth + dialog.leftPadding + dialog.rightPadding,
                                  Overlay.overlay ? Overlay.overlay.width - 48 : 720))

    ExpenseTable {
        id: categoryTable
        Layout.fillWidth: true
        pager: dialog.controller.categoryTable
        prefix: "categoryExpense"
        columns: [
            { "role": "amountText", "title": qsTrId("amount"), "width": 100 },
            { "role": "subCategoryText", "title": qsTrId("sub_category"), "width": 140 },
            { "role": "dateText", "title": qsTrId("date"), "width": 120, "muted": true },
            { "role": "noteText", "title": qsTrId("note"), "width": 180 }
        ]
    }
}
