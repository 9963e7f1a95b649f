import QtQuick
import Norvia
import Norvia.Core

// The light/dark switch of the bars: the sun while dark, the moon otherwise.
MyIcon {
    id: toggle

    name: AppNotifier.themeMode === AppNotifier.Dark ? "sun" : "moon"
    color: LayoutColors.topBarOnBackground
    width: 32
    height: 32
    Accessible.role: Accessible.Button
    Accessible.ignored: false
    activeFocusOnTab: true
    Keys.onSpacePressed: AppNotifier.toggleTheme()
    Keys.onReturnPressed: AppNotifier.toggleTheme()
    Keys.onEnterPressed: AppNotifier.toggleTheme()

    FocusRing { gap: 0 }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: AppNotifier.toggleTheme()
    }
}
