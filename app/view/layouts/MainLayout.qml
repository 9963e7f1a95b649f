pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The frame of every signed-in page: the page's content (the children) beside
// the left menu and under the top bar on windows from 769 wide; under a compact
// bar with the menu in a drawer on smaller ones. The theme panel is the end
// drawer; it closes whenever the theme, the language or the menu width changes.
Item {
    id: layout
    objectName: "layout"

    default property alias content: contentHolder.data
    readonly property LayoutController controller: ControllerRegistry.put("LayoutController", "")
    /// The path of the page this layout frames; its menu entry is highlighted.
    property string route
    readonly property bool large: width >= 769
    readonly property bool condensed: AppNotifier.leftBarCondensed
    readonly property real spacing: Theme.flexSpacing

    function openThemePanel() { rightDrawer.open() }

    Component.onCompleted: {
        route = NavigationService.currentPath
        controller.onReady()
    }
    // A page pushed on top hides this one: its drawers must not stay above the new page.
    onVisibleChanged: {
        if (!visible) {
            leftDrawer.close()
            rightDrawer.close()
        }
    }

    Connections {
        target: layout.controller
        function onCloseEndDrawer() { rightDrawer.close() }
    }

    Rectangle {
        anchors.fill: parent
        color: LayoutColors.scaffold
    }

    // Small form: the compact bar.
    Rectangle {
        id: appBar
        objectName: "smallAppBar"
        visible: !layout.large
        width: parent.width
        height: visible ? 56 : 0
        z: 2
        color: LayoutColors.scaffold

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            spacing: 0

            ToolButton {
                objectName: "drawerButton"
                contentItem: MenuGlyph { size: 24; color: LayoutColors.topBarOnBackground }
                onClicked: leftDrawer.open()
            }
            Item { Layout.fillWidth: true }
            MyIcon {
                objectName: "smallThemeToggle"
                code: AppNotifier.themeMode === "dark" ? 57723 : 57633
                size: 18
                color: LayoutColors.topBarOnBackground
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: AppNotifier.toggleTheme()
                }
            }
            Item { Layout.preferredWidth: 8 }
            CustomPopupMenu {
                id: smallAccountMenu
                objectName: "smallAccountMenu"
                horizontalOffset: -90
                verticalOffset: 4
                Avatar { size: 28 }
                menuBuilder: Component {
                    AccountMenu {
                        onChosen: action => {
                            smallAccountMenu.close()
                            if (action === "logout")
                                layout.controller.logout()
                            else
                                NavigationService.toNamed(action)
                        }
                    }
                }
            }
            Item { Layout.preferredWidth: 20 }
        }
    }

    // Large form: the left menu, 60 below the top (the top bar covers its first 10).
    LeftBar {
        id: leftBar
        objectName: "leftBar"
        visible: layout.large
        y: 60
        height: parent.height - 60
        condensed: layout.condensed
        currentRoute: layout.route
    }

    Flickable {
        id: flick
        objectName: "layoutContent"
        x: layout.large ? (layout.condensed ? 60 : 250) : 0
        y: appBar.height
        width: parent.width - x
        height: parent.height - y
        clip: true
        topMargin: layout.large ? layout.spacing + 72 : 0
        bottomMargin: layout.large ? layout.spacing : 0
        contentWidth: width
        contentHeight: contentHolder.childrenRect.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Item {
            id: contentHolder
            width: flick.width
            height: childrenRect.height
        }
    }

    TopBar {
        id: topBar
        objectName: "topBar"
        visible: layout.large
        width: parent.width
        z: 3
    }

    Drawer {
        id: leftDrawer
        objectName: "leftDrawer"
        edge: Qt.LeftEdge
        height: layout.height
        width: 240
        interactive: !layout.large
        LeftBar {
            anchors.fill: parent
            condensed: false
            currentRoute: layout.route
        }
    }

    // The theme panel slides in from the right edge. Qt's drawer follows only
    // touch drags from its edge, so a mouse drag from the edge opens it too.
    MouseArea {
        id: themePanelEdge
        objectName: "themePanelEdge"
        property real pressX: 0
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: 8
        z: 4
        enabled: !rightDrawer.visible
        cursorShape: Qt.SizeHorCursor
        onPressed: mouse => themePanelEdge.pressX = mouse.x
        onPositionChanged: mouse => {
            if (themePanelEdge.pressX - mouse.x > 12)
                rightDrawer.open()
        }
    }

    Drawer {
        id: rightDrawer
        objectName: "themePanel"
        edge: Qt.RightEdge
        height: layout.height
        width: 280
        RightBar {
            anchors.fill: parent
            onCloseRequested: rightDrawer.close()
        }
    }
}
