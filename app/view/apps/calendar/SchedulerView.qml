pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A scheduler: a title row (previous, next, today, the shown span, the view
// choice) over a day, week or work-week time grid, or the schedule of the
// coming days. Appointments come from a DataSource and are drawn where their
// times fall; one may be dragged onto another slot. A tap on a slot, or Enter
// or Space on the slot the keyboard is on, selects it; choosing a slot other
// than the selected one reports it.
//   dataSource         the appointments
//   views              the views offered ("day", "week", "workWeek", "schedule")
//   view               the view shown
//   today              "yyyy-MM-dd": the day the view opens on and marks
//   openingHour        the hour shown at the grid's top when it opens
//   nowMinute          the current minute of today (-1: no line for now)
//   signal selectionChanged(date, minute)   a slot of another day or hour
//   signal dragEnded(appointmentId, date, minute)  an appointment let go; the
//                      date is "" when it was let go outside the grid
// Keyboard: Tab reaches the grid; the arrows move between slots (Left and
// Right by a day, Up and Down by an hour), Enter or Space selects.
// objectNames: "schedulerTitle", "schedulerPrevious", "schedulerNext",
// "schedulerToday", "schedulerView:<view>", "schedulerGrid",
// "schedulerDay:<date>", "schedulerSlot:<date>:<hour>" (the selected slot),
// "appointment:<subject>", "schedule", "scheduleDay:<date>".
ColumnLayout {
    id: scheduler

    property DataSource dataSource
    property var views: ["day", "week", "workWeek", "schedule"]
    property string view: "week"
    property string today: DatePicking.today()
    property int openingHour: 8
    property int nowMinute: -1
    property string shownDate: scheduler.today
    property real hourHeight: 48
    readonly property real gutter: 52
    readonly property string languageCode: AppNotifier.languageCode
    readonly property string firstDate: SchedulerDates.firstDate(scheduler.view, scheduler.shownDate)
    readonly property int dayCount: SchedulerDates.dayCount(scheduler.view)
    readonly property bool timeGrid: scheduler.view !== "schedule"
    // A narrow page: the shown span under the buttons, the view choice under
    // it in two even columns.
    readonly property bool narrow: scheduler.width < 560
    // The selected slot and the slot the keyboard is on: a day and an hour.
    property string selectedDate
    property int selectedHour: -1
    property int cursorDay: 0
    property int cursorHour: scheduler.openingHour

    signal selectionChanged(string date, int minute)
    signal dragEnded(int appointmentId, string date, int minute)

    function dateOfColumn(column: int): string {
        return SchedulerDates.addDays(scheduler.firstDate, column)
    }

    function select(date: string, hour: int): void {
        if (date === scheduler.selectedDate && hour === scheduler.selectedHour)
            return
        scheduler.selectedDate = date
        scheduler.selectedHour = hour
        scheduler.selectionChanged(date, hour < 0 ? 0 : hour * 60)
    }

    function viewLabel(name: string): string {
        return name === "day" ? qsTrId("day") : name === "week" ? qsTrId("week")
             : name === "workWeek" ? qsTrId("work_week") : qsTrId("schedule")
    }

    spacing: 12

    // The title row; on a narrow page the shown span and the view choice go
    // under it.
    Flow {
        Layout.fillWidth: true
        spacing: 12

        RowLayout {
            id: titleRow
            spacing: 8

            SquareButton {
                objectName: "schedulerPrevious"
                glyph: "chevronLeft"
                accent: Theme.primaryText
                Accessible.name: qsTrId("previous")
                onTap: scheduler.shownDate = SchedulerDates.addDays(scheduler.shownDate, -SchedulerDates.step(scheduler.view))
            }
            SquareButton {
                objectName: "schedulerNext"
                glyph: "chevronRight"
                accent: Theme.primaryText
                Accessible.name: qsTrId("next")
                onTap: scheduler.shownDate = SchedulerDates.addDays(scheduler.shownDate, SchedulerDates.step(scheduler.view))
            }
            MyButton {
                objectName: "schedulerToday"
                form: "outlined"
                borderColor: Theme.primaryColor
                tapTargetSize: "shrinkWrap"
                onClicked: scheduler.shownDate = scheduler.today
                MyText {
                    text: qsTrId("today")
                    fontWeight: 600
                    color: Theme.primaryText
                    softWrap: false
                }
            }
        }

        Item {
            width: scheduler.narrow ? scheduler.width : schedulerTitle.implicitWidth + 4
            height: scheduler.narrow ? schedulerTitle.implicitHeight : titleRow.height
            MyText {
                id: schedulerTitle
                objectName: "schedulerTitle"
                x: scheduler.narrow ? 0 : 4
                width: parent.width - x
                anchors.verticalCenter: parent.verticalCenter
                text: SchedulerDates.title(scheduler.view, scheduler.shownDate, scheduler.languageCode)
                type: "titleMedium"
                fontWeight: 600
                maxLines: 1
                softWrap: false
                overflow: "ellipsis"
            }
        }

        // The view choice (two by two on a narrow page).
        Grid {
            id: viewChoice
            columns: scheduler.narrow ? 2 : 4
            spacing: 4
            Repeater {
                model: scheduler.views
                delegate: MyContainer {
                    id: choice
                    required property string modelData
                    readonly property bool chosen: choice.modelData === scheduler.view
                    objectName: "schedulerView:" + choice.modelData
                    paddingAll: 0
                    width: scheduler.narrow ? (scheduler.width - viewChoice.spacing) / 2 : choiceLabel.implicitWidth + 20
                    height: 32
                    borderRadiusAll: 6
                    color: choice.chosen ? Theme.primaryColor : Theme.withAlpha(Theme.primaryColor, 20)
                    activeFocusOnTab: true
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: choiceLabel.text
                    Accessible.checked: choice.chosen
                    function accessiblePressAction(): void { scheduler.view = choice.modelData }
                    function accessibleToggleAction(): void { scheduler.view = choice.modelData }
                    Keys.onReturnPressed: scheduler.view = choice.modelData
                    Keys.onSpacePressed: scheduler.view = choice.modelData
                    onTap: scheduler.view = choice.modelData
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    FocusRing { parent: choice; shown: choice.activeFocus; radius: 9 }

                    MyText {
                        id: choiceLabel
                        anchors.centerIn: parent
                        width: Math.min(choiceLabel.implicitWidth, choice.width - 12)
                        text: scheduler.viewLabel(choice.modelData)
                        type: "labelMedium"
                        color: choice.chosen ? Theme.contentTheme.primaryForeground : Theme.primaryText
                        maxLines: 1
                        softWrap: false
                        overflow: "ellipsis"
                    }
                }
            }
        }
    }

    // The day names over the grid's columns.
    Row {
        visible: scheduler.timeGrid
        Layout.fillWidth: true
        Layout.leftMargin: scheduler.gutter
        readonly property real columnWidth: (scheduler.width - scheduler.gutter) / scheduler.dayCount

        Repeater {
            model: scheduler.timeGrid ? scheduler.dayCount : 0
            delegate: Column {
                id: dayHead
                required property int index
                readonly property string date: scheduler.dateOfColumn(dayHead.index)
                readonly property bool isToday: dayHead.date === scheduler.today
                objectName: "schedulerDay:" + dayHead.date
                width: (scheduler.width - scheduler.gutter) / scheduler.dayCount
                spacing: 2

                MyText {
                    width: parent.width
                    text: SchedulerDates.weekdayName(dayHead.date, scheduler.languageCode)
                    type: "labelMedium"
                    textAlign: "center"
                    muted: !dayHead.isToday
                    color: dayHead.isToday ? Theme.primaryText : undefined
                    maxLines: 1
                    softWrap: false
                    overflow: "ellipsis"
                }
                MyText {
                    width: parent.width
                    text: SchedulerDates.dayNumber(dayHead.date)
                    type: "titleMedium"
                    fontWeight: 600
                    textAlign: "center"
                    color: dayHead.isToday ? Theme.primaryText : undefined
                    softWrap: false
                }
            }
        }
    }

    // The time grid.
    Flickable {
        id: flick
        visible: scheduler.timeGrid
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        contentWidth: width
        contentHeight: 24 * scheduler.hourHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: KitScrollBar {}
        Component.onCompleted: flick.contentY = Math.max(0, Math.min(scheduler.openingHour * scheduler.hourHeight,
                                                                     flick.contentHeight - flick.height))

        Item {
            id: grid
            objectName: "schedulerGrid"
            width: flick.width
            height: flick.contentHeight
            readonly property real columnWidth: (grid.width - scheduler.gutter) / scheduler.dayCount
            activeFocusOnTab: scheduler.timeGrid
            Accessible.role: Accessible.Table
            Accessible.name: SchedulerDates.title(scheduler.view, scheduler.shownDate, scheduler.languageCode)

            function columnAt(x: real): int {
                return Math.floor((x - scheduler.gutter) / grid.columnWidth)
            }

            function keepCursorShown(): void {
                const top = scheduler.cursorHour * scheduler.hourHeight
                if (top < flick.contentY)
                    flick.contentY = top
                else if (top + scheduler.hourHeight > flick.contentY + flick.height)
                    flick.contentY = top + scheduler.hourHeight - flick.height
            }

            Keys.onPressed: event => {
                if (event.key === Qt.Key_Left)
                    scheduler.cursorDay = Math.max(0, scheduler.cursorDay - 1)
                else if (event.key === Qt.Key_Right)
                    scheduler.cursorDay = Math.min(scheduler.dayCount - 1, scheduler.cursorDay + 1)
                else if (event.key === Qt.Key_Up)
                    scheduler.cursorHour = Math.max(0, scheduler.cursorHour - 1)
                else if (event.key === Qt.Key_Down)
                    scheduler.cursorHour = Math.min(23, scheduler.cursorHour + 1)
                else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)
                    scheduler.select(scheduler.dateOfColumn(scheduler.cursorDay), scheduler.cursorHour)
                else
                    return
                grid.keepCursorShown()
                event.accepted = true
            }

            // Hour lines and labels.
            Repeater {
                model: 24
                delegate: Item {
                    id: hourRow
                    required property int index
                    y: hourRow.index * scheduler.hourHeight
                    width: grid.width
                    height: scheduler.hourHeight

                    MyText {
                        x: 0
                        y: 2
                        width: scheduler.gutter - 8
                        text: SchedulerDates.hourLabel(hourRow.index)
                        type: "bodySmall"
                        muted: true
                        textAlign: "end"
                        softWrap: false
                    }
                    Rectangle {
                        x: scheduler.gutter
                        width: grid.width - scheduler.gutter
                        height: 1
                        color: Theme.theme.dividerColor
                    }
                }
            }

            // Day columns: today's tinted, a line between days.
            Repeater {
                model: scheduler.dayCount
                delegate: Rectangle {
                    id: column
                    required property int index
                    x: scheduler.gutter + column.index * grid.columnWidth
                    width: grid.columnWidth
                    height: grid.height
                    color: scheduler.dateOfColumn(column.index) === scheduler.today
                           ? Theme.withAlpha(Theme.primaryColor, 12) : "transparent"
                    Rectangle {
                        width: 1
                        height: parent.height
                        color: Theme.theme.dividerColor
                    }
                }
            }

            // The selected slot.
            Rectangle {
                readonly property int column: SchedulerDates.daysBetween(scheduler.firstDate, scheduler.selectedDate)
                objectName: scheduler.selectedHour >= 0 ? "schedulerSlot:" + scheduler.selectedDate + ":" + scheduler.selectedHour : ""
                visible: scheduler.selectedHour >= 0 && column >= 0 && column < scheduler.dayCount
                x: scheduler.gutter + column * grid.columnWidth + 1
                y: scheduler.selectedHour * scheduler.hourHeight + 1
                width: grid.columnWidth - 1
                height: scheduler.hourHeight - 1
                color: Theme.withAlpha(Theme.primaryColor, 40)
            }

            // The keyboard's slot.
            Rectangle {
                visible: grid.activeFocus
                x: scheduler.gutter + scheduler.cursorDay * grid.columnWidth + 1
                y: scheduler.cursorHour * scheduler.hourHeight + 1
                width: grid.columnWidth - 2
                height: scheduler.hourHeight - 2
                color: "transparent"
                border.width: 2
                border.color: Theme.focusColor
                radius: 2
            }

            MouseArea {
                anchors.fill: parent
                onClicked: mouse => {
                    const column = grid.columnAt(mouse.x)
                    if (column < 0 || column >= scheduler.dayCount)
                        return
                    const hour = Math.min(23, Math.floor(mouse.y / scheduler.hourHeight))
                    scheduler.cursorDay = column
                    scheduler.cursorHour = hour
                    grid.forceActiveFocus()
                    scheduler.select(scheduler.dateOfColumn(column), hour)
                }
            }

            // Now.
            Rectangle {
                readonly property int column: SchedulerDates.daysBetween(scheduler.firstDate, scheduler.today)
                visible: scheduler.nowMinute >= 0 && column >= 0 && column < scheduler.dayCount
                x: scheduler.gutter + column * grid.columnWidth
                y: scheduler.nowMinute / 60 * scheduler.hourHeight
                width: grid.columnWidth
                height: 2
                color: Theme.contentTheme.danger
                z: 2
            }

            // The appointments.
            Repeater {
                model: scheduler.dataSource && scheduler.timeGrid
                       ? (scheduler.dataSource.revision, scheduler.dataSource.segments(scheduler.firstDate, scheduler.dayCount))
                       : []
                delegate: Rectangle {
                    id: appointment
                    required property var modelData
                    readonly property real laneWidth: (grid.columnWidth - 4) / appointment.modelData.lanes
                    readonly property real baseX: scheduler.gutter + appointment.modelData.day * grid.columnWidth + 2
                                                  + appointment.modelData.lane * appointment.laneWidth
                    readonly property real baseY: appointment.modelData.startMinute / 60 * scheduler.hourHeight + 1
                    readonly property color ink: SchedulerDates.textColorOn(appointment.modelData.color)
                    objectName: "appointment:" + appointment.modelData.subject
                    x: appointment.baseX
                    y: appointment.baseY
                    z: dragArea.drag.active ? 10 : 3
                    width: Math.max(4, appointment.laneWidth - 2)
                    height: Math.max(22, (appointment.modelData.endMinute - appointment.modelData.startMinute) / 60
                                         * scheduler.hourHeight - 2)
                    radius: 4
                    color: appointment.modelData.color
                    opacity: dragArea.drag.active ? 0.85 : 1
                    clip: true
                    // Dragged, not pressed: a reader reads it as an entry of the day.
                    Accessible.role: Accessible.ListItem
                    Accessible.name: appointment.modelData.subject + ", " + appointment.modelData.timeText

                    Column {
                        x: 6
                        y: 3
                        width: parent.width - 10
                        MyText {
                            width: parent.width
                            text: appointment.modelData.subject
                            type: "labelMedium"
                            color: appointment.ink
                            maxLines: 1
                            softWrap: false
                            overflow: "ellipsis"
                        }
                        MyText {
                            width: parent.width
                            visible: appointment.height > 40
                            text: appointment.modelData.timeText
                            type: "bodySmall"
                            color: appointment.ink
                            maxLines: 1
                            softWrap: false
                            overflow: "ellipsis"
                        }
                    }

                    MouseArea {
                        id: dragArea
                        anchors.fill: parent
                        cursorShape: drag.active ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                        preventStealing: true
                        drag.target: appointment
                        drag.threshold: 4
                        drag.smoothed: false
                        onReleased: {
                            if (!dragArea.drag.active)
                                return
                            const centre = appointment.x + appointment.width / 2
                            const column = grid.columnAt(centre)
                            const minute = Math.floor(appointment.y / scheduler.hourHeight * 60)
                            const inside = column >= 0 && column < scheduler.dayCount && minute >= 0 && minute < 24 * 60
                            const id = appointment.modelData.appointmentId
                            // Back in place: the drop redraws it where it lands.
                            appointment.x = Qt.binding(() => appointment.baseX)
                            appointment.y = Qt.binding(() => appointment.baseY)
                            scheduler.dragEnded(id, inside ? scheduler.dateOfColumn(column) : "", inside ? minute : -1)
                        }
                    }
                }
            }
        }
    }

    // The schedule: the coming days that have appointments.
    ListView {
        id: schedule
        objectName: "schedule"
        visible: !scheduler.timeGrid
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        spacing: 12
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: KitScrollBar {}
        model: scheduler.dataSource && !scheduler.timeGrid
               ? (scheduler.dataSource.revision, scheduler.dataSource.agenda(scheduler.firstDate, scheduler.dayCount))
               : []

        delegate: ColumnLayout {
            id: scheduleDay
            required property var modelData
            width: schedule.width
            spacing: 6

            MyText {
                objectName: "scheduleDay:" + scheduleDay.modelData.date
                Layout.fillWidth: true
                text: SchedulerDates.scheduleDay(scheduleDay.modelData.date, scheduler.languageCode)
                type: "labelLarge"
                fontWeight: 600
                color: scheduleDay.modelData.date === scheduler.today ? Theme.primaryText : undefined
                maxLines: 1
                softWrap: false
                overflow: "ellipsis"
            }
            Repeater {
                model: scheduleDay.modelData.appointments
                delegate: RowLayout {
                    id: entry
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 12

                    Rectangle {
                        Layout.preferredWidth: 4
                        Layout.fillHeight: true
                        radius: 2
                        color: entry.modelData.color
                    }
                    MyText {
                        Layout.preferredWidth: 110
                        text: entry.modelData.timeText
                        type: "bodySmall"
                        muted: true
                        maxLines: 1
                        softWrap: false
                        overflow: "ellipsis"
                    }
                    MyText {
                        Layout.fillWidth: true
                        text: entry.modelData.subject
                        fontWeight: 600
                        maxLines: 1
                        softWrap: false
                        overflow: "ellipsis"
                    }
                }
            }
        }

        MyText {
            anchors.centerIn: parent
            visible: schedule.count === 0
            text: qsTrId("no_events")
            muted: true
        }
    }
}
