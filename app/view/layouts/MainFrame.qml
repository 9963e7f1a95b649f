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

    /// Asks the built parts to open the theme panel.
    signal themePanelWanted()

    function openThemePanel(): void { frame.themePanelWanted() }

    // Named by file: the sign-in page, which most starts show first, does not
    // compile the signed-in frame's menus and bars with the window.
    LazyLoader {
        anchors.fill: parent
        active: frame.active
        source: Qt.resolvedUrl("MainFrameChrome.qml")
        initialProperties: ({ frame: frame })
    }
}
