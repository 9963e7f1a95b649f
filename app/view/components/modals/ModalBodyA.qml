pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia

// The body of the standard, full-width and centre dialogs: a short text, a
// muted line, then a filler text three times, cut after 3, 4 and 4 lines.
//   filler   the filler text
ColumnLayout {
    id: body

    property string filler

    Layout.fillWidth: true
    Layout.leftMargin: 20
    Layout.rightMargin: 20
    Layout.bottomMargin: 20
    spacing: 0

    MyText {
        Layout.fillWidth: true
        text: "Text in Modal"
        fontWeight: 600
    }
    MyText {
        Layout.fillWidth: true
        Layout.topMargin: 20
        text: "Duis mollis, est non commodo luctus, nisi erat porttitor ligula."
        muted: true
    }
    MyDivider {
        Layout.fillWidth: true
        implicitHeight: 40
    }
    MyText {
        Layout.fillWidth: true
        text: "Overflowing text to show scroll behavior"
        fontWeight: 600
    }
    Repeater {
        model: [3, 4, 4]
        delegate: MyText {
            id: copy
            required property int modelData
            Layout.fillWidth: true
            Layout.topMargin: 12
            // The lines it draws: a text cut after some lines that ends up
            // shorter than that reports the height of one line, and the
            // copies below would be drawn over it.
            Layout.preferredHeight: copy.label.contentHeight
            text: body.filler
            xMuted: true
            maxLines: copy.modelData
            overflow: "ellipsis"
        }
    }
}
