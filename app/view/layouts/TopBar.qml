pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The bar across the top of every signed-in page in the large layout: home
// logo, menu width switch, language menu, theme toggle, full-screen button and
// the account menu with sign-out.
Rectangle {
    id: topBar

    readonly property TopBarController controller:
        ControllerRegistry.putFor(topBar, "TopBarController", "") as TopBarController

    signal signOutChosen()

    implicitHeight: 70
    color: LayoutColors.topBarBackground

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

        Image {
            objectName: "topBarLogo"
            source: Assets.url(AppNotifier.dark ? "assets/images/dummy/logo.png" : "assets/images/dummy/logo-dark.png")
            sourceSize.height: 52
            Layout.preferredHeight: 26
            Layout.preferredWidth: 26 * 396 / 120
            fillMode: Image.PreserveAspectFit
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: NavigationService.toNamed(RoutesName.dashboard)
            }
        }
        Item { Layout.preferredWidth: 24 }
        MenuGlyph {
            objectName: "menuSwitch"
            size: 24
            color: LayoutColors.topBarOnBackground
            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                cursorShape: Qt.PointingHandCursor
                onClicked: AppNotifier.toggleLeftBarCondensed()
            }
        }
        Item { Layout.preferredWidth: 24 }
        Item { Layout.fillWidth: true }

        LanguageMenu {
            objectName: "languageMenu"
            Layout.alignment: Qt.AlignVCenter
        }
        Item { Layout.preferredWidth: 6 }
        ThemeToggle {
            objectName: "themeToggle"
            size: 20
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
        }
        Item { Layout.preferredWidth: 14 }
        MyIcon {
            objectName: "fullScreenButton"
            name: topBar.controller.fullScreen ? "minimize" : "maximize"
            size: 20
            color: LayoutColors.topBarOnBackground
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: topBar.controller.goFullScreen()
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
                    }
                    MyText {
                        text: topBar.controller.userAccountType
                        type: "bodySmall"
                        fontWeight: 600
                        muted: true
                        color: LayoutColors.topBarOnBackground
                    }
                }
            }
            menuBuilder: Component {
                AccountMenu {
                    greeting: true
                    onRouteChosen: route => {
                        accountMenu.close()
                        NavigationService.toNamed(route)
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
