import QtCharts
import Norvia.Core

// A numeric axis in the chart layer's look: labels in the text face and the
// theme's muted ink, a thin axis line and grid in the divider colour.
// Every ValueAxis setting stays available (min, max, tickType, tickInterval,
// labelFormat, gridVisible, lineVisible, titleText …).
ValueAxis {
    labelsColor: ChartTheme.labelColor
    labelsFont: ChartKit.font(11)
    color: ChartTheme.lineColor
    gridLineColor: ChartTheme.gridColor
    minorGridVisible: false
    titleFont: ChartKit.font(12, 500)
    titleBrush: ChartTheme.labelColor
    labelFormat: "%g"
}
