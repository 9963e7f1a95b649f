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
            if (host.datePicker === null)
                host.datePicker = datePickerComponent.createObject(host) as DatePickerDialog
            host.dateTicket = ticket
            host.datePicker.firstDate = first
            host.datePicker.lastDate = last
            host.datePicker.openAt(initial)
        }
        function onTimeRequested(ticket: int, initial: string): void {
            if (host.timePicker === null)
                host.timePicker = timePickerComponent.createObject(host) as TimePickerDialog
            host.timeTicket = ticket
            host.timePicker.openAt(initial)
        }
    }

    // The pop-ups are built the first time one is asked for, not with the
    // window.
    property DatePickerDialog datePicker: null
    property TimePickerDialog timePicker: null

    Component {
        id: datePickerComponent
        DatePickerDialog {
            objectName: "pickerDate"
            onPicked: date => host.answerDate(date)
            // Closed without a day: answered once the close has settled (a pick
            // closes first and answers right after).
            onClosed: dateClosed.restart()
        }
    }

    Timer {
        id: dateClosed
        interval: 0
        onTriggered: if (host.dateTicket !== 0) host.answerDate("")
    }

    Timer {
        id: timeClosed
        interval: 0
        onTriggered: if (host.timeTicket !== 0) host.answerTime("")
    }

    Component {
        id: timePickerComponent
        TimePickerDialog {
            objectName: "pickerTime"
            onPicked: time => host.answerTime(time)
            onClosed: timeClosed.restart()
        }
    }
}
