pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The links page: buttons that open the product's web pages in the browser,
// led by the subscribe and top-up button when the account's statistics carry
// one. It shows the dashboard's controller, so it needs no request of its own
// while the dashboard is beneath it.
MainLayout {
    id: screen
    objectName: "NorViaLinksScreen"

    readonly property DashboardController controller: ControllerRegistry.put("DashboardController", "")

    ColumnLayout {
        width: parent.width
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            spacing: 12

            MyText {
                Layout.fillWidth: true
                text: qsTrId("links")
                fontSize: 18
                fontWeight: 600
                softWrap: false
            }
            MyBreadcrumb {
                Layout.alignment: Qt.AlignVCenter
                items: [{ "name": qsTrId("apps") }, { "name": qsTrId("links") }]
            }
        }

        Flow {
            objectName: "linkButtons"
            Layout.fillWidth: true
            Layout.topMargin: Theme.flexSpacing
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            spacing: 12

            Repeater {
                model: screen.controller.links

                LinkButton {
                    required property var modelData
                    objectName: "link:" + modelData.label
                    glyph: modelData.glyph
                    label: qsTrId(modelData.label)
                    onClicked: screen.controller.openLink(modelData.url)
                }
            }
        }
    }
}
