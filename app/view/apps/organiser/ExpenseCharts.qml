pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The expenses page's charts, for the expenses that pass its window and
// search: the category pie (each section titled with its name and share
// where the pie has room for it: a long title of a large section stands near the
// centre, crossing an edge but no other title) with a legend of the 24 categories (a chip
// opens that category's expenses), the last twelve months' bars, and the daily
// totals' line (one point per day with expenses, evenly spaced, its values
// also above and to the right of the plot).
//   controller                 the page's ExpenseController
//   signal categoryChosen(key) a legend chip was tapped
ColumnLayout {
    id: charts

    required property ExpenseController controller

    signal categoryChosen(string key)

    spacing: 16

    // The controller's lists, each read once per change: a read gives an
    // array of the page's own.
    property var slices: []
    property var points: []

    function rebuild(): void {
        charts.slices = charts.controller.categorySlices
        charts.points = charts.controller.dailyPoints
        charts.fillBars()
        charts.fillLine()
    }

    // Removes every label.
    function emptyAxis(axis: var): void {
        ChartKit.clearAxis(axis)
    }

    // Five labels from 0 by `step` (at least 1), without decimals.
    function fillValues(axis: var, step: real): void {
        charts.emptyAxis(axis)
        axis.startValue = -0.000001
        for (let k = 0; k <= 4; ++k)
            axis.append(String(Math.round(k * step)), k * step)
        axis.min = 0
        axis.max = 4 * step
    }

    // One field of each category's slice, in the categories' order.
    function sliceField(field: string): var {
        const out = []
        for (const slice of charts.slices)
            out.push(slice[field])
        return out
    }

    property var barSeries: null

    function fillBars(): void {
        const names = []
        const values = []
        for (const bar of charts.controller.monthlyBars) {
            names.push(bar.month)
            values.push(bar.amount)
        }
        months.categories = names
        charts.fillValues(monthAmounts, charts.controller.monthlyStep)
        if (charts.barSeries === null) {
            charts.barSeries = monthly.addBars([{ "name": "", "values": values, "color": Theme.primaryColor }],
                                               months, monthAmounts, {})
            // Each bar 18 wide, whatever room the value labels take.
            charts.barSeries.barWidth = Qt.binding(() => Math.min(1, 18 * 12 / Math.max(18 * 12, monthly.view.plotArea.width)))
            return
        }
        charts.barSeries.clear()
        const set = charts.barSeries.append("", values)
        set.color = Theme.primaryColor
        set.borderColor = Theme.primaryColor
    }

    function fillLine(): void {
        const points = charts.points
        daily.view.removeAllSeries()
        daily.legendEntries = []
        if (points.length === 0)
            return
        charts.emptyAxis(days)
        charts.emptyAxis(dayIndexes)
        days.startValue = -0.5
        dayIndexes.startValue = -0.5
        const used = {}
        const line = []
        // Every day is labelled while the labels fit (about 44 px each);
        // otherwise every second, third … day.
        const room = Math.max(1, Math.floor((daily.width - 100) / 44))
        const every = Math.max(1, Math.ceil(points.length / room))
        for (let i = 0; i < points.length; ++i) {
            line.push({ "x": i, "y": points[i].amount, "day": points[i].label })
            if (i % every !== 0)
                continue
            // The axis takes each label once: a day of another year with the
            // same month and day gets an invisible mark.
            let label = points[i].label
            while (used[label] === true)
                label += "\u200B"
            used[label] = true
            days.append(label, i)
            // Above the plot, the plain values of the points' places.
            dayIndexes.append(String(i), i)
        }
        days.min = -0.5
        days.max = points.length - 0.5
        dayIndexes.min = days.min
        dayIndexes.max = days.max
        charts.fillValues(dayAmounts, charts.controller.dailyStep)
        // Beside the plot on the right, the same steps as plain values.
        charts.emptyAxis(dayValues)
        dayValues.startValue = -0.000001
        for (let k = 0; k <= 4; ++k)
            dayValues.append(ChartKit.compact(k * charts.controller.dailyStep), k * charts.controller.dailyStep)
        dayValues.min = 0
        dayValues.max = 4 * charts.controller.dailyStep
        const series = daily.addLine("", line, days, dayAmounts,
                                     { "color": Theme.primaryColor, "width": 3, "markers": true, "markerSize": 7 })
        ChartKit.attachAxis(series, dayIndexes, Qt.AlignTop)
        ChartKit.attachAxis(series, dayValues, Qt.AlignRight)
    }

    Component.onCompleted: charts.rebuild()

    // The daily labels follow the width once it has settled.
    Timer {
        id: lineLayout
        interval: 100
        onTriggered: charts.fillLine()
    }

    Connections {
        target: charts.controller
        function onFilteredChanged() { charts.rebuild() }
    }

    // The pie: one section per category (the empty ones too), one colour, each
    // titled on the section with its name and share when the title fits there.
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 220

        PiePlot {
            id: pie
            objectName: "expenseCategoryChart"
            anchors.fill: parent
            radius: 60
            values: charts.sliceField("total")
            titles: charts.sliceField("title")
            colors: [Theme.primaryColor]
            borderColor: Theme.theme.cardColor
            borderWidth: 2
            emptyColor: Theme.theme.dividerColor
            titleFamily: ChartKit.font(11).family
            titlePixelSize: 11
            titleWeight: 600
            Accessible.role: Accessible.Graphic
            Accessible.name: {
                const titles = []
                for (const title of pie.shownTitles)
                    titles.push(title.replace("\n", " "))
                return titles.join(", ")
            }
        }
    }

    Flow {
        objectName: "expenseCategoryLegend"
        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: charts.slices
            delegate: MyButton {
                id: chip
                required property var modelData
                objectName: "expenseLegend:" + chip.modelData.key
                form: "outlined"
                borderColor: Theme.theme.dividerColor
                borderRadiusAll: 16
                tapTargetSize: "shrinkWrap"
                padding: MySpacing.xy(12, 6)
                onClicked: charts.categoryChosen(chip.modelData.key)
                RowLayout {
                    spacing: 6
                    Rectangle {
                        width: 10
                        height: 10
                        radius: 5
                        color: Theme.primaryColor
                    }
                    MyText {
                        text: chip.modelData.name + ": " + chip.modelData.totalText
                        fontSize: 12
                        softWrap: false
                    }
                }
            }
        }
    }

    // The bars: across the card, and at least 560 wide (scrolling sideways in
    // a narrower card), so that the chart view does not cut the months' names.
    Flickable {
        id: barScroller
        objectName: "expenseMonthlyChart"
        Layout.fillWidth: true
        Layout.preferredHeight: monthly.implicitHeight
        contentWidth: Math.max(barScroller.width, 560)
        contentHeight: monthly.implicitHeight
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        KitChart {
            id: monthly
            width: barScroller.contentWidth
            plotHeight: 260
            legendVisible: false
            tipText: (name, point) => point.x + " : " + Utils.numberText(point.y, 2)

            KitBarCategoryAxis {
                id: months
                labelsFont: ChartKit.font(12)
            }
            KitCategoryAxis {
                id: monthAmounts
            }
        }
    }

    KitChart {
        id: daily
        objectName: "expenseDailyChart"
        Layout.fillWidth: true
        visible: charts.controller.dailyCount > 0
        plotHeight: 250
        plotBorder: true
        legendVisible: false
        onWidthChanged: if (charts.controller.dailyCount > 0) lineLayout.restart()
        tipText: (name, point) => point.day + " : " + Utils.numberText(point.y, 2)

        KitCategoryAxis {
            id: days
            labelsFont: ChartKit.font(10)
        }
        KitCategoryAxis {
            id: dayAmounts
        }
        KitCategoryAxis {
            id: dayIndexes
            objectName: "expenseDailyTopAxis"
            labelsFont: ChartKit.font(10)
            gridVisible: false
        }
        KitCategoryAxis {
            id: dayValues
            objectName: "expenseDailyRightAxis"
            gridVisible: false
        }
    }

    Item {
        objectName: "expenseDailyEmpty"
        Layout.fillWidth: true
        Layout.preferredHeight: 250
        visible: !daily.visible
    }
}
