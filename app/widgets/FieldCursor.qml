import QtQuick
import QtQuick.Controls.Material
import Norvia.Core

// A text field's cursor (`cursorDelegate: FieldCursor {}` on a TextField or a
// TextArea): the style's bar, blinking by its colour. The style's own cursor
// blinks by its opacity, and an item whose opacity reaches 0 leaves the
// scene's render lists: at every blink the renderer laid out every batch of
// the window again, and the memory grew with each (6.8 MB/s with a thousand
// fields on the page, without end).
Rectangle {
    id: cursor

    readonly property TextInput line: cursor.parent as TextInput
    readonly property TextEdit area: cursor.parent as TextEdit
    readonly property Item field: cursor.line ?? cursor.area
    readonly property bool editable: cursor.line ? !cursor.line.readOnly : cursor.area ? !cursor.area.readOnly : false
    readonly property bool collapsed: cursor.line ? cursor.line.selectionStart === cursor.line.selectionEnd
                                    : cursor.area ? cursor.area.selectionStart === cursor.area.selectionEnd : true
    property bool lit: true

    width: 2
    // Never quite opaque, never quite clear: the bar stays in one render list.
    color: Qt.rgba(Material.accentColor.r, Material.accentColor.g, Material.accentColor.b,
                   cursor.lit ? 0.999 : 0.001)
    visible: cursor.field !== null && cursor.field.activeFocus && cursor.editable && cursor.collapsed

    // A moving cursor stays lit.
    Connections {
        target: cursor.line
        function onCursorPositionChanged(): void { cursor.relight() }
    }
    Connections {
        target: cursor.area
        function onCursorPositionChanged(): void { cursor.relight() }
    }
    function relight(): void {
        cursor.lit = true
        timer.restart()
    }

    Timer {
        id: timer
        running: cursor.visible && timer.interval > 0
        repeat: true
        interval: MyKit.cursorFlashTime() / 2
        onTriggered: cursor.lit = !cursor.lit
        onRunningChanged: cursor.lit = true
    }
}
