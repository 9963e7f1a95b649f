import QtQuick
import Norvia.Core

// A small square glyph button on a faint tint of its accent (a table row's
// edit or delete). It takes the keyboard focus; Enter or Space taps it.
//   glyph    the glyph's name
//   glyphSet its set ("outline" by default, or "line")
//   accent   the glyph's colour (the tint is the same at low alpha); on a
//            dark surface the glyph is drawn a lighter shade of it, so a
//            deep accent still reads
MyContainer {
    id: square

    property string glyph
    property string glyphSet: "outline"
    property color accent: Theme.contentTheme.primary

    paddingAll: 8
    borderRadiusAll: 8
    color: Theme.withAlpha(square.accent, square.activeFocus ? 72 : 36)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: square.tap()
    Keys.onSpacePressed: square.tap()
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    MyIcon {
        name: square.glyph
        set: square.glyphSet
        size: 16
        color: Theme.dark ? Qt.lighter(square.accent, 1.5) : square.accent
    }
    FocusRing { parent: square; shown: square.activeFocus; radius: square.borderRadiusAll + 3 }
}
