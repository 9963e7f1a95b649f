import QtQuick
import Norvia.Core

// The outline of a kit field: the input border, the focused border while it
// has the focus, red when its message is an error.
Rectangle {
    id: outline

    property bool focused: false
    property bool failed: false
    readonly property var _border: outline.focused ? UIMixin.focusedInputBorder : UIMixin.outlineInputBorder

    implicitHeight: 48
    color: "transparent"
    radius: outline._border.radius
    border.width: outline.focused ? Math.max(2, outline._border.width) : outline._border.width
    border.color: outline.failed ? Theme.contentTheme.danger : outline._border.color
}
