pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia.Core

// The kit's calendar: a modal pop-up with one month's grid, the month and
// year as a title with the previous and next month beside it, and "Cancel" and
// "Ok". Month and day names follow the application's language. Dates are
// "yyyy-MM-dd" texts (DatePicking does the calendar arithmetic).
//
// Keyboard: the arrows move the day (Up and Down by a week), Page Up and Page
// Down the month, Home and End to the month's first and last day, Enter or
// Space picks the day, Escape closes without an answer. A tap on a day picks it.
//   firstDate, lastDate   the days that can be picked ("" for no bound)
//   openAt(date)          opens on that date (today when it is no date), kept
//                         inside the bounds
//   signal picked(date)   a day was chosen; the pop-up has closed
// objectNames (when it has one, "x"): "xTitle", "xPrevious", "xNext", "xGrid",
// "xDay:<yyyy-MM-dd>", "xOk", "xCancel".
Popup {
    id: picker

    property string firstDate
    property string lastDate
    /// The day the keyboard is on, picked by Enter or "Ok".
    property string cursor: DatePicking.today()
    /// Today, marked in the grid; taken again at each opening.
    property string todayDate: DatePicking.today()
    readonly property var cursorParts: DatePicking.parts(picker.cursor)
    readonly property string languageCode: AppNotifier.languageCode
    readonly property string _prefix: picker.objectName
    /// What a reader calls the calendar (the field's label, say).
    property string accessibleName: qsTrId("select_date")

    signal picked(string date)

    function openAt(date: string): void {
        picker.todayDate = DatePicking.today()
        picker.cursor = DatePicking.startingDate(date, picker.firstDate, picker.lastDate)
        picker.open()
    }

    function moveDays(days: int): void {
        picker.cursor = DatePicking.addDays(picker.cursor, days, picker.firstDate, picker.lastDate)
    }

    function moveMonths(months: int): void {
        picker.cursor = DatePicking.addMonths(picker.cursor, months, picker.firstDate, picker.lastDate)
    }

    function choose(date: string): void {
        if (!DatePicking.inRange(date, picker.firstDate, picker.lastDate))
            return
        picker.close()
        picker.picked(date)
    }

    // Shown in the window's overlay, outside the page's theme.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primaryColor
    Material.accent: Theme.primaryColor
    parent: Overlay.overlay
    anchors.centerIn: Overlay.overlay
    width: Math.min(340, Overlay.overlay ? Overlay.overlay.width - 24 : 340)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 16
    enter: null
    exit: null
    onAboutToShow: FaceText.describePopup(picker.contentItem, picker.accessibleName,
                                          DatePicking.longDate(picker.languageCode, picker.cursor))
    // The grid takes the keys as it shows, with its ring: a key pressed right
    // after the one that opened it moves the day.
    onVisibleChanged: if (picker.visible) FocusReturn.dialogShown(picker.contentItem, grid)
    // Closed, it gives the focus back to its field (or the control that asked).

    background: Rectangle {
        radius: 12
        color: Theme.theme.colorScheme.surface
        border.color: Theme.theme.dividerColor
    }
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.45)
    }

    implicitHeight: column.implicitHeight + picker.topPadding + picker.bottomPadding

    contentData: ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 8

        MyText {
            Layout.fillWidth: true
            text: qsTrId("select_date")
            type: "labelLarge"
            muted: true
            maxLines: 1
            overflow: "ellipsis"
        }
        MyText {
            objectName: picker._prefix.length > 0 ? picker._prefix + "Chosen" : ""
            Layout.fillWidth: true
            text: DatePicking.longDate(picker.languageCode, picker.cursor)
            type: "titleMedium"
            fontWeight: 600
            maxLines: 2
            overflow: "ellipsis"
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 8

            SquareButton {
                objectName: picker._prefix.length > 0 ? picker._prefix + "Previous" : ""
                glyph: "chevronLeft"
                accent: Theme.primaryText
                opacity: enabled ? 1 : 0.4
                enabled: DatePicking.monthInRange(picker.cursorParts.month === 1 ? picker.cursorParts.year - 1
                                                                                : picker.cursorParts.year,
                                                  picker.cursorParts.month === 1 ? 12 : picker.cursorParts.month - 1,
                                                  picker.firstDate, picker.lastDate)
                Accessible.name: qsTrId("previous_month")
                onTap: picker.moveMonths(-1)
            }
            MyText {
                objectName: picker._prefix.length > 0 ? picker._prefix + "Title" : ""
                Layout.fillWidth: true
                text: DatePicking.monthTitle(picker.languageCode, picker.cursorParts.year, picker.cursorParts.month)
                textAlign: "center"
                fontWeight: 600
                maxLines: 1
                overflow: "ellipsis"
            }
            SquareButton {
                objectName: picker._prefix.length > 0 ? picker._prefix + "Next" : ""
                glyph: "chevronRight"
                accent: Theme.primaryText
                opacity: enabled ? 1 : 0.4
                enabled: DatePicking.monthInRange(picker.cursorParts.month === 12 ? picker.cursorParts.year + 1
                                                                                 : picker.cursorParts.year,
                                                  picker.cursorParts.month === 12 ? 1 : picker.cursorParts.month + 1,
                                                  picker.firstDate, picker.lastDate)
                Accessible.name: qsTrId("next_month")
                onTap: picker.moveMonths(1)
            }
        }

        // The day names in the language, from the grid's first day of the week.
        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            Repeater {
                model: DatePicking.dayNamesFrom(picker.languageCode, DatePicking.gridFirstDayOfWeek())
                delegate: MyText {
                    id: dayName
                    required property string modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: dayName.modelData
                    textAlign: "center"
                    type: "labelMedium"
                    muted: true
                    maxLines: 1
                    softWrap: false
                    overflow: "ellipsis"
                }
            }
        }

        // The month's six weeks. Drawn by a Grid of our own rather than the
        // controls' MonthGrid, which writes into its delegates' contexts (a
        // warning per day on Qt 6.4 where the delegate is a bound component).
        Grid {
            id: grid
            objectName: picker._prefix.length > 0 ? picker._prefix + "Grid" : ""
            readonly property int month: picker.cursorParts.month > 0 ? picker.cursorParts.month : 1
            readonly property int year: picker.cursorParts.year > 0 ? picker.cursorParts.year : 2000
            readonly property var gridDays: DatePicking.monthGridDays(grid.year, grid.month, DatePicking.gridFirstDayOfWeek())
            readonly property var monthDays: {
                const days = []
                for (const date of grid.gridDays) {
                    if (DatePicking.parts(date).month === grid.month)
                        days.push(date)
                }
                return days
            }
            readonly property int leadingBlanks: {
                for (let i = 0; i < grid.gridDays.length; ++i) {
                    if (DatePicking.parts(grid.gridDays[i]).month === grid.month)
                        return i
                }
                return 0
            }
            Layout.fillWidth: true
            Layout.preferredHeight: 6 * 40
            columns: 7
            spacing: 0
            focus: true
            activeFocusOnTab: true
            Accessible.role: Accessible.Table
            Accessible.name: DatePicking.longDate(picker.languageCode, picker.cursor)

            Keys.onPressed: event => {
                if (event.key === Qt.Key_Left) picker.moveDays(-1)
                else if (event.key === Qt.Key_Right) picker.moveDays(1)
                else if (event.key === Qt.Key_Up) picker.moveDays(-7)
                else if (event.key === Qt.Key_Down) picker.moveDays(7)
                else if (event.key === Qt.Key_PageUp) picker.moveMonths(-1)
                else if (event.key === Qt.Key_PageDown) picker.moveMonths(1)
                else if (event.key === Qt.Key_Home) picker.moveDays(1 - picker.cursorParts.day)
                else if (event.key === Qt.Key_End)
                    picker.moveDays(DatePicking.daysInMonth(picker.cursorParts.year, picker.cursorParts.month)
                                    - picker.cursorParts.day)
                else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)
                    picker.choose(picker.cursor)
                else
                    return
                event.accepted = true
                // The keyboard stays on the grid: a reader is told of the
                // day the cursor moved to (once a new month's days are made).
                Qt.callLater(grid.tellCursorDay)
            }

            function tellCursorDay(): void {
                const cell = dayCells.itemAt(picker.cursorParts.day - 1)
                if (cell !== null && grid.activeFocus && picker.visible)
                    MyKit.tellHighlight(cell)
            }

            // The days of the months around are left blank: plain spacers before the
            // month's first day keep the weekdays in their columns, and are no part
            // of a reader's tree.
            Repeater {
                model: grid.leadingBlanks
                delegate: Item {
                    width: grid.width / 7
                    height: 40
                }
            }
            Repeater {
                id: dayCells
                model: grid.monthDays
                delegate: Item {
                    id: cell
                    required property string modelData
                    readonly property string date: cell.modelData
                    readonly property var dateParts: DatePicking.parts(cell.date)
                    readonly property int day: cell.dateParts.day
                    readonly property bool today: cell.date === picker.todayDate
                    readonly property bool selectable: DatePicking.inRange(cell.date, picker.firstDate, picker.lastDate)
                    readonly property bool current: cell.date === picker.cursor

                    objectName: picker._prefix.length > 0 ? picker._prefix + "Day:" + cell.date : ""
                    // Days out of bounds are shown faded and take no tap.
                    enabled: cell.selectable
                    // The grid has the keyboard; a reader may press a day itself.
                    Accessible.role: Accessible.Button
                    Accessible.name: DatePicking.longDate(picker.languageCode, cell.date)
                    Accessible.selected: cell.current
                    function accessiblePressAction(): void { picker.choose(cell.date) }
                    width: grid.width / 7
                    height: 40

                    Rectangle {
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height) - 4
                        height: width
                        radius: width / 2
                        color: cell.current ? Theme.primaryColor : "transparent"
                        border.width: cell.today && !cell.current ? 1 : 0
                        border.color: Theme.primaryColor
                    }
                    MyText {
                        anchors.centerIn: parent
                        text: cell.day
                        fontSize: 13
                        fontWeight: cell.current ? 600 : undefined
                        color: cell.current ? Theme.contentTheme.primaryForeground : Theme.theme.colorScheme.surfaceForeground
                        opacity: cell.selectable ? 1 : 0.38
                        softWrap: false
                    }
                    FocusRing {
                        shown: cell.current && grid.activeFocus
                        radius: width / 2
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: picker.choose(cell.date)
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            MyButton {
                objectName: picker._prefix.length > 0 ? picker._prefix + "Cancel" : ""
                form: "text"
                backgroundColor: Theme.primaryColor
                onClicked: picker.close()
                MyText { text: qsTrId("cancel"); fontWeight: 600; color: Theme.primaryText; softWrap: false }
            }
            MyButton {
                objectName: picker._prefix.length > 0 ? picker._prefix + "Ok" : ""
                form: "rounded"
                borderRadiusAll: 8
                backgroundColor: Theme.primaryColor
                onClicked: picker.choose(picker.cursor)
                MyText { text: qsTrId("ok"); fontWeight: 600; color: Theme.contentTheme.primaryForeground; softWrap: false }
            }
        }
    }
}
