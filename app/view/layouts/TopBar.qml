pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The bar across the top of every signed-in page in the large layout: home
// logo, menu width switch, language menu, theme toggle, full-screen button and
// the account menu with sign-out. Every control takes the keyboard focus (Tab)
// and answers Enter or Space.
Rectangle {
    id: topBar

    readonly property TopBarController controller:
        ControllerRegistry.putFor(topBar, "TopBarController", "") as TopBarController

    signal signOutChosen()
    signal settingsChosen()

    implicitHeight: 70
    color: LayoutColors.topBarBackground
    // The bar's controls stand together for a reader, apart from the menu's
    // entries and the page's (its "Dashboard" and the menu's are two things):
    // a bar a reader is told the name of.
    Accessible.role: Accessible.ToolBar
    Accessible.name: qsTrId("top_bar")

    // A control of the bar: a tap, Enter or Space activates it. Its tooltip
    // names it.
    component BarControl: Item {
        id: control
        property string toolTip
        signal activated()
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: control.toolTip
        function accessiblePressAction(): void { control.activated() }
        ToolTip.text: control.toolTip
        readonly property bool tipWanted: control.toolTip.length > 0 && (hover.containsMouse || FocusReturn.keyFocusItem === control)
        ToolTip.visible: control.tipWanted
        ToolTip.delay: 400
        // Words changed by a press (the full-screen button's) while the tip
        // waits out its delay or shows: the tip says the new ones.
        ToolTip.onTextChanged: if (control.tipWanted) control.ToolTip.show(control.ToolTip.text)
        Keys.onReturnPressed: control.activated()
        Keys.onEnterPressed: control.activated()
        Keys.onSpacePressed: control.activated()
        FocusRing {}
        MouseArea {
            id: hover
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: control.activated()
        }
    }

    // A light shadow to the bottom right.
    Rectangle {
        anchors.top: parent.bottom
        width: parent.width
        height: 4
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.06) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 0

        BarControl {
            objectName: "topBarLogo"
            Layout.preferredHeight: 26
            Layout.preferredWidth: 26 * 396 / 120
            toolTip: qsTrId("dashboard")
            onActivated: NavigationService.toTopLevel(RoutesName.dashboard)
            Image {
                anchors.fill: parent
                source: Assets.url(AppNotifier.dark ? "assets/images/dummy/logo.png" : "assets/images/dummy/logo-dark.png")
                sourceSize.height: 52
                fillMode: Image.PreserveAspectFit
            }
        }
        Item { Layout.preferredWidth: 24 }
        BarControl {
            objectName: "menuSwitch"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            toolTip: qsTrId("toggle_menu")
            onActivated: AppNotifier.toggleLeftBarCondensed()
            MenuGlyph {
                anchors.fill: parent
                size: 24
                color: LayoutColors.topBarOnBackground
            }
        }
        Item { Layout.preferredWidth: 24 }
        Item { Layout.fillWidth: true }

        LanguageMenu {
            objectName: "languageMenu"
            Layout.alignment: Qt.AlignVCenter
            // Told apart from the dashboard's own language menu.
            accessibleWords: qsTrId("language_in_top_bar")
        }
        Item { Layout.preferredWidth: 6 }
        ThemeToggle {
            objectName: "themeToggle"
            size: 20
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
        }
        Item { Layout.preferredWidth: 14 }
        BarControl {
            objectName: "fullScreenButton"
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            toolTip: topBar.controller.fullScreen ? qsTrId("exit_full_screen") : qsTrId("full_screen")
            onActivated: topBar.controller.goFullScreen(topBar.Window.window)
            MyIcon {
                anchors.fill: parent
                name: topBar.controller.fullScreen ? "minimize" : "maximize"
                size: 20
                color: LayoutColors.topBarOnBackground
            }
        }
        Item { Layout.preferredWidth: 6 }
        BarControl {
            objectName: "settingsButton"
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            toolTip: qsTrId("open_settings")
            onActivated: topBar.settingsChosen()
            MyIcon {
                anchors.fill: parent
                name: "settings"
                size: 20
                color: LayoutColors.topBarOnBackground
            }
        }
        Item { Layout.preferredWidth: 12 }
        Rectangle {
            Layout.preferredWidth: 1
            Layout.preferredHeight: 32
            color: LayoutColors.divider
        }
        Item { Layout.preferredWidth: 12 }

        CustomPopupMenu {
            id: accountMenu
            objectName: "accountMenu"
            Layout.alignment: Qt.AlignVCenter
            RowLayout {
                spacing: 10
                Avatar { size: 28 }
                ColumnLayout {
                    spacing: 0
                    MyText {
                        objectName: "topBarUserName"
                        text: topBar.controller.userName
                        type: "labelLarge"
                        fontWeight: 600
                        color: LayoutColors.topBarOnBackground
                        maxLines: 1
                        softWrap: false
                        overflow: "ellipsis"
                        Layout.maximumWidth: 220
                    }
                    MyText {
                        objectName: "topBarAccountType"
                        // The two kinds in the language's words (English shows them as sent).
                        readonly property string kind: topBar.controller.userAccountType.toLowerCase()
                        text: kind === "individual" || kind === "business" ? qsTrId("account_type_" + kind)
                                                                            : topBar.controller.userAccountType
                        type: "bodySmall"
                        fontWeight: 600
                        muted: true
                        color: LayoutColors.topBarOnBackground
                        maxLines: 1
                        softWrap: false
                        overflow: "ellipsis"
                        Layout.maximumWidth: 220
                    }
                }
            }
            menuBuilder: Component {
                AccountMenu {
                    greeting: true
                    onRouteChosen: route => {
                        accountMenu.close()
                        NavigationService.toTopLevel(route)
                    }
                    onSignOutChosen: {
                        accountMenu.close()
                        topBar.signOutChosen()
                    }
                }
            }
        }
    }
}
