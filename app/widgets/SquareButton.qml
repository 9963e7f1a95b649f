import QtQuick
import QtQuick.Controls
import Norvia.Core

// A small square glyph button on a faint tint of its accent (a table row's
// edit or delete). It takes the keyboard focus; Enter or Space taps it.
//   glyph    the glyph's name
//   glyphSet its set ("outline" by default, or "line")
//   text     words in place of the glyph: a small button as high as the
//            square ones, its words in small body text in the accent
//   toolTip  what it does, in words: shown while it is hovered or reached by Tab,
//            and its name for a screen reader (a row's button names its
//            row: set Accessible.name)
//   accent   the glyph's colour (the tint is the same at low alpha); on a
//            dark surface the glyph is drawn a lighter shade of it, so a
//            deep accent still reads, and a shade of it that reads on the
//            tint in any case (3:1 for a glyph, 4.5:1 for words): a pale
//            accent (the warning's yellow, the success green) is darkened
//   backdrop what the button stands on (default the card's colour)
//   plain    no tint: the button stands on the surface colour (white, or
//            0xFF444D57 in the dark theme), its glyph still in the accent
MyContainer {
    id: square

    property string glyph
    property string glyphSet: "outline"
    property string text: ""
    property color accent: Theme.contentTheme.primary
    property string toolTip: ""
    property color backdrop: Theme.theme.cardColor
    property bool plain: false
    readonly property int tintAlpha: square.activeFocus ? 72 : 36
    readonly property color ink: Theme.readableOn(Theme.dark ? Qt.lighter(square.accent, 1.5) : square.accent,
                                                  square.plain ? Theme.contentTheme.surface
                                                               : Theme.tintOver(square.accent, square.tintAlpha, square.backdrop),
                                                  square.text.length > 0 ? 4.5 : 3)

    paddingAll: 8
    padding: square.text.length > 0 ? MySpacing.xy(10, 7) : undefined
    borderRadiusAll: 8
    color: square.plain ? Theme.contentTheme.surface : Theme.withAlpha(square.accent, square.tintAlpha)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: square.toolTip.length > 0 ? square.toolTip : square.text
    function accessiblePressAction(): void { square.tap() }
    ToolTip.text: square.toolTip
    ToolTip.visible: square.toolTip.length > 0 && (hover.hovered || FocusReturn.keyFocusItem === square)
    ToolTip.delay: 400
    Keys.onEnterPressed: square.tap()
    Keys.onReturnPressed: square.tap()
    Keys.onSpacePressed: square.tap()
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    MyIcon {
        visible: square.text.length === 0
        name: square.glyph
        set: square.glyphSet
        size: 16
        color: square.ink
    }
    MyText {
        visible: square.text.length > 0
        text: square.text
        type: "bodySmall"
        color: square.ink
        softWrap: false
    }
    FocusRing { parent: square; shown: square.activeFocus; radius: square.borderRadiusAll + 3 }
}
