import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A blue button that opens a web page: a white outline-set glyph and a white
// label (the links page, and the dashboard's subscribe button).
//   glyph   outline-set code point
//   label   the shown text
//   signal clicked()
MyButton {
    id: button

    property int glyph
    property string label

    backgroundColor: Theme.primaryColor
    Accessible.name: button.label

    RowLayout {
        spacing: 12

        MyIcon {
            code: button.glyph
            size: 16
            color: "white"
        }
        MyText {
            text: button.label
            fontWeight: 600
            color: "white"
            softWrap: false
        }
    }
}
