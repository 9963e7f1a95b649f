import QtQuick
import QtQuick.Layouts
import Norvia

// modalHeading: a dialog's title at the start and the close glyph at the end,
// 20 inside the dialog's top and sides; the glyph calls closeClicked (the
// dialogs give it the navigator's back step).
RowLayout {
    id: heading

    property string title

    signal closeClicked()

    Layout.fillWidth: true
    Layout.topMargin: 20
    Layout.leftMargin: 20
    Layout.rightMargin: 20
    spacing: 12

    MyText {
        objectName: "modalHeadingTitle"
        Layout.fillWidth: true
        text: heading.title
        type: "titleMedium"
        fontWeight: 600
    }
    ModalCloseIcon {
        objectName: "modalHeadingClose"
        dialogName: heading.title
        onClicked: heading.closeClicked()
    }
}
