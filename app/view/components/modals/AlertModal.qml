import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The alert dialogs: a centred column of an icon of the line set, a title,
// the filler text (at most 4 lines) and "Continue", the navigator's back
// step. A filled dialog draws everything in the colour on its fill and gives
// "Continue" the card's colour; a plain one draws the icon in its tint and
// fills "Continue" with it.
//   fillName   the palette colour of the fill ("" for the dialog's own)
//   tintName   the palette colour of a plain dialog's icon and action
//   glyph      the icon's name in the line set
//   heading    the title
//   filler     the filler text
GalleryModal {
    id: modal

    property string fillName
    property string tintName: "info"
    property string glyph
    property string heading
    property string filler
    readonly property bool filled: modal.fillName.length > 0
    readonly property color ink: modal.filled ? Theme.onColor(modal.fillName) : Theme.theme.colorScheme.surfaceForeground

    accessibleName: modal.heading
    fillColor: modal.filled ? Theme.color(modal.fillName) : Theme.theme.colorScheme.surface

    ColumnLayout {
        width: modal.availableWidth
        spacing: 20

        MyIcon {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 20
            name: modal.glyph
            set: "line"
            size: 44
            color: modal.filled ? modal.ink : Theme.color(modal.tintName)
        }
        MyText {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            text: modal.heading
            type: "titleMedium"
            fontWeight: 600
            textAlign: "center"
            color: modal.ink
        }
        MyText {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            text: modal.filler
            textAlign: "center"
            maxLines: 4
            overflow: "ellipsis"
            muted: !modal.filled
            color: modal.ink
        }
        ModalAction {
            objectName: "modalContinue"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 20
            label: "Continue"
            look: modal.filled ? "chip" : "filled"
            tintName: modal.tintName
            ringColor: modal.filled ? modal.ink : Theme.focusColor
            onClicked: modal.closeTopRoute()
        }
    }
}
