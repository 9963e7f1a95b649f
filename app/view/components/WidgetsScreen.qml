pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// The gallery's dashboard widgets page: statistic cards in three looks, four
// with mini charts, then the chat, profile, to-do, messages, recent-activity
// and transactions cards. The controller holds the sample values, the chat
// (over the shared sample contacts) and the to-do list.
GalleryPage {
    id: screen
    objectName: "WidgetsScreen"

    readonly property WidgetsController controller:
        ControllerRegistry.put("WidgetsController", "widgets_controller") as WidgetsController
    readonly property var tones: Theme.contentTheme
    // Six first-style cards share a run where each keeps room to show its
    // title and value (about 210 wide); where the left menu leaves less in
    // the xl class (1400 wide with the menu open), three do.
    readonly property string firstSizes: screen.grid.width / 6 >= 210 ? "xxl-2 xl-2 lg-4 md-6 sm-6"
                                                                        : "xxl-2 xl-4 lg-4 md-6 sm-6"
    readonly property string secondSizes: "xxl-3 xl-3 md-6 sm-6"

    title: "Widgets"
    section: ""

    WidgetStat { sizes: screen.firstSizes; title: "CUSTOMER"; value: "54,214"; trend: "2,541"; glyph: "groupLine"; fill: screen.tones.purple }
    WidgetStat { sizes: screen.firstSizes; title: "ORDERS"; value: "7,543"; rise: false; trend: "1.08%"; glyph: "shoppingBasketLine"; fill: screen.tones.pink }
    WidgetStat { sizes: screen.firstSizes; title: "REVENUE"; value: "$9,254"; rise: false; trend: "7.00%"; glyph: "moneyDollarCircleLine"; fill: screen.tones.success }
    WidgetStat { sizes: screen.firstSizes; title: "GROWTH"; value: "+20.6%"; trend: "4.87%"; glyph: "donutChartLine"; tile: screen.tones.primary }
    WidgetStat { sizes: screen.firstSizes; title: "CONVERSATION"; value: "9.62%"; trend: "3.07%"; glyph: "pulseLine"; tile: screen.tones.warning }
    WidgetStat { sizes: screen.firstSizes; title: "BALANCE"; value: "18.34%"; trend: "$168.5k"; glyph: "wallet3Line"; tile: screen.tones.secondary }

    WidgetStat { kind: "second"; sizes: screen.secondSizes; title: "Revenue"; value: "$6,254"; trend: "7.00%"; glyph: "bitCoinLine"; tile: screen.tones.danger; tileRadius: 100 }
    WidgetStat { kind: "second"; sizes: screen.secondSizes; title: "Growth"; value: "+30.56%"; trend: "4.87%"; glyph: "arrowUpCircleLine"; tile: screen.tones.primary }
    WidgetStat { kind: "second"; sizes: screen.secondSizes; title: "Customer"; value: "36,254"; trend: "5.27%"; glyph: "userVoiceLine"; fill: screen.tones.success; glyphColor: screen.tones.success }
    WidgetStat { kind: "second"; sizes: screen.secondSizes; title: "Orders"; value: "$10,245"; trend: "17.26%"; glyph: "shoppingBasketLine"; fill: screen.tones.primary; glyphColor: screen.tones.primary }

    WidgetStat { kind: "third"; sizes: "xxl-2.4 xl-2.4 lg-4 md-6 sm-6"; title: "Customer"; value: "54,214"; trend: "2,541"; glyph: "groupLine"; tile: screen.tones.info }
    WidgetStat { kind: "third"; sizes: "xxl-2.4 xl-2.4 lg-4 md-6 sm-6"; title: "Order"; value: "7,543"; rise: false; trend: "5.38%"; glyph: "shoppingCart2Line"; tile: screen.tones.warning }
    WidgetStat { kind: "third"; sizes: "xxl-2.4 xl-2.4 lg-4 md-6 sm-6"; title: "Revenue"; value: "$9,254"; rise: false; trend: "7.00%"; glyph: "exchangeDollarLine"; tile: screen.tones.primary }
    WidgetStat { kind: "third"; sizes: "xxl-2.4 xl-2.4 lg-6 md-6 sm-6"; title: "Growth"; value: "20.06%"; trend: "4.87%"; glyph: "lineChartLine"; tile: screen.tones.success }
    WidgetStat { kind: "third"; sizes: "xxl-2.4 xl-2.4 lg-6 md-12 sm-12"; title: "Conversation"; value: "9.62%"; trend: "5.27%"; glyph: "dashboard2Line"; tile: screen.tones.danger }

    WidgetChartStat { sizes: "xl-3 lg-6 md-6"; title: "Campaign Sent"; value: "9,184"; trend: "3.27%"; columnValues: screen.controller.columnValues; columnColor: screen.tones.primary }
    WidgetChartStat { sizes: "xl-3 lg-6 md-6"; title: "New Leads"; value: "3,254"; trend: "5.38%"; linePoints: screen.controller.lineChartData() }
    WidgetChartStat { sizes: "xl-3 lg-6 md-6"; title: "Deals"; value: "861"; trend: "4.87%"; columnValues: screen.controller.columnValues; columnColor: screen.tones.danger }
    WidgetChartStat { sizes: "xl-3 lg-6 md-6"; title: "Booked Revenue"; value: "$253k"; trend: "11.7%"; linePoints: screen.controller.lineChartData() }

    WidgetChatCard { objectName: "chatCard"; sizes: "lg-4 md-6"; controller: screen.controller }
    WidgetUserDetails { sizes: "lg-4 md-6" }
    WidgetTodoCard { objectName: "todoCard"; sizes: "lg-4"; controller: screen.controller }
    WidgetMessagesCard { objectName: "messagesCard"; sizes: "lg-4 md-4"; controller: screen.controller }
    WidgetActivityCard { objectName: "activityCard"; sizes: "lg-4 md-4" }
    WidgetTransactionsCard { objectName: "transactionsCard"; sizes: "lg-4 md-4"; controller: screen.controller }
}
