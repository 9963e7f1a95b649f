pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The home dashboard: the account's statistics as cards that lead to their
// pages, the subscribe and top-up button when the gateway offers one, a
// refresh button and a language picker. The links page shares the controller.
MainLayout {
    id: screen
    objectName: "DashboardScreen"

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
                text: qsTrId("dashboard")
                fontSize: 18
                fontWeight: 600
                softWrap: false
            }
            Item { Layout.fillWidth: true }
            ToolButton {
                objectName: "refreshStats"
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                padding: 0
                contentItem: MyIcon {
                    set: "line"
                    code: 0xF064
                    size: 18
                    color: Theme.contentTheme.onBackground
                }
                onClicked: screen.controller.fetchStats()
            }
            CustomPopupMenu {
                id: languageMenu
                objectName: "dashboardLanguageMenu"
                horizontalOffset: -36
                Layout.alignment: Qt.AlignVCenter
                Image {
                    width: 24
                    height: 18
                    source: Assets.url("assets/lang/" + AppNotifier.languageCode + ".jpg")
                    sourceSize: Qt.size(48, 36)
                    fillMode: Image.PreserveAspectCrop
                }
                menuBuilder: Component {
                    LanguageSelector {
                        onChosen: code => {
                            languageMenu.close()
                            screen.controller.chooseLanguage(code)
                        }
                    }
                }
            }
            MyBreadcrumb {
                Layout.alignment: Qt.AlignVCenter
                items: [{ "name": qsTrId("apps") }, { "name": qsTrId("dashboard") }]
            }
        }

        Flow {
            objectName: "dashboardActions"
            Layout.fillWidth: true
            Layout.topMargin: Theme.flexSpacing
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            spacing: 12

            LinkButton {
                objectName: "subscribeButton"
                visible: screen.controller.showSubscribeButton
                glyph: 57859
                label: qsTrId("subscribe_topup_credits")
                onClicked: screen.controller.openDonateUrl()
            }
        }

        MyFlex {
            objectName: "statCards"
            Layout.fillWidth: true
            Layout.topMargin: Theme.flexSpacing
            Layout.leftMargin: Theme.flexSpacing / 2
            Layout.rightMargin: Theme.flexSpacing / 2
            Layout.preferredHeight: height

            Repeater {
                model: screen.controller.cards

                MyFlexItem {
                    id: cell
                    required property var modelData
                    sizes: modelData.sizes

                    StatCard {
                        objectName: "statCard:" + cell.modelData.label
                        label: qsTrId(cell.modelData.label)
                        value: cell.modelData.value
                        iconSet: cell.modelData.iconSet
                        glyph: cell.modelData.glyph
                        accent: cell.modelData.color
                        onTap: NavigationService.toNamed(cell.modelData.route)
                    }
                }
            }
        }
    }
}
