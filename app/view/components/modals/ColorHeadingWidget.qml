import QtQuick
import QtQuick.Layouts
import Norvia

// colorHeadingWidget: a bar of square corners in the given colour holding
// "Color Heading" at the start and the close glyph at the end, both in the
// colour drawn on it; the glyph calls closeClicked.
//   tint, ink   the bar's colour and the colour on it
Rectangle {
    id: bar

    property color tint
    property color ink: "white"

    signal closeClicked()

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 24
    color: bar.tint

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        MyText {
            Layout.fillWidth: true
            text: "Color Heading"
            fontWeight: 600
            color: bar.ink
        }
        ModalCloseIcon {
            objectName: "colorHeadingClose"
            dialogName: "Color Heading"
            color: bar.ink
            ringColor: bar.ink
            onClicked: bar.closeClicked()
        }
    }
}
