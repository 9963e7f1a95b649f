pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The home dashboard: the account's statistics as cards that lead to their
// pages, the subscribe and top-up button when the gateway offers one, a
// refresh button and a language picker. It is the signed-in root: shown
// again (the menu's dashboard, Back from a section), it loads its statistics
// again.
PageScaffold {
    id: screen
    objectName: "DashboardScreen"

    readonly property DashboardController controller:
        ControllerRegistry.put("DashboardController", "") as DashboardController
    property bool shownBefore: false

    StackView.onActivated: {
        if (screen.shownBefore)
            screen.controller.fetchStats()
        screen.shownBefore = true
    }

    title: qsTrId("dashboard")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("dashboard") }]
    // The title, the refresh button, the language flag and the breadcrumb
    // stand across the title row.
    spread: true

    tools: [
        MyButton {
            objectName: "refreshStats"
            form: "text"
            padding: 9
            tapTargetSize: "shrinkWrap"
            backgroundColor: Theme.contentTheme.backgroundForeground
            Accessible.name: qsTrId("refresh")
            onClicked: screen.controller.fetchStats()
            MyIcon {
                set: "line"
                name: "refreshLine"
                size: 18
                color: Theme.theme.colorScheme.surfaceForeground
            }
        },
        LanguageMenu {
            objectName: "dashboardLanguageMenu"
            Layout.alignment: Qt.AlignVCenter
        }
    ]

    ColumnLayout {
        width: parent.width
        spacing: Theme.flexSpacing

        Flow {
            objectName: "dashboardActions"
            visible: screen.controller.showSubscribeButton
            Layout.fillWidth: true
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            spacing: 12

            LinkButton {
                objectName: "subscribeButton"
                visible: screen.controller.showSubscribeButton
                glyph: AppIcons.glyph("wallet")
                label: qsTrId("subscribe_topup_credits")
                onClicked: screen.controller.openDonateUrl()
            }
        }

        MyFlex {
            objectName: "statCards"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.flexSpacing / 2
            Layout.rightMargin: Theme.flexSpacing / 2

            Repeater {
                model: screen.controller.cards

                MyFlexItem {
                    id: cell
                    required property var modelData
                    sizes: cell.modelData.sizes

                    StatCard {
                        objectName: "statCard:" + cell.modelData.label
                        label: qsTrId(cell.modelData.label)
                        value: cell.modelData.value
                        iconSet: cell.modelData.iconSet
                        glyph: cell.modelData.glyph
                        accent: cell.modelData.color
                        onTap: NavigationService.toTopLevel(cell.modelData.route)
                    }
                }
            }
        }
    }
}
