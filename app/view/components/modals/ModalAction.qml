import QtQuick
import Norvia
import Norvia.Core

// A dialog's action drawn as a small box with corners of 4: a tap, Enter or
// Space calls clicked.
//   label
//   look      "soft" (the tint at alpha 36 behind text in the tint),
//             "filled" (the tint behind white text),
//             "chip" (the card colour behind `ink`), "outline" (a 1-wide
//             border and text in `ink`, nothing behind)
//   tintName  a palette name (default "secondary")
//   ink       the chip's and the outline's colour (default the theme's
//             text colour)
//   ringColor its focus ring's colour (default the kit's focus colour; a
//             colour that reads on a coloured dialog)
MyContainer {
    id: action

    property string label
    property string look: "soft"
    property string tintName: "secondary"
    property color ink: Theme.theme.colorScheme.surfaceForeground
    readonly property color tint: Theme.color(action.tintName)
    property color ringColor: Theme.focusColor

    signal clicked()

    padding: MySpacing.xy(14, 8)
    borderRadiusAll: 4
    color: action.look === "soft" ? Theme.withAlpha(action.tint, 36)
         : action.look === "filled" ? action.tint
         : action.look === "chip" ? Theme.theme.cardColor : "transparent"
    bordered: action.look === "outline"
    borderColor: action.ink
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    function accessiblePressAction(): void { action.clicked() }
    Accessible.name: action.label
    Keys.onSpacePressed: action.clicked()
    Keys.onReturnPressed: action.clicked()
    onTap: action.clicked()

    MyText {
        text: action.label
        fontWeight: 600
        softWrap: false
        color: action.look === "soft" ? action.tint
             : action.look === "filled" ? "white"
             : action.ink
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    FocusRing {
        parent: action
        shown: action.activeFocus
        radius: 6
        border.color: action.ringColor
    }
}
