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
            if (host.dialog === null)
                host.dialog = dialogComponent.createObject(host) as TextPromptDialog
            host.ticket = ticket
            host.dialog.openWith(title, hint, actionText, numeric)
        }
    }

    // Built the first time a line of text is asked for, not with the window.
    property TextPromptDialog dialog: null

    Component {
        id: dialogComponent
        TextPromptDialog {
            objectName: "textPrompt"
            onSubmitted: text => host.answer(text, true)
            onDismissed: if (host.ticket !== 0) host.answer("", false)
        }
    }
}
