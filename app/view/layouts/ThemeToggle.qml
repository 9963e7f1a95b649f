import QtQuick
import QtQuick.Controls
import Norvia
import Norvia.Core

// The light/dark switch of the bars: the sun while dark, the moon otherwise.
MyIcon {
    id: toggle

    name: Theme.dark ? "sun" : "moon"
    color: LayoutColors.topBarOnBackground
    width: 32
    height: 32
    Accessible.role: Accessible.Button
    Accessible.ignored: false
    Accessible.name: Theme.dark ? qsTrId("switch_to_light") : qsTrId("switch_to_dark")
    function accessiblePressAction(): void { AppNotifier.toggleTheme() }
    ToolTip.text: toggle.Accessible.name
    readonly property bool tipWanted: area.containsMouse || FocusReturn.keyFocusItem === toggle
    ToolTip.visible: toggle.tipWanted
    ToolTip.delay: 400
    // A switch made while the tip waits out its delay (a press right after
    // the pointer came) or while it shows: the tip says the new words.
    ToolTip.onTextChanged: if (toggle.tipWanted) toggle.ToolTip.show(toggle.ToolTip.text)
    activeFocusOnTab: true
    Keys.onSpacePressed: AppNotifier.toggleTheme()
    Keys.onReturnPressed: AppNotifier.toggleTheme()
    Keys.onEnterPressed: AppNotifier.toggleTheme()

    FocusRing { gap: 0 }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: AppNotifier.toggleTheme()
    }
}
