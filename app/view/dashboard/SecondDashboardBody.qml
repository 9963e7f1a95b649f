pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The sales dashboard shown by "/second_dashboard" and, after its wait, by
// "/pages/with_preloader": six statistics, total sales (doughnut and progress
// rows), revenue (figures and columns), revenue by location (a world map that
// pans and zooms), the top-selling products and three small tables, in a
// 12-column grid. Only the charts' tooltips, the doughnut's exploded segment
// and the map's view change; the menus and buttons do nothing.
MyFlex {
    id: body

    required property SecondDashboardController controller
    readonly property color secondaryInk: Theme.contentTheme.secondary
    readonly property color primaryInk: Theme.contentTheme.primary
    readonly property color shade: Theme.withAlpha(Theme.contentTheme.secondary, 36)

    objectName: "salesDashboard"

    // A card's title with its Export button, then a 20 gap.
    component ExportTitle: RowLayout {
        id: exportTitle
        property string title
        property color buttonColor: Theme.contentTheme.success
        Layout.fillWidth: true
        Layout.bottomMargin: 20
        spacing: 12
        MyText {
            Layout.fillWidth: true
            text: exportTitle.title
            type: "titleMedium"
            fontWeight: 600
            maxLines: 2
            overflow: "ellipsis"
        }
        SalesExportButton {
            objectName: "export:" + exportTitle.title
            target: exportTitle.title
            color: exportTitle.buttonColor
        }
    }

    // Channels and social-media traffic: three columns of widths 2, 1 and 2;
    // the middle one never narrower than its heading, the others sharing the rest.
    component TrafficTable: ColumnLayout {
        id: traffic
        property var headings: []
        property RecordListModelBase rows
        readonly property real middle: Math.max(traffic.width / 5, middleHeading.implicitWidth + 30)
        readonly property real side: (traffic.width - traffic.middle) / 2
        Layout.fillWidth: true
        spacing: 0
        MyText {
            id: middleHeading
            visible: false
            text: traffic.headings.length > 1 ? traffic.headings[1] : ""
            type: "bodyMedium"
            fontWeight: 600
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: headingRow.implicitHeight + 16
            color: Theme.withAlpha(Theme.contentTheme.secondary, 36)
            Row {
                id: headingRow
                y: 8
                Repeater {
                    model: traffic.headings
                    delegate: Item {
                        id: heading
                        required property string modelData
                        required property int index
                        width: heading.index === 1 ? traffic.middle : traffic.side
                        implicitHeight: headingText.implicitHeight
                        height: implicitHeight
                        MyText {
                            id: headingText
                            x: heading.index === 0 ? 20 : 10
                            width: parent.width - 30
                            text: heading.modelData
                            type: "bodyMedium"
                            fontWeight: 600
                            maxLines: 1
                            softWrap: false
                            overflow: "ellipsis"
                        }
                    }
                }
            }
        }
        Repeater {
            model: traffic.rows
            delegate: Item {
                id: trafficRow
                required property string name
                required property string visitsText
                required property real fraction
                required property color color
                Layout.fillWidth: true
                implicitHeight: nameText.implicitHeight + 24
                MyText {
                    id: nameText
                    objectName: "trafficName:" + trafficRow.name
                    x: 20
                    y: 12
                    width: traffic.side - 30
                    text: trafficRow.name
                    type: "bodySmall"
                    maxLines: 2
                    overflow: "ellipsis"
                }
                MyText {
                    objectName: "trafficVisits:" + trafficRow.name
                    x: traffic.side + 10
                    y: 12
                    width: traffic.middle - 20
                    text: trafficRow.visitsText
                    type: "bodySmall"
                    maxLines: 1
                    softWrap: false
                    overflow: "ellipsis"
                }
                MyProgressBar {
                    x: traffic.side + traffic.middle + 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: traffic.side - 30
                    height: 4
                    radius: 0
                    progress: trafficRow.fraction
                    activeColor: trafficRow.color
                    inactiveColor: Theme.withAlpha(Theme.contentTheme.secondary, 36)
                }
            }
        }
    }

    component Cell: MyFlexItem {
        id: cell
        default property alias cardContent: column.data
        property real cardPadding: 24
        MyCard {
            paddingAll: cell.cardPadding
            shadow: MyShadow { elevation: 0.7 }
            ColumnLayout {
                id: column
                width: parent.width
                spacing: 0
            }
        }
    }

    Repeater {
        model: body.controller.stats
        // The grid lays out visible children: the delegates, not the Repeater.
        visible: false
        delegate: MyFlexItem {
            id: statCell
            required property var model
            objectName: "statCell:" + statCell.model.title
            // Six share a run where each keeps room for its title and value
            // (about 200 wide); where the left menu leaves less in the xl
            // class (1400 wide with the menu open), three do.
            sizes: body.width / 6 >= 200 ? "xxl-2 xl-2 lg-4 md-6 xs-12" : "xxl-2 xl-4 lg-4 md-6 xs-12"
            SalesStatCard {
                stat: statCell.model
            }
        }
    }

    Cell {
        objectName: "totalSalesCell"
        sizes: "lg-4 md-6 sm-12"

        RowLayout {
            Layout.fillWidth: true
            MyText {
                Layout.fillWidth: true
                text: "Total Sales"
                type: "bodyMedium"
                fontWeight: 600
                maxLines: 1
                overflow: "ellipsis"
            }
            SalesCardMenu {
                objectName: "totalSalesMenu"
                card: "Total Sales"
                menuOffset: Qt.point(-5, 30)
            }
        }
        KitChart {
            id: doughnut
            objectName: "salesDoughnut"
            Layout.fillWidth: true
            Layout.topMargin: 12
            plotHeight: 274
            legendVisible: false
            tipsEnabled: body.controller.tooltipBehavior.enable
            tipText: (name, point) => point.x + " : " + point.y
            property var series: null
            Component.onCompleted: doughnut.series = doughnut.addDoughnut("", body.controller.salesChart(),
                                                                         { "size": 0.8, "hole": 0.5, "explode": 0.1 })
        }
        Repeater {
            model: body.controller.salesProgress
            delegate: ColumnLayout {
                id: progressRow
                required property string label
                required property real fraction
                required property string value
                required property int index
                Layout.fillWidth: true
                Layout.topMargin: progressRow.index === 0 ? 0 : 12
                spacing: 8
                MyText {
                    Layout.fillWidth: true
                    text: progressRow.label
                    type: "bodyMedium"
                    muted: true
                    maxLines: 1
                    overflow: "ellipsis"
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 16
                    MyProgressBar {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 4
                        radius: 4
                        progress: progressRow.fraction
                        activeColor: Theme.contentTheme.primary
                        inactiveColor: Theme.theme.dividerColor
                    }
                    MyText {
                        text: progressRow.value
                        type: "bodyMedium"
                        fontWeight: 600
                        softWrap: false
                    }
                }
            }
        }
    }

    Cell {
        objectName: "revenueCell"
        sizes: "lg-8 md-6 sm-12"
        cardPadding: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 20
            MyText {
                Layout.fillWidth: true
                text: "Revenue"
                type: "bodyMedium"
                fontWeight: 600
                maxLines: 1
                overflow: "ellipsis"
            }
            SalesCardMenu {
                objectName: "revenueMenu"
                card: "Revenue"
            }
        }
        MyDivider {
            Layout.fillWidth: true
            Layout.topMargin: 12
        }
        MyFlex {
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.preferredHeight: implicitHeight
            Repeater {
                model: body.controller.revenueFigures
                visible: false
                delegate: MyFlexItem {
                    id: figure
                    required property string label
                    required property string value
                    required property int glyph
                    required property bool rising
                    sizes: "lg-3"
                    ColumnLayout {
                        spacing: 8
                        RowLayout {
                            Layout.alignment: Qt.AlignHCenter
                            spacing: 8
                            MyIcon {
                                set: "line"
                                name: "donutChartLine"
                                size: 14
                                color: body.secondaryInk
                            }
                            MyText {
                                Layout.maximumWidth: Math.max(0, figure.width - 22)
                                text: figure.label
                                type: "bodyMedium"
                                color: body.secondaryInk
                                maxLines: 1
                                softWrap: false
                                overflow: "ellipsis"
                            }
                        }
                        RowLayout {
                            Layout.alignment: Qt.AlignHCenter
                            spacing: 4
                            MyText {
                                objectName: "revenueValue:" + figure.label
                                text: figure.value
                                type: "titleLarge"
                                color: body.secondaryInk
                                softWrap: false
                            }
                            MyIcon {
                                objectName: "revenueGlyph:" + figure.label
                                visible: figure.glyph > 0
                                set: "line"
                                code: figure.glyph
                                size: 20
                                color: figure.rising ? Theme.contentTheme.success : Theme.contentTheme.danger
                            }
                        }
                    }
                }
            }
        }
        MyDivider {
            Layout.fillWidth: true
            Layout.topMargin: 20
        }
        KitChart {
            id: columns
            objectName: "revenueColumns"
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.bottomMargin: 8
            plotHeight: 300
            legendVisible: false
            tipsEnabled: body.controller.tooltipBehavior.enable
            tipText: (name, point) => point.x + " : " + point.y
            readonly property var points: body.controller.getDefaultColumnSeries()
            KitBarCategoryAxis {
                id: months
                categories: columns.points.map(point => point.x)
                gridVisible: false
            }
            KitCategoryAxis {
                id: amounts
                lineVisible: false
            }
            Component.onCompleted: {
                columns.view.animationDuration = 1500
                ChartKit.fillAxis(amounts, 0, 100, 20, "{value}")
                columns.addBars([{ "name": "", "values": columns.points.map(point => point.y),
                                   "color": Theme.contentTheme.success }], months, amounts, { "barWidth": 0.35 })
            }
        }
    }

    Cell {
        objectName: "revenueByLocationCell"
        sizes: "lg-6"

        MyText {
            Layout.fillWidth: true
            Layout.bottomMargin: 20
            text: "Revenue By Location"
            type: "titleMedium"
            fontWeight: 600
            maxLines: 1
            overflow: "ellipsis"
        }
        Item {
            objectName: "revenueMapBox"
            Layout.fillWidth: true
            Layout.preferredHeight: 420
            LazyLoader {
                anchors.fill: parent
                active: body.controller.mapSource.length > 0
                component: ShapeMapView {
                    id: map
                    objectName: "revenueMap"
                    readonly property var behavior: body.controller.zoomPanBehavior
                    mapHeight: 420
                    source: body.controller.mapSource
                    shapeProperty: body.controller.shapeDataField
                    zoomPanEnabled: map.behavior.enablePanning
                    wheelZoomEnabled: map.behavior.enableMouseWheelZooming
                    pinchEnabled: map.behavior.enablePinching
                    minZoom: map.behavior.minZoomLevel
                    maxZoom: map.behavior.maxZoomLevel
                    focalLatitude: map.behavior.focalLatitude
                    focalLongitude: map.behavior.focalLongitude
                    initialZoom: map.behavior.zoomLevel
                    zoomToolbar: map.behavior.showToolbar
                    // The route is there but not drawn: fully transparent, 2 wide, butt ends.
                    polylines: body.controller.polylines
                    polylineColor: "transparent"
                    polylineWidth: 2
                    polylineCap: "butt"
                }
            }
        }
    }

    Cell {
        objectName: "topSellingCell"
        sizes: "lg-6"

        ExportTitle {
            title: "Top Selling Product"
            buttonColor: Theme.contentTheme.info
        }
        DataTable {
            id: products
            objectName: "topSellingTable"
            Layout.fillWidth: true
            Layout.preferredHeight: products.implicitHeight
            model: body.controller.topSellingProducts
            // The list may name one product twice: a reader tells them by place.
            numberedRows: true
            headingColor: body.shade
            rowHeight: 48
            cellType: "bodySmall"
            columns: [{ "role": "product", "title": "Product" },
                      { "role": "price", "title": "Price", "width": 100 },
                      { "role": "orders", "title": "Orders", "width": 70 },
                      { "role": "quantity", "title": "Avl. Quantity", "width": 70 },
                      { "role": "seller", "title": "Seller", "width": 70 }]
        }
        MyButton {
            objectName: "viewAllProducts"
            Layout.topMargin: 8
            form: "text"
            padding: MySpacing.xy(8, 6)
            tapTargetSize: "shrinkWrap"
            backgroundColor: body.primaryInk
            onClicked: {}
            MyText {
                text: "View All"
                type: "bodySmall"
                fontWeight: 600
                color: body.primaryInk
                decoration: "underline"
                softWrap: false
            }
        }
    }

    Cell {
        objectName: "channelsCell"
        sizes: "lg-4"
        ExportTitle { title: "Channels" }
        TrafficTable {
            headings: ["Channel", "Visits", "Progress"]
            rows: body.controller.channels
        }
    }

    Cell {
        objectName: "socialTrafficCell"
        sizes: "lg-4"
        ExportTitle { title: "Social Medai Traffic" }
        TrafficTable {
            headings: ["Network", "Visits", "Progress"]
            rows: body.controller.socialMediaTraffic
        }
    }

    Cell {
        objectName: "engagementCell"
        sizes: "lg-4"
        ExportTitle { title: "Engagement Overview" }
        CellTable {
            objectName: "engagementTable"
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            headingRowHeight: 36
            dataRowHeight: 40
            headingRowColor: body.shade
            headingType: "bodyMedium"
            headingWeight: 600
            cellType: "bodySmall"
            columnSpacing: 16
            horizontalMargin: 16
            lineWidth: 0.4
            columns: [{ "title": "Duration (Secs)", "width": 130, "role": "duration" },
                      { "title": "Sessions", "width": 100, "role": "sessions" },
                      { "title": "Views", "width": 100, "role": "views" }]
            rows: {
                const model = body.controller.engagementOverview
                const out = []
                for (let i = 0; i < model.count; ++i)
                    out.push(model.get(i))
                return out
            }
        }
    }
}
