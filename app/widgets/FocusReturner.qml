import QtQuick
import QtQuick.Templates as T
import Norvia.Core

// Enters `popup` in the register of what is open over the page
// (PopupRegister) while it is open, with the control that opened it: the one
// clicked, or the one the keys were on (FocusReturn.opener). Once it has
// closed, the focus goes back to that control, or to what took its place
// (FocusReturn). Declare one in every kind of pop-up: dialogs, pickers,
// drop-down lists, menus, panels.
QtObject {
    id: returner

    required property T.Popup popup

    // Inside the file, not its root: a Connections at the root of a type
    // resolves its handlers' names where the type is used.
    readonly property Connections watcher: Connections {
        target: returner.popup

        function onAboutToShow() {
            PopupRegister.opened(returner.popup, FocusReturn.opener(returner.popup.parent))
        }

        function onClosed() {
            PopupRegister.closed(returner.popup)
        }
    }
}
