import QtQuick
import Norvia
import Norvia.Core

// The sales dashboard's "Export" button: a filled block that takes taps and
// does nothing with them.
//   target   what it exports (its card's title), which a reader hears with it
MyContainer {
    id: button
    property string target
    paddingAll: 8
    borderRadiusAll: 4
    color: Theme.contentTheme.success
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: button.target.length > 0 ? "Export " + button.target : "Export"
    // A reader's press does what a tap does: nothing.
    function accessiblePressAction(): void { button.tap() }
    onTap: {}
    Row {
        spacing: 4
        MyText {
            anchors.verticalCenter: parent.verticalCenter
            text: "Export"
            type: "labelMedium"
            fontWeight: 600
            color: "white"
            softWrap: false
        }
        MyIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "arrowDownToLine"
            size: 12
            color: "white"
        }
    }
    FocusRing { parent: button; shown: button.activeFocus; radius: button.borderRadiusAll + 3 }
}
