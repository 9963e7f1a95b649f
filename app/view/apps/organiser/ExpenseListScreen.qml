pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The expenses page: the search, the date window (two ends, a clear button and
// three presets), the total and the top category, the insights, the three
// charts, and the table of the expenses that pass, five rows a page; the add
// button opens the add dialog.
PageScaffold {
    id: screen
    objectName: "ExpenseListScreen"

    readonly property ExpenseController controller: ControllerRegistry.put("ExpenseController", "") as ExpenseController
    readonly property bool narrow: screen.width < 600

    title: qsTrId("expenses")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("expenses") }]
    list: screen.controller
    refreshName: "refreshExpenses"

    component WindowButton: MyButton {
        id: windowButton
        property string label
        property string glyph: "calendar"
        form: "outlined"
        borderColor: Theme.theme.dividerColor
        borderRadiusAll: 8
        MyText {
            text: windowButton.label
            fontSize: 14
            softWrap: false
            maxLines: 1
            overflow: "ellipsis"
        }
    }

    component PresetChip: MyButton {
        id: chip
        property string label
        form: "outlined"
        borderColor: Theme.withAlpha(Theme.primaryColor, 120)
        borderRadiusAll: 16
        tapTargetSize: "shrinkWrap"
        padding: MySpacing.xy(14, 6)
        MyText {
            text: chip.label
            fontSize: 13
            color: Theme.primaryText
            softWrap: false
        }
    }

    component StatCard: MyCard {
        id: stat
        property string label
        property string value
        property string valueName
        paddingAll: 16
        shadow: MyShadow { elevation: 0.7 }
        ColumnLayout {
            width: parent.width
            spacing: 6
            MyText {
                Layout.fillWidth: true
                text: stat.label
                muted: true
                // Two lines where the narrow card needs them ("Categoría principal").
                maxLines: 2
                overflow: "ellipsis"
            }
            MyText {
                objectName: stat.valueName
                Layout.fillWidth: true
                text: stat.value
                type: "titleMedium"
                fontWeight: 600
                maxLines: 2
                overflow: "ellipsis"
            }
        }
    }

    MyCard {
        objectName: "expensesCard"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.flexSpacing
        anchors.rightMargin: Theme.flexSpacing
        paddingAll: screen.narrow ? 16 : 24

        ColumnLayout {
            width: parent.width
            spacing: 16

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                MyText {
                    Layout.fillWidth: true
                    text: qsTrId("expense_overview")
                    fontWeight: 600
                    maxLines: 2
                    overflow: "ellipsis"
                }
                MyButton {
                    objectName: "addExpenseButton"
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.primaryColor
                    onClicked: addDialog.dialog().openCreate()
                    RowLayout {
                        spacing: 8
                        MyIcon { name: "plus"; size: 16; color: Theme.contentTheme.primaryForeground }
                        MyText {
                            text: qsTrId("add_expense")
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            softWrap: false
                        }
                    }
                }
            }

            TextField {
                id: searchField
                cursorDelegate: FieldCursor {}
                objectName: "expenseSearch"
                Layout.fillWidth: true
                text: screen.controller.searchQuery
                onTextEdited: screen.controller.searchExpenses(searchField.text)
                placeholderText: qsTrId("search_expenses")
                placeholderTextColor: Theme.placeholderText
                Accessible.name: searchField.placeholderText
                font.pixelSize: 14
                selectByMouse: true
                leftPadding: 44
                rightPadding: 14
                background: FieldOutline {
                    implicitHeight: 48
                    focused: searchField.activeFocus
                }
                MyIcon {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    name: "search"
                    size: 18
                    color: Theme.contentTheme.muted
                }
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8
                WindowButton {
                    objectName: "expenseFromButton"
                    label: screen.controller.fromDateText.length > 0 ? screen.controller.fromDateText : qsTrId("from_date")
                    onClicked: screen.controller.pickFromDate()
                }
                WindowButton {
                    objectName: "expenseToButton"
                    label: screen.controller.toDateText.length > 0 ? screen.controller.toDateText : qsTrId("to_date")
                    onClicked: screen.controller.pickToDate()
                }
                SquareButton {
                    objectName: "expenseClearWindow"
                    y: 8
                    glyph: "x"
                    accent: Theme.primaryText
                    Accessible.name: qsTrId("clear_dates")
                    onTap: screen.controller.clearFilter()
                }
            }

            Flow {
                Layout.fillWidth: true
                spacing: 8
                PresetChip {
                    objectName: "expenseThisMonth"
                    label: qsTrId("this_month")
                    onClicked: screen.controller.filterThisMonth()
                }
                PresetChip {
                    objectName: "expenseLast30Days"
                    label: qsTrId("last_30_days")
                    onClicked: screen.controller.filterLast30Days()
                }
                PresetChip {
                    objectName: "expenseThisYear"
                    label: qsTrId("this_year")
                    onClicked: screen.controller.filterThisYear()
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                StatCard {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    label: qsTrId("total")
                    value: screen.controller.totalText
                    valueName: "expenseTotal"
                }
                StatCard {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    label: qsTrId("top_category")
                    value: screen.controller.topCategoryCard
                    valueName: "expenseTopCategory"
                }
            }

            MyCard {
                Layout.fillWidth: true
                paddingAll: 16
                shadow: MyShadow { elevation: 0.7 }
                ColumnLayout {
                    width: parent.width
                    spacing: 6
                    MyText {
                        Layout.fillWidth: true
                        text: qsTrId("insights")
                        fontWeight: 600
                    }
                    MyText {
                        objectName: "expenseHighestDay"
                        Layout.fillWidth: true
                        text: qsTrId("highest_spending_day") + ": " + screen.controller.highestSpendingDayText
                    }
                    MyText {
                        objectName: "expenseMostUsed"
                        Layout.fillWidth: true
                        text: qsTrId("most_used_category") + ": " + screen.controller.topCategoryText
                    }
                }
            }

            // The three charts are built once the page's first frame is
            // drawn (or 50 ms after the page, whichever comes first): the
            // page shows at once, its charts right after.
            LazyLoader {
                id: charts
                Layout.fillWidth: true
                active: false
                source: Qt.resolvedUrl("ExpenseCharts.qml")
                initialProperties: ({ controller: screen.controller })

                Connections {
                    target: charts.Window.window
                    enabled: !charts.active
                    function onFrameSwapped() { charts.active = true }
                }
                // A window that draws no frame yet (hidden, or only grabbed)
                // gets them all the same.
                Timer {
                    interval: 50
                    running: !charts.active
                    onTriggered: charts.active = true
                }
                Connections {
                    target: charts.item
                    function onCategoryChosen(key: string) {
                        screen.controller.showCategoryExpenses(key)
                        categoryDialog.dialog().open()
                    }
                }
            }

            ExpenseTable {
                Layout.fillWidth: true
                visible: screen.controller.table.count > 0
                pager: screen.controller.table
                prefix: "expense"
                columns: [
                    { "role": "amountText", "title": qsTrId("amount"), "width": 100 },
                    { "role": "categoryText", "title": qsTrId("category"), "width": 150 },
                    { "role": "subCategoryText", "title": qsTrId("sub_category"), "width": 130 },
                    { "role": "dateText", "title": qsTrId("date"), "width": 120, "muted": true },
                    { "role": "noteText", "title": qsTrId("note") },
                    { "role": "actionText", "title": qsTrId("action"), "width": 80 }
                ]
            }

            ColumnLayout {
                objectName: "noExpenses"
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                visible: screen.controller.table.count === 0
                spacing: 8
                MyIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "wallet"
                    size: 48
                    color: Theme.contentTheme.muted
                }
                MyText {
                    Layout.fillWidth: true
                    text: qsTrId("no_expenses")
                    textAlign: "center"
                    fontWeight: 600
                }
                MyText {
                    Layout.fillWidth: true
                    text: qsTrId("start_adding_expenses")
                    textAlign: "center"
                    fontSize: 12
                    muted: true
                }
            }
        }
    }

    // The dialogs are built the first time they open, not with the page.
    LazyObject {
        id: addDialog
        host: screen
        component: Component { AddExpenseScreen { controller: screen.controller } }
        function dialog(): AddExpenseScreen { return addDialog.get() as AddExpenseScreen }
    }

    LazyObject {
        id: categoryDialog
        host: screen
        component: Component { ExpenseCategoryDialog { controller: screen.controller } }
        function dialog(): ExpenseCategoryDialog { return categoryDialog.get() as ExpenseCategoryDialog }
    }
}
