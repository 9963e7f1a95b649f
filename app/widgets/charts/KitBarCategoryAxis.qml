import QtQuick
import QtCharts
import Norvia.Core

// A category axis (months, countries) in the chart layer's look.
//   labels   given instead of `categories` (with `span`, the axis's length in
//            the plot): every label drawn whole, never cut with "…"; where
//            they would not fit side by side, every n-th from the first
//            (ChartKit.wholeLabels)
BarCategoryAxis {
    id: axis
    property var labels: []
    property real span: 0
    categories: axis.labels.length > 0 ? ChartKit.wholeLabels(axis.labels, axis.labelsFont, axis.span) : []
    truncateLabels: axis.labels.length === 0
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
