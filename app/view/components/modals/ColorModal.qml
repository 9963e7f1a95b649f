import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The colour-header and filled dialogs: a colorHeadingWidget in the variant's
// colour, the colour's title and the filler text, then "Close" and "Save
// Changes"; every close control is the navigator's back step. Filled, the
// whole dialog takes the colour and draws in white on it.
//   tintName   the variant's palette colour
//   heading    its title ("Primary Background" …)
//   filled     the filled variant
//   filler     the filler text
GalleryModal {
    id: modal

    property string tintName: "primary"
    property string heading
    property bool filled: false
    property string filler
    // The heading bar's words and glyph, and the filled dialog's: white on every colour.
    readonly property color ink: "white"

    // Named by the heading drawn at its top, the variant's title after it.
    accessibleName: "Color Heading"
    accessibleDescription: modal.heading
    fillColor: modal.filled ? Theme.color(modal.tintName) : Theme.theme.colorScheme.surface

    ColumnLayout {
        width: modal.availableWidth
        spacing: 0

        ColorHeadingWidget {
            tint: Theme.color(modal.tintName)
            ink: modal.ink
            onCloseClicked: modal.closeTopRoute()
        }
        MyDivider {
            visible: modal.filled
            Layout.fillWidth: true
            implicitHeight: 0
            color: Theme.withAlpha(modal.ink, 60)
        }
        MyText {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 20
            text: modal.heading
            fontWeight: 600
            muted: true
            color: modal.filled ? modal.ink : Theme.theme.colorScheme.surfaceForeground
        }
        MyText {
            Layout.fillWidth: true
            Layout.margins: 20
            text: modal.filler
            color: modal.filled ? modal.ink : Theme.theme.colorScheme.surfaceForeground
        }
        MyDivider {
            Layout.fillWidth: true
            implicitHeight: 0
            color: modal.filled ? Theme.withAlpha(modal.ink, 60) : Theme.theme.dividerColor
        }
        ModalActions {
            ModalAction {
                objectName: "modalClose"
                label: "Close"
                look: modal.filled ? "chip" : "soft"
                tintName: "secondary"
                ink: Theme.color("secondary")
                ringColor: modal.filled ? modal.ink : Theme.focusColor
                onClicked: modal.closeTopRoute()
            }
            ModalAction {
                objectName: "modalSave"
                label: "Save Changes"
                look: modal.filled ? "outline" : "filled"
                tintName: modal.tintName
                ink: modal.ink
                ringColor: modal.filled ? modal.ink : Theme.focusColor
                onClicked: modal.closeTopRoute()
            }
        }
    }
}
