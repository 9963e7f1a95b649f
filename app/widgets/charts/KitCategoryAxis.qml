import QtCharts
import Norvia.Core

// An axis of labels at chosen values, in the chart layer's look: the place
// for labels Qt Charts cannot format itself ("80M", "30°F"). Fill it with
// ChartKit.fillAxis(axis, minimum, maximum, interval, format).
CategoryAxis {
    labelsColor: ChartTheme.labelColor
    labelsFont: ChartKit.font(11)
    color: ChartTheme.lineColor
    gridLineColor: ChartTheme.gridColor
    titleFont: ChartKit.font(12, 500)
    titleBrush: ChartTheme.labelColor
    labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
}
