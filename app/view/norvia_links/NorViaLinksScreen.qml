pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// The links page: buttons that open the product's web pages in the browser,
// led by the subscribe and top-up button when the account's statistics carry
// one. It reads the dashboard's statistics when the dashboard is open beneath
// it (and follows its refreshes), asking for nothing; opened alone, it asks
// for them with a controller of its own.
PageScaffold {
    id: screen
    objectName: "NorViaLinksScreen"

    readonly property DashboardController controller:
        ControllerRegistry.share("DashboardController", "") as DashboardController

    title: qsTrId("links")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("links") }]

    Flow {
        objectName: "linkButtons"
        x: Theme.flexSpacing
        width: parent.width - 2 * Theme.flexSpacing
        spacing: 12

        Repeater {
            model: screen.controller.links

            LinkButton {
                id: link
                required property var modelData
                objectName: "link:" + link.modelData.label
                glyph: link.modelData.glyph
                label: qsTrId(link.modelData.label)
                onClicked: screen.controller.openLink(link.modelData.url)
            }
        }
    }
}
