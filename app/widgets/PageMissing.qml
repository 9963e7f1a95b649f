pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A page that shows one record, opened without one (its route typed into Go
// to without the record it names) or with one the gateway does not have: it
// says so where the record would stand, with a button back to the page its
// records are chosen from. The page scaffold shows it in place of the whole body.
//   text                  what is missing (the page's own words)
//   backText              the button's words
//   signal backRequested() the button was pressed
MyCard {
    id: missing
    objectName: "pageMissing"

    property string text
    property string backText

    signal backRequested()

    paddingAll: 24

    ColumnLayout {
        width: parent.width
        spacing: 16
        MyText {
            objectName: "pageMissingText"
            Layout.fillWidth: true
            text: missing.text
            textAlign: "center"
            muted: true
        }
        MyButton {
            objectName: "pageMissingBack"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: parent.width
            form: "rounded"
            backgroundColor: Theme.primaryColor
            onClicked: missing.backRequested()
            RowLayout {
                spacing: 8
                MyIcon { name: "chevronLeft"; size: 16; color: Theme.contentTheme.primaryForeground }
                MyText {
                    Layout.maximumWidth: missing.width - 120
                    text: missing.backText
                    fontWeight: 600
                    color: Theme.contentTheme.primaryForeground
                    maxLines: 2
                    overflow: "ellipsis"
                }
            }
        }
    }
}
