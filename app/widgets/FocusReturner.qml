import QtQuick
import QtQuick.Templates as T
import Norvia.Core

// Gives the keyboard focus back when `popup` has closed: to the control that
// had it when the pop-up opened, or to the page's first control when that one
// is gone or hidden (FocusReturn). Declare one in each kind of dialog.
QtObject {
    id: returner

    required property T.Popup popup
    property Item opener: null

    // Inside the file, not its root: a Connections at the root of a type
    // resolves its handlers' names where the type is used.
    readonly property Connections watcher: Connections {
        target: returner.popup

        function onAboutToShow() {
            returner.opener = FocusReturn.opener(returner.popup.parent)
        }

        function onClosed() {
            const opener = returner.opener
            returner.opener = null
            FocusReturn.restore(opener)
        }
    }
}
