import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The full-width primary button of a sign-in page: an optional line-set glyph
// and a text in the on-primary colour, or a small spinner while `loading`
// (taps then do nothing).
//   text, glyph, loading
//   signal activated()
MyButton {
    id: button

    property string text
    property string glyph: ""
    property bool loading: false

    signal activated()

    form: "block"
    Layout.fillWidth: true
    backgroundColor: Theme.primaryColor
    Accessible.name: button.text
    onClicked: if (!button.loading) button.activated()

    RowLayout {
        spacing: 8
        BusyIndicator {
            visible: button.loading
            running: visible
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Material.accent: Theme.contentTheme.primaryForeground
        }
        MyIcon {
            visible: !button.loading && button.glyph.length > 0
            set: "line"
            name: button.glyph
            size: 16
            color: Theme.contentTheme.primaryForeground
        }
        MyText {
            visible: !button.loading
            text: button.text
            type: "labelLarge"
            color: Theme.contentTheme.primaryForeground
            textAlign: "center"
            maxLines: 2
            overflow: "ellipsis"
            // Long words take a second line rather than losing their end.
            Layout.maximumWidth: button.width - (button.glyph.length > 0 ? 72 : 48)
        }
    }
}
