import QtQuick
import QtCharts
import Norvia.Core

// A category axis (months, countries) in the chart layer's look.
BarCategoryAxis {
    id: axis
    labelsColor: ChartTheme.labelColor
    labelsFont: ChartKit.font(11)
    color: ChartTheme.lineColor
    gridLineColor: ChartTheme.gridColor
    titleFont: ChartKit.font(12, 500)
    // The title's ink: Qt Charts takes it as a brush, which the QML tools
    // cannot check, so it is handed over from C++.
    property color titleColor: ChartTheme.labelColor
    onTitleColorChanged: ChartKit.setTitleColor(axis, axis.titleColor)
    Component.onCompleted: ChartKit.setTitleColor(axis, axis.titleColor)
}
