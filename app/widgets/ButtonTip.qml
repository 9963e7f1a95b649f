import QtQuick
import QtQuick.Controls
import Norvia.Core

// The tooltip of a MyButton that has words for one (a glyph-only button):
// shown while the button is hovered or reached by Tab. MyButton builds it the
// first time it has such words, so that a window whose buttons have none (the
// sign-in page's, before its first frame) compiles no tooltip.
Item {
    id: tip

    required property MyButton button

    anchors.fill: parent

    ToolTip.text: tip.button.toolTip
    ToolTip.visible: tip.button.toolTip.length > 0 && (tip.button.hovered || FocusReturn.keyFocusItem === tip.button)
    ToolTip.delay: 400
}
