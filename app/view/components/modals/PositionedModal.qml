import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A dialog 300 wide centred within a 350-wide band along one edge of the
// window: its inset is 0 on three sides and, on the side away from its edge,
// the window's extent on that axis less 350 (never below 0), taken when it is
// built. A plain heading, one filler text of at most 6 lines, and "Close" and
// "Save", which close it (the page's own dialog).
//   edge      "top", "bottom", "left" or "right"
//   heading   its name
//   filler    the filler text
//   farInset  the inset on the side away from the edge
GalleryModal {
    id: modal

    property string edge: "top"
    property string heading
    property string filler
    property real farInset

    accessibleName: modal.heading
    insets: ({
        left: modal.edge === "right" ? modal.farInset : 0,
        top: modal.edge === "bottom" ? modal.farInset : 0,
        right: modal.edge === "left" ? modal.farInset : 0,
        bottom: modal.edge === "top" ? modal.farInset : 0
    })
    minWidth: 300
    maxWidth: 300

    ColumnLayout {
        width: modal.availableWidth
        spacing: 0

        MyText {
            Layout.fillWidth: true
            Layout.margins: 16
            text: modal.heading
            type: "titleMedium"
            fontWeight: 600
        }
        MyDivider {
            Layout.fillWidth: true
            implicitHeight: 1
        }
        MyText {
            Layout.fillWidth: true
            Layout.margins: 16
            text: modal.filler
            muted: true
            maxLines: 6
            overflow: "ellipsis"
        }
        MyDivider {
            Layout.fillWidth: true
            implicitHeight: 0
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.margins: 12
            spacing: 16
            MyButton {
                objectName: "modalClose"
                form: "rounded"
                backgroundColor: Theme.withAlpha(Theme.color("secondary"), 36)
                onClicked: modal.popOwnContext()
                MyText {
                    text: "Close"
                    fontWeight: 600
                    color: Theme.color("secondary")
                    softWrap: false
                }
            }
            MyButton {
                objectName: "modalSave"
                form: "rounded"
                backgroundColor: Theme.color("primary")
                onClicked: modal.popOwnContext()
                MyText {
                    text: "Save"
                    fontWeight: 600
                    color: Theme.onColor("primary")
                    softWrap: false
                }
            }
        }
    }
}
