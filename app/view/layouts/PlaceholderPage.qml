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
                    MyText {
                        text: page.screenName
                        type: "titleMedium"
                        fontSize: 18
                        fontWeight: 600
                        Layout.fillWidth: true
                    }
                    MyBreadcrumb {
                        items: [{ "name": page.route }]
                    }
                }

                MyCard {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.flexSpacing
                    Layout.rightMargin: Theme.flexSpacing
                    // Sized by the row, never by its content.
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 220
                    shadow: MyShadow { elevation: 0.5 }

                    Item {
                        width: parent.width
                        height: 188
                        ColumnLayout {
                            anchors.centerIn: parent
                            spacing: 8
                            MyText {
                                Layout.alignment: Qt.AlignHCenter
                                text: page.screenName
                                type: "titleLarge"
                                fontWeight: 600
                            }
                            MyText {
                                Layout.alignment: Qt.AlignHCenter
                                text: qsTrId("page_not_built")
                                type: "bodyMedium"
                                muted: true
                            }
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
                MyText {
                    Layout.alignment: Qt.AlignHCenter
                    text: page.screenName
                    type: "titleLarge"
                    fontWeight: 600
                }
                MyText {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTrId("page_not_built")
                    type: "bodyMedium"
                    muted: true
                }
                Item { Layout.fillHeight: true }
            }
        }
    }
}
