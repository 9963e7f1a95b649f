import QtQuick
import Norvia.Core

// The outline of a kit field: the input border, the focused border while it
// has the focus, red when its message is an error. A filled field (`filled`)
// is a box of the theme's field fill with corners of 8 and no border at rest;
// the focused border (the keyboard's mark) and the red one still show. A
// filled field that is `outlined` too keeps the input border and its corners
// on its fill.
Rectangle {
    id: outline

    property bool focused: false
    property bool failed: false
    property bool filled: false
    property bool outlined: !outline.filled
    readonly property var _border: outline.focused ? UIMixin.focusedInputBorder : UIMixin.outlineInputBorder

    implicitHeight: 48
    color: outline.filled ? Theme.fieldFill : "transparent"
    radius: outline.outlined ? outline._border.radius : 8
    border.width: outline.focused ? Math.max(2, outline._border.width)
                : !outline.outlined && !outline.failed ? 0 : outline._border.width
    border.color: outline.failed ? Theme.contentTheme.danger : outline._border.color
}
