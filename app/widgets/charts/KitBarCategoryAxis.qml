import QtCharts
import Norvia.Core

// A category axis (months, countries) in the chart layer's look.
BarCategoryAxis {
    labelsColor: ChartTheme.labelColor
    labelsFont: ChartKit.font(11)
    color: ChartTheme.lineColor
    gridLineColor: ChartTheme.gridColor
    titleFont: ChartKit.font(12, 500)
    titleBrush: ChartTheme.labelColor
}
