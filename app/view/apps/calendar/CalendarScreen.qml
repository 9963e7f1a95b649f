pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// The sample calendar: the scheduler over the controller's events, opening on
// the week. Choosing another slot opens the "Add Event" dialog for it; an
// event dragged onto another slot moves there, onto the whole hour.
PageScaffold {
    id: screen
    objectName: "CalendarScreen"

    readonly property CalendarController controller: ControllerRegistry.put("CalendarController", "") as CalendarController

    title: qsTrId("calendar")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("calendar") }]

    MyCard {
        objectName: "calendarCard"
        x: Theme.flexSpacing
        width: parent.width - 2 * Theme.flexSpacing
        height: 700
        paddingAll: 16

        SchedulerView {
            objectName: "scheduler"
            anchors.fill: parent
            dataSource: screen.controller.events
            views: screen.controller.calendarViews
            view: "week"
            today: screen.controller.today
            openingHour: Math.max(0, screen.controller.currentHour - 1)
            nowMinute: screen.controller.currentMinute
            onSelectionChanged: (date, minute) => {
                screen.controller.selectSlot(date, minute)
                addDialog.dialog().open()
            }
            onDragEnded: (appointmentId, date, minute) => screen.controller.dropAppointment(appointmentId, date, minute)
        }
    }

    LazyObject {
        id: addDialog
        host: screen
        component: Component {
            AddEventDialog {
                objectName: "addEventDialog"
                controller: screen.controller
            }
        }
        function dialog(): AddEventDialog { return addDialog.get() as AddEventDialog }
    }
}
