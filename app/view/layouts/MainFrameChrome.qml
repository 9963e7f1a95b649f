pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The signed-in frame's parts (see MainFrame): built while a signed-in page is
// shown. One menu model serves the left bar and the drawer; the form of the
// frame that the window's width does not use, and the drawers' contents, are
// built only when needed.
Item {
    id: chrome
    objectName: "layout"

    /// The frame it is built in: its form follows the frame's.
    required property MainFrame frame
    readonly property bool large: chrome.frame.large
    readonly property bool condensed: chrome.frame.condensed
    readonly property LayoutController controller:
        ControllerRegistry.putFor(chrome, "LayoutController", "") as LayoutController

    function openThemePanel(): void { rightDrawer.open() }

    // The theme panel from the keyboard (shown in the settings button's tooltip).
    Shortcut {
        sequence: "Ctrl+,"
        enabled: chrome.Window.window !== null
        onActivated: chrome.openThemePanel()
    }

    Connections {
        target: chrome.frame
        function onThemePanelWanted() { chrome.openThemePanel() }
    }

    Component.onCompleted: chrome.controller.onReady()

    Connections {
        target: chrome.controller
        function onCloseEndDrawer() { rightDrawer.close() }
    }
    // A new page closes the drawers that covered the old one.
    Connections {
        target: NavigationService
        function onCurrentRouteChanged() {
            leftDrawer.close()
            rightDrawer.close()
        }
    }

    LeftMenuModel {
        id: menuModel
        currentRoute: NavigationService.currentPath
        Component.onCompleted: menuModel.load()
    }

    // Small form: the compact bar.
    LazyLoader {
        objectName: "smallAppBar"
        active: !chrome.large
        visible: active
        width: chrome.width
        height: Frame.smallBarHeight
        z: 2
        component: Rectangle {
            color: LayoutColors.scaffold

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                spacing: 0

                ToolButton {
                    id: drawerButton
                    objectName: "drawerButton"
                    text: qsTrId("main_menu")
                    display: AbstractButton.IconOnly
                    contentItem: MenuGlyph { size: 24; color: LayoutColors.topBarOnBackground }
                    onClicked: leftDrawer.open()
                    // A reader's press too: the toolkit's own answer to it does nothing.
                    function accessiblePressAction(): void { leftDrawer.open() }
                    // Enter opens the menu as Space does; the kit's ring shows the focus.
                    Keys.onReturnPressed: leftDrawer.open()
                    Keys.onEnterPressed: leftDrawer.open()
                    ToolTip.text: drawerButton.text
                    ToolTip.visible: drawerButton.hovered || drawerButton.visualFocus
                    ToolTip.delay: 400
                    // On whatever focus it has, the one given back when the
                    // drawer closes too (not only Tab's, as the toolkit's own look).
                    FocusRing { shown: drawerButton.activeFocus; gap: -2; radius: width / 2 }
                }
                Item { Layout.fillWidth: true }
                MyIcon {
                    id: smallSettings
                    objectName: "smallSettingsButton"
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    name: "settings"
                    size: 18
                    color: LayoutColors.topBarOnBackground
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.ignored: false
                    Accessible.name: qsTrId("open_settings")
                    function accessiblePressAction(): void { chrome.openThemePanel() }
                    ToolTip.text: smallSettings.Accessible.name
                    ToolTip.visible: settingsArea.containsMouse || FocusReturn.keyFocusItem === smallSettings
                    ToolTip.delay: 400
                    Keys.onReturnPressed: chrome.openThemePanel()
                    Keys.onEnterPressed: chrome.openThemePanel()
                    Keys.onSpacePressed: chrome.openThemePanel()
                    FocusRing { gap: 0 }
                    MouseArea {
                        id: settingsArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: chrome.openThemePanel()
                    }
                }
                Item { Layout.preferredWidth: 4 }
                ThemeToggle {
                    objectName: "smallThemeToggle"
                    size: 18
                }
                Item { Layout.preferredWidth: 8 }
                CustomPopupMenu {
                    id: smallAccountMenu
                    objectName: "smallAccountMenu"
                    horizontalOffset: -90
                    verticalOffset: 4
                    accessibleName: qsTrId("account_menu")
                    Avatar { size: 28 }
                    menuBuilder: Component {
                        AccountMenu {
                            onRouteChosen: route => {
                                smallAccountMenu.close()
                                NavigationService.toTopLevel(route)
                            }
                            onSignOutChosen: {
                                smallAccountMenu.close()
                                chrome.controller.logout()
                            }
                        }
                    }
                }
                Item { Layout.preferredWidth: 20 }
            }
        }
    }

    // Large form: the left menu, 60 below the top (the top bar covers its first 10).
    LazyLoader {
        active: chrome.large
        visible: active
        y: 60
        height: chrome.height - 60
        component: LeftBar {
            objectName: "leftBar"
            condensed: chrome.condensed
            menu: menuModel
        }
    }

    LazyLoader {
        active: chrome.large
        visible: active
        width: chrome.width
        z: 3
        component: TopBar {
            objectName: "topBar"
            onSignOutChosen: chrome.controller.logout()
            onSettingsChosen: chrome.openThemePanel()
        }
    }

    Drawer {
        id: leftDrawer
        objectName: "leftDrawer"
        edge: Qt.LeftEdge
        height: chrome.height
        width: Frame.leftBarWidth
        interactive: !chrome.large
        // The page behind darkens, in either theme.
        Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }
        onAboutToShow: FaceText.namePopup(leftDrawer.contentItem, qsTrId("main_menu"))
        // Open, its first entry has the focus.
        onOpened: FocusReturn.focusFirstIn(leftDrawer.contentItem)
        LazyLoader {
            anchors.fill: parent
            active: leftDrawer.visible
            component: LeftBar {
                condensed: false
                menu: menuModel
            }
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
        height: chrome.height
        width: 280
        Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }
        // A reader names the panel by its heading.
        onAboutToShow: FaceText.namePopup(rightDrawer.contentItem, qsTrId("settings"))
        onOpened: FocusReturn.focusFirstIn(rightDrawer.contentItem)
        LazyLoader {
            anchors.fill: parent
            active: rightDrawer.visible
            component: RightBar {
                onCloseRequested: rightDrawer.close()
            }
        }
    }
}
