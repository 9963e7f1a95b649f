pragma ComponentBehavior: Bound
import QtQuick
import Norvia.Core

// Shows the kit's TextPromptDialog when a controller asks TextPromptDialogs
// for a line of text (text_prompt.h), and gives it the answer: the submitted
// text, or none when the dialog closed without it. One lives in the main
// window. objectNames: "textPrompt…" (the parts of TextPromptDialog).
Item {
    id: host

    property int ticket: 0

    function answer(text: string, submitted: bool): void {
        const open = host.ticket
        host.ticket = 0
        if (submitted)
            TextPromptDialogs.submit(open, text)
        else
            TextPromptDialogs.dismiss(open)
    }

    // Gone with the dialog open: the question is dismissed.
    Component.onDestruction: if (host.ticket !== 0) host.answer("", false)

    Connections {
        target: TextPromptDialogs
        function onRequested(ticket: int, title: string, hint: string, actionText: string, numeric: bool): void {
            const dialog = prompt.get()
            if (dialog === null) {
                TextPromptDialogs.dismiss(ticket)
                return
            }
            host.ticket = ticket
            dialog.openWith(title, hint, actionText, numeric)
        }
    }

    // Built the first time a line of text is asked for, not with the window
    // (nor compiled with it).
    LazyObject {
        id: prompt
        host: host
        source: Qt.resolvedUrl("TextPromptDialog.qml")
        initialProperties: ({ objectName: "textPrompt" })
    }

    Connections {
        target: prompt.object
        function onSubmitted(text: string) { host.answer(text, true) }
        function onDismissed() { if (host.ticket !== 0) host.answer("", false) }
    }
}
