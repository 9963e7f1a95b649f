import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The static dialog: 400 wide, closed neither by a tap outside nor by Escape;
// its close glyph, "Close" and "Save" close it (the page's own dialog), and
// Back, the application's own navigation, as it closes every dialog.
//   filler   the filler text
GalleryModal {
    id: modal

    property string filler

    accessibleName: "Static Modal"
    dismissible: false
    escapeCloses: false
    minWidth: 400
    maxWidth: 400

    ColumnLayout {
        width: modal.availableWidth
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 20
            spacing: 12
            MyText {
                Layout.fillWidth: true
                text: "Static Modal"
                type: "titleMedium"
                fontWeight: 600
            }
            ModalCloseIcon {
                objectName: "staticModalCloseIcon"
                dialogName: modal.accessibleName
                size: 20
                color: Theme.withAlpha(Theme.theme.colorScheme.surfaceForeground, 128)
                onClicked: modal.popOwnContext()
            }
        }
        MyDivider {
            Layout.fillWidth: true
            implicitHeight: 1
        }
        MyText {
            Layout.fillWidth: true
            Layout.margins: 20
            text: modal.filler
            muted: true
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
