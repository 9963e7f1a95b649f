import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A sample toast: a box in its colour holding the message and a small close
// glyph; closing it leaves an empty box until the page is opened again.
//   tint   its colour (default the palette's secondary)
//   label  what a reader calls it, told apart from the page's other toasts
Item {
    id: toast

    property color tint: Theme.color("secondary")
    property bool hidden: false
    property string label: "Toast"

    function onShowBasicNotification(): void {
        toast.hidden = !toast.hidden
    }

    Layout.fillWidth: true
    implicitHeight: toast.hidden ? 0 : box.implicitHeight
    visible: !toast.hidden
    // Each toast's controls stand together for a reader, apart from the next
    // toast's "Close".
    Accessible.role: Accessible.Grouping
    Accessible.name: toast.label

    MyContainer {
        id: box
        width: toast.width
        padding: MySpacing.xy(12, 4)
        color: toast.tint

        RowLayout {
            width: parent.width
            spacing: 8
            MyText {
                Layout.fillWidth: true
                text: "Hello, world! This is a toast message."
                type: "bodySmall"
                fontWeight: 600
                muted: true
                color: "white"
            }
            MyButton {
                objectName: "toastOneClose"
                form: "text"
                tapTargetSize: "shrinkWrap"
                padding: 6
                splashColor: Theme.withAlpha("white", 40)
                Accessible.name: "Close"
                onClicked: toast.onShowBasicNotification()
                MyIcon {
                    name: "x"
                    size: 12
                    color: "white"
                }
            }
        }
    }
}
