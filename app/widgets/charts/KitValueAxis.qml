import QtQuick
import QtCharts
import Norvia.Core

// A value axis in the chart layer's look: labels Qt Charts formats itself
// (`labelFormat`, "%.0f"), ticks every `tickInterval` from `tickAnchor` when
// `tickType` is ValueAxis.TicksDynamic.
ValueAxis {
    id: axis
    labelsColor: ChartTheme.labelColor
    labelsFont: ChartKit.font(11)
    color: ChartTheme.lineColor
    gridLineColor: ChartTheme.gridColor
    minorGridVisible: false
    titleFont: ChartKit.font(12, 500)
    // The title's ink: Qt Charts takes it as a brush, which the QML tools
    // cannot check, so it is handed over from C++.
    property color titleColor: ChartTheme.labelColor
    onTitleColorChanged: ChartKit.setTitleColor(axis, axis.titleColor)
    Component.onCompleted: ChartKit.setTitleColor(axis, axis.titleColor)
}
