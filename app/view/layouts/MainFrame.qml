pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Norvia
import Norvia.Core

// The frame of every signed-in page: the left menu beside and the top bar above
// the page on windows from 769 wide; a compact bar with the menu in a drawer on
// smaller ones; the theme panel as the end drawer, which closes whenever the
// theme, the language or the menu width changes. It lives outside the page
// stack, so a stacked page costs only its own content; its parts are built when
// first needed, and only while a signed-in page is shown. The root view places
// the page in its content area.
Item {
    id: frame

    /// A page of this frame is shown.
    property bool active: false
    readonly property bool large: width >= Frame.breakpoint
    readonly property bool condensed: AppNotifier.leftBarCondensed
    readonly property real contentX: !large ? 0 : condensed ? Frame.condensedLeftBarWidth : Frame.leftBarWidth + 10
    readonly property real contentY: large ? Frame.topBarHeight : Frame.smallBarHeight

    visible: active

    function openThemePanel(): void {
        if (chrome.item)
            (chrome.item as MainFrameChrome).openThemePanel()
    }

    LazyLoader {
        id: chrome
        anchors.fill: parent
        active: frame.active
        component: MainFrameChrome {
            large: frame.large
            condensed: frame.condensed
        }
    }
}
