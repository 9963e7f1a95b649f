import QtQuick
import Norvia
import Norvia.Core

// "Back to Home" of the error pages: the house glyph and the label in white
// on the palette's info colour, corner radius 4, without elevation.
MyButton {
    id: button
    elevation: 0
    borderRadiusAll: 4
    backgroundColor: Theme.color("info")
    Accessible.name: "Back to Home"
    Row {
        spacing: 8
        MyIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "house"
            size: 16
            color: "white"
        }
        MyText {
            anchors.verticalCenter: parent.verticalCenter
            text: "Back to Home"
            type: "labelMedium"
            color: "white"
            softWrap: false
        }
    }
}
