import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A page not built yet, shown in its frame (the main layout with its menu
// entry highlighted, or the sign-in layout for the sign-in pages).
Item {
    id: page

    property string screenName
    // The route this page was opened for, taken once while it is built.
    property string route
    property bool signIn: false

    objectName: screenName

    Component.onCompleted: {
        route = NavigationService.currentPath
        signIn = LayoutRoutes.isSignInRoute(route)
        frame.sourceComponent = signIn ? authFrame : mainFrame
    }

    Loader {
        id: frame
        anchors.fill: parent
    }

    Component {
        id: mainFrame
        MainLayout {
            ColumnLayout {
                width: parent.width
                spacing: 20

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.flexSpacing
                    Layout.rightMargin: Theme.flexSpacing
                    Label {
                        text: page.screenName
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                        color: LayoutColors.contentOnBackground
                        Layout.fillWidth: true
                    }
                    MyBreadcrumb {
                        items: [{ "name": page.route }]
                    }
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.flexSpacing
                    Layout.rightMargin: Theme.flexSpacing
                    Layout.preferredHeight: 220
                    radius: 4
                    color: LayoutColors.card
                    border.color: LayoutColors.border

                    ColumnLayout {
                        anchors.centerIn: parent
                        spacing: 8
                        Label {
                            Layout.alignment: Qt.AlignHCenter
                            text: page.screenName
                            font.pixelSize: 22
                            font.weight: Font.DemiBold
                            color: LayoutColors.contentOnBackground
                        }
                        Label {
                            Layout.alignment: Qt.AlignHCenter
                            text: qsTrId("page_not_built")
                            color: LayoutColors.muted
                        }
                    }
                }
            }
        }
    }

    Component {
        id: authFrame
        AuthLayout {
            ColumnLayout {
                width: parent.width
                height: parent.height
                spacing: 8
                Item { Layout.fillHeight: true }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: page.screenName
                    font.pixelSize: 22
                    font.weight: Font.DemiBold
                    color: LayoutColors.contentOnBackground
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTrId("page_not_built")
                    color: LayoutColors.muted
                }
                Item { Layout.fillHeight: true }
            }
        }
    }
}
