pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's charts page: eight sample charts, two per row on wide
// screens, each in its own card headed by the chart's title: line, column
// (pointed-roof columns of our own), dashed spline, area with season bands,
// bar, bubble, scatter and dashed step line. Their data are the controller's;
// nothing on the page changes them.
GalleryPage {
    id: screen
    objectName: "ChartScreen"

    readonly property ChartController controller:
        ControllerRegistry.put("ChartController", "chart_controller") as ChartController
    // The season bands of the area chart: colours, gradient colours and stops.
    readonly property var seasons: [["Winter", "#74B6C2"], ["Spring", "#4BBD8A"], ["Summer", "#FFBA53"],
                                    ["Autumn", "#C26E15"]]
    readonly property bool portrait: screen.Window.height > screen.Window.width

    title: "Charts"
    section: ""

    function field(points: var, key: string): var { return points.map(p => p[key]) }

    // The tooltip text of a setting for a point.
    function tip(setting: var): var {
        return (name, point) => screen.controller.tooltipText(setting, name, point)
    }

    component ChartCell: GallerySection {
        sizes: "lg-6"
        paddingAll: 24
        elevation: 0.7
    }

    ChartCell {
        objectName: "lineChart"
        KitChart {
            id: lineChart
            Layout.fillWidth: true
            title: "Inflation - Consumer price"
            legendWraps: true
            tipText: screen.tip({})
            KitCategoryAxis {
                id: lineX
                // Its years and figures drawn whole, never cut with "…".
                truncateLabels: false
                gridVisible: false
            }
            KitCategoryAxis {
                id: lineY
                lineVisible: false
            }
            Component.onCompleted: {
                ChartKit.fillAxis(lineX, 2005, 2011, 2, "{value}")
                ChartKit.fillAxis(lineY, 20, 90, 10, "{value}%")
                for (const series of screen.controller.getDefaultLineSeries())
                    lineChart.addLine(series.name, series.points, lineX, lineY, { "markers": true })
            }
        }
    }

    ChartCell {
        objectName: "columnChart"
        KitChart {
            id: columnChart
            Layout.fillWidth: true
            title: "PC vendor shipments - 2015 Q1"
            legendVisible: false
            plotBorder: true
            readonly property var points: screen.controller.columnChartPoints()
            KitBarCategoryAxis {
                id: columnX
                labels: screen.field(columnChart.points, "x")
                span: columnChart.view.plotArea.width
                gridVisible: false
            }
            KitCategoryAxis {
                id: columnY
                titleText: "Shipments in million"
                gridVisible: false
                lineVisible: false
            }
            Component.onCompleted: {
                ChartKit.fillAxis(columnY, 0, 16, 4, "{value}M")
                // The bars only lay the axes out: the columns are drawn over them.
                columnChart.addBars([{ "name": "", "values": screen.field(columnChart.points, "y"), "color": "transparent" }],
                                    columnX, columnY, { "barWidth": 0.8 })
                columnChart.tipsEnabled = false
            }
        }
        ColumnPlot {
            id: pentagons
            objectName: "pentagonColumns"
            parent: columnChart.plot
            x: columnChart.view.plotArea.x
            y: columnChart.view.plotArea.y
            width: columnChart.view.plotArea.width
            height: columnChart.view.plotArea.height
            values: screen.field(columnChart.points, "y")
            minimum: 0
            maximum: 16
            widthFactor: 0.8
            pentagon: true
            // The newer style's palette, always the light one.
            colors: ChartKit.columnColors(true, false, 5)
            labels: screen.field(columnChart.points, "y").map(y => String(y))
            labelFamily: ChartKit.font(12).family
            NumberAnimation on progress {
                from: 0
                to: 1
                duration: 900
                easing.type: Easing.OutCubic
            }
            HoverHandler {
                id: columnPointer
                onPointChanged: {
                    const index = pentagons.indexAt(columnPointer.point.position)
                    if (index < 0) {
                        columnTip.hide()
                        return
                    }
                    const point = columnChart.points[index]
                    columnTip.show(screen.controller.tooltipText(screen.controller.columnTooltip, "", point),
                                   columnPointer.point.position)
                }
                onHoveredChanged: if (!columnPointer.hovered) columnTip.hide()
            }
            ChartTip {
                id: columnTip
            }
        }
    }

    ChartCell {
        objectName: "splineChart"
        KitChart {
            id: splineChart
            Layout.fillWidth: true
            title: "Total investment (% of GDP)"
            legendWraps: false
            tipText: screen.tip({})
            KitCategoryAxis {
                id: splineX
                // Its years and figures drawn whole, never cut with "…".
                truncateLabels: false
                gridVisible: false
            }
            KitCategoryAxis {
                id: splineY
                lineVisible: false
            }
            Component.onCompleted: {
                ChartKit.fillAxis(splineX, 1997, 2004, 1, "{value}")
                ChartKit.fillAxis(splineY, 16, 28, 4, "{value}%")
                for (const series of screen.controller.getDashedSplineSeries())
                    splineChart.addLine(series.name, series.points, splineX, splineY,
                                        { "curve": "natural", "dashes": [12, 3, 3, 3], "markers": true })
            }
        }
    }

    ChartCell {
        objectName: "areaChart"
        KitChart {
            id: areaChart
            Layout.fillWidth: true
            title: "Average monthly temperature of US - 2020"
            legendVisible: false
            tipText: screen.tip(screen.controller.areaTooltip)
            readonly property var series: screen.controller.getAreaZoneSeries()
            KitBarCategoryAxis {
                id: areaX
                labels: screen.field(areaChart.series[0].points, "x")
                span: areaChart.view.plotArea.width
                gridVisible: false
            }
            KitCategoryAxis {
                id: areaY
                lineVisible: false
            }
            Component.onCompleted: {
                ChartKit.fillAxis(areaY, 0, 90, 30, "{value}°F")
                const s = screen.seasons
                areaChart.addArea(areaChart.series[0].name, areaChart.series[0].points, areaX, areaY, {
                    "gradient": {
                        "colors": [s[0][1], s[1][1], s[1][1], s[2][1], s[2][1], s[3][1], s[3][1], s[0][1]],
                        "stops": [0.165, 0.165, 0.416, 0.416, 0.666, 0.666, 0.918, 0.918]
                    }
                })
            }
        }
        // The seasons' key, centred at 85 % across and 14 % down the chart.
        Item {
            id: seasonBox
            objectName: "seasonBox"
            parent: areaChart.plot
            width: screen.portrait ? 80 : 45
            height: seasonBox.width
            x: areaChart.plot.width * 0.85 - seasonBox.width / 2
            y: areaChart.plot.height * 0.14 - seasonBox.height / 2
            Column {
                anchors.centerIn: parent
                Repeater {
                    model: screen.seasons
                    delegate: Row {
                        id: season
                        required property var modelData
                        spacing: 2
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 13
                            height: 13
                            radius: 6.5
                            color: season.modelData[1]
                        }
                        MyText {
                            text: " " + season.modelData[0]
                            type: "bodySmall"
                            fontSize: 14
                            softWrap: false
                        }
                    }
                }
            }
        }
    }

    ChartCell {
        objectName: "barChart"
        KitChart {
            id: barChart
            objectName: "tourismChart"
            Layout.fillWidth: true
            title: "Tourism - Number of arrivals"
            legendWraps: false
            tipText: (name, point) => name + "\n" + point.x + " : " + ChartKit.compact(point.y)
            readonly property var barData: screen.controller.getDefaultBarSeries()
            KitBarCategoryAxis {
                id: barCategories
                categories: barChart.barData.categories
                gridVisible: false
            }
            KitCategoryAxis {
                id: barValues
                // Its years and figures drawn whole, never cut with "…".
                truncateLabels: false
                gridVisible: false
            }
            Component.onCompleted: {
                ChartKit.fillAxis(barValues, 0, 100000000, 20000000, "compact")
                barChart.addBars(barChart.barData.sets, barCategories, barValues, { "horizontal": true })
            }
        }
    }

    ChartCell {
        objectName: "bubbleChart"
        KitChart {
            id: bubbleChart
            Layout.fillWidth: true
            title: "World countries details"
            legendWraps: true
            tipText: screen.tip(screen.controller.bubbleTooltip)
            KitCategoryAxis {
                id: bubbleX
                // Its years and figures drawn whole, never cut with "…".
                truncateLabels: false
                titleText: "Literacy rate"
                gridVisible: false
            }
            KitCategoryAxis {
                id: bubbleY
                titleText: "GDP growth rate"
                lineVisible: false
            }
            Component.onCompleted: {
                ChartKit.fillAxis(bubbleY, 0, 10, 2, "{value}")
                ChartKit.fillAxis(bubbleX, 60, 100, 10, "{value}")
                const all = screen.controller.getMultipleBubbleSeries()
                let low = Infinity
                let high = -Infinity
                for (const series of all)
                    for (const p of series.points) {
                        low = Math.min(low, p.size)
                        high = Math.max(high, p.size)
                    }
                for (const series of all)
                    bubbleChart.addScatter(series.name, series.points, bubbleX, bubbleY, {
                        "opacity": 0.7,
                        "sizes": series.points.map(p => 2 * ChartKit.bubbleRadius(p.size, low, high, 3, 10))
                    })
            }
        }
    }

    ChartCell {
        objectName: "scatterChart"
        KitChart {
            id: scatterChart
            Layout.fillWidth: true
            title: "Inflation Analysis"
            legendWraps: false
            tipText: screen.tip(screen.controller.scatterTooltip)
            KitCategoryAxis {
                id: scatterX
                // Its years and figures drawn whole, never cut with "…".
                truncateLabels: false
                titleText: "Year"
                gridVisible: false
            }
            KitCategoryAxis {
                id: scatterY
                titleText: "Inflation Rate(%)"
                lineVisible: false
            }
            Component.onCompleted: {
                ChartKit.fillAxis(scatterX, 1945, 2005, 10, "{value}")
                ChartKit.fillAxis(scatterY, 0.5, 3, 0.5, "{value}%")
                for (const series of screen.controller.getScatterShapesSeries())
                    scatterChart.addScatter(series.name, series.points, scatterX, scatterY,
                                            { "shape": series.shape, "size": 15, "borderWidth": 2 })
            }
        }
    }

    ChartCell {
        objectName: "stepLineChart"
        KitChart {
            id: stepChart
            Layout.fillWidth: true
            title: "CO2 - Intensity analysis"
            legendWraps: false
            tipText: screen.tip({})
            KitCategoryAxis {
                id: stepX
                // Its years and figures drawn whole, never cut with "…".
                truncateLabels: false
                titleText: "Year"
                gridVisible: false
            }
            KitCategoryAxis {
                id: stepY
                titleText: "Intensity (g/kWh)"
                lineVisible: false
            }
            Component.onCompleted: {
                ChartKit.fillAxis(stepY, 360, 600, 30, "{value}")
                ChartKit.fillAxis(stepX, 2006, 2011, 1, "{value}")
                for (const series of screen.controller.getDashedStepLineSeries())
                    stepChart.addLine(series.name, series.points, stepX, stepY,
                                      { "curve": "step", "dashes": [10, 5] })
            }
        }
    }
}
