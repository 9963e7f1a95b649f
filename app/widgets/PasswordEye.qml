import QtQuick
import Norvia.Core

// The show/hide button at a password field's end. It takes the keyboard
// focus; Enter or Space taps it. A reader hears "Show password" or
// "Hide password", a toggle that is on while the text shows, whatever the
// field's echo mode (a masked field's accessible object lists what it holds).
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

    // A reader's press (the role gives the one Press action).
    function accessiblePressAction(): void {
        eye.toggled()
    }

    width: 22
    height: 22
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: eye.shown ? qsTrId("hide_password") : qsTrId("show_password")
    Accessible.checkable: true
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
