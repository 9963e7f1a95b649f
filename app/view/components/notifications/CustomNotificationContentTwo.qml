import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A sample toast as a card: the message, a divider and two actions, "Tack
// Action" (which does nothing) and "Close"; closing it leaves an empty box
// until the page is opened again.
//   tint   its colour; unset, the card's own colour
//   label  what a reader calls it, told apart from the page's other toasts
Item {
    id: toast

    property var tint
    property bool hidden: false
    property string label: "Toast"
    readonly property bool tinted: toast.tint !== undefined && toast.tint !== null
    // White on its colour; the palette's dark colour on the card, in both themes.
    readonly property color message: toast.tinted ? "white" : Theme.color("dark")

    function onShowBasicNotification(): void {
        toast.hidden = !toast.hidden
    }

    Layout.fillWidth: true
    implicitHeight: toast.hidden ? 0 : card.implicitHeight
    visible: !toast.hidden
    // Each toast's controls stand together for a reader, apart from the next
    // toast's "Close".
    Accessible.role: Accessible.Grouping
    Accessible.name: toast.label

    MyCard {
        id: card
        width: toast.width
        color: toast.tinted ? toast.tint : Theme.theme.cardColor

        ColumnLayout {
            width: parent.width
            spacing: 0
            MyText {
                Layout.fillWidth: true
                text: "Hello, world! This is a toast message."
                type: "bodySmall"
                fontWeight: 600
                color: toast.message
            }
            MyDivider {
                Layout.fillWidth: true
                implicitHeight: 28
                color: toast.tinted ? Theme.withAlpha("white", 90) : Theme.theme.dividerColor
            }
            RowLayout {
                spacing: 20
                MyContainer {
                    paddingAll: 8
                    color: toast.tinted ? "white" : Theme.color("primary")
                    MyText {
                        text: "Tack Action"
                        type: "bodySmall"
                        fontWeight: 600
                        softWrap: false
                        color: toast.tinted ? Theme.color("dark") : "white"
                    }
                }
                MyContainer {
                    id: closeButton
                    objectName: "toastTwoClose"
                    paddingAll: 8
                    color: Theme.color("secondary")
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    function accessiblePressAction(): void { toast.onShowBasicNotification() }
                    Accessible.name: "Close"
                    Keys.onSpacePressed: toast.onShowBasicNotification()
                    Keys.onReturnPressed: toast.onShowBasicNotification()
                    onTap: toast.onShowBasicNotification()
                    MyText {
                        text: "Close"
                        type: "bodyMedium"
                        fontWeight: 600
                        softWrap: false
                        color: "white"
                    }
                    // White on a coloured toast, as its words; the focus colour on the card.
                    FocusRing { parent: closeButton; border.color: toast.tinted ? "white" : Theme.focusColor }
                }
            }
        }
    }
}
