import QtQuick
import Norvia.Core

// The show/hide button at a password field's end. It takes the keyboard
// focus; Enter or Space taps it. A reader hears "Show password", a check box
// that is on while the text shows (Qt 6.4's bridge has no toggle button),
// whatever the field's echo mode (a masked field's accessible object lists
// what it holds).
//   shown     whether the field shows its text now
//   glyph     the glyph drawn (the page's: by default the eye open while the
//             text is hidden, crossed out while it shows)
//   color     the glyph's colour
//   signal toggled()
Item {
    id: eye

    property bool shown: false
    property string glyph: eye.shown ? "eyeOff" : "eye"
    property color color: Theme.withAlpha(Theme.theme.colorScheme.surfaceForeground, 200)

    signal toggled()

    // A reader's press or toggle (the role gives one of each).
    function accessiblePressAction(): void {
        eye.toggled()
    }
    function accessibleToggleAction(): void {
        eye.toggled()
    }

    width: 22
    height: 22
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: qsTrId("show_password")
    Accessible.checked: eye.shown
    Keys.onReturnPressed: eye.toggled()
    Keys.onEnterPressed: eye.toggled()
    Keys.onSpacePressed: eye.toggled()

    MyIcon {
        objectName: eye.objectName.length > 0 ? eye.objectName + "Glyph" : ""
        anchors.centerIn: parent
        name: eye.glyph
        size: 18
        color: eye.color
    }
    TapHandler {
        cursorShape: Qt.PointingHandCursor
        onTapped: eye.toggled()
    }
    FocusRing { parent: eye; shown: eye.activeFocus; radius: 6 }
}
