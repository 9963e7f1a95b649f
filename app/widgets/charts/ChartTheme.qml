pragma Singleton
import QtQuick
import Norvia.Core

// The chart layer's colours, following the theme: axis labels and titles,
// axis lines, grid lines, the markers' fill, the tooltip, and the series
// palette that series without a colour of their own take in turn.
QtObject {
    // Axis labels are small (11 px): dimmed on the light card, full on the dark
    // one, where the dimmed grey read below 4.5:1.
    readonly property color labelColor: Theme.dark ? Theme.theme.colorScheme.surfaceForeground
                                                   : Qt.alpha(Theme.theme.colorScheme.surfaceForeground, 0.72)
    readonly property color lineColor: Theme.theme.dividerColor
    readonly property color gridColor: Qt.alpha(Theme.theme.colorScheme.surfaceForeground, 0.12)
    readonly property color markerFill: Theme.theme.cardColor
    readonly property color tipColor: Theme.theme.colorScheme.inverseSurface
    readonly property color tipTextColor: Theme.theme.colorScheme.inverseSurfaceForeground
    readonly property var seriesColors: ["#275AC5", "#17A497", "#F59F00", "#D4526E", "#33B2DF", "#815AC5",
                                         "#FF679B", "#6C757D"]

    function seriesColor(index: int): color {
        return seriesColors[Math.max(0, index) % seriesColors.length]
    }
}
