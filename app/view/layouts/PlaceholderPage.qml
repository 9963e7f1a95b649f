import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A signed-in page not built yet: a card that names its screen and route.
PageScaffold {
    id: page

    property string screenName
    // The route this page was opened for, taken once while it is built.
    property string route

    objectName: page.screenName
    title: page.screenName
    breadcrumb: [{ "name": page.route }]

    Component.onCompleted: page.route = NavigationService.currentPath

    MyCard {
        x: Theme.flexSpacing
        width: parent.width - 2 * Theme.flexSpacing
        height: 220
        shadow: MyShadow { elevation: 0.5 }

        ColumnLayout {
            width: parent.width
            height: 188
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
                Layout.maximumWidth: parent.width
                text: qsTrId("page_not_built")
                type: "bodyMedium"
                textAlign: "center"
                muted: true
            }
            Item { Layout.fillHeight: true }
        }
    }
}
