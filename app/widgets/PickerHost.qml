pragma ComponentBehavior: Bound
import QtQuick
import Norvia.Core

// Shows the kit's calendar and clock when a controller asks DateTimeDialogs
// for a date or a time (date_time_picker.h), and gives it the answer: the day
// or time picked, or none when the pop-up closed without one. One lives in the
// main window. objectNames: "pickerDate…" and "pickerTime…" (the parts of
// DatePickerDialog and TimePickerDialog).
Item {
    id: host

    property int dateTicket: 0
    property int timeTicket: 0

    function answerDate(value: string): void {
        const ticket = host.dateTicket
        host.dateTicket = 0
        DateTimeDialogs.answer(ticket, value)
    }

    function answerTime(value: string): void {
        const ticket = host.timeTicket
        host.timeTicket = 0
        DateTimeDialogs.answer(ticket, value)
    }

    // Gone with a pop-up open: the pick is cancelled.
    Component.onDestruction: {
        if (host.dateTicket !== 0) host.answerDate("")
        if (host.timeTicket !== 0) host.answerTime("")
    }

    Connections {
        target: DateTimeDialogs
        function onDateRequested(ticket: int, initial: string, first: string, last: string): void {
            const picker = datePicker.get()
            if (picker === null) {
                DateTimeDialogs.answer(ticket, "")
                return
            }
            host.dateTicket = ticket
            picker.firstDate = first
            picker.lastDate = last
            picker.openAt(initial)
        }
        function onTimeRequested(ticket: int, initial: string): void {
            const picker = timePicker.get()
            if (picker === null) {
                DateTimeDialogs.answer(ticket, "")
                return
            }
            host.timeTicket = ticket
            picker.openAt(initial)
        }
    }

    // The pop-ups are built the first time one is asked for, not with the
    // window (nor compiled with it).
    LazyObject {
        id: datePicker
        host: host
        source: Qt.resolvedUrl("DatePickerDialog.qml")
        initialProperties: ({ objectName: "pickerDate" })
    }

    Connections {
        target: datePicker.object
        function onPicked(date: string) { host.answerDate(date) }
        // Closed without a day: answered once the close has settled (a pick
        // closes first and answers right after).
        function onClosed() { dateClosed.restart() }
    }

    Timer {
        id: dateClosed
        interval: 0
        onTriggered: if (host.dateTicket !== 0) host.answerDate("")
    }

    LazyObject {
        id: timePicker
        host: host
        source: Qt.resolvedUrl("TimePickerDialog.qml")
        initialProperties: ({ objectName: "pickerTime" })
    }

    Connections {
        target: timePicker.object
        function onPicked(time: string) { host.answerTime(time) }
        function onClosed() { timeClosed.restart() }
    }

    Timer {
        id: timeClosed
        interval: 0
        onTriggered: if (host.timeTicket !== 0) host.answerTime("")
    }
}
