pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtCharts
import Norvia
import Norvia.Core

// KitChart: a Qt Charts ChartView in the house look, with the pieces it
// lacks: a title that wraps (MyText), a legend that wraps and toggles its
// series, a tooltip, and series helpers for natural splines, step lines,
// dashes, bubbles and hard-stop gradient fills. Declare the axes inside it
// (KitValueAxis, KitCategoryAxis, KitBarCategoryAxis, or Qt Charts' own);
// add series with the functions below once the chart is complete, or
// declare them inside too (pie and doughnut series: PieSeries with holeSize).
//   title          the title above the plot, centred ("" for none)
//   plotHeight     the chart view's height (default 300)
//   plotBorder     a thin border round the plot area (default off)
//   legendVisible  the legend under the plot (default on, when it has entries)
//   legendWraps    legend items wrap to further lines (default) or scroll
//   tipText        function (seriesName, point) -> text of the tooltip for a
//                  point ({x, y, size, …} as given); default "name\nx : y";
//                  return "" for no tooltip
//   tipsEnabled    tooltips on hover and click (default on)
//   view           the ChartView (plotArea, mapToPosition, axes …)
//   plot           the item holding the view: parent of items drawn over
//                  the plot (`parent: chart.plot`, placed by view.plotArea)
// Series helpers (each returns the series made; `points` are {x, y, …}
// objects; `options` are optional):
//   addLine(name, points, axisX, axisY, {color, width, curve: "straight" |
//       "natural" | "step", dashes: [on, off, …], markers, markerSize})
//   addScatter(name, points, axisX, axisY, {color, shape: "circle" |
//       "rectangle" | "diamond" | "triangle" | "pentagon" | "star", size,
//       borderWidth, borderColor, opacity, sizes: [diameter per point]})
//   addArea(name, points, axisX, axisY, {color, opacity, gradient:
//       {colors, stops}}); a text x takes its index (a category axis)
//   addBars(sets, categoryAxis, valueAxis, {horizontal, barWidth})
//       sets: [{name, values, color}]; toggling a legend entry takes its
//       set out of the series and puts it back in place
//   addDoughnut(name, points, {size, hole, colors, labelsInside, explode})
//       a pie (hole 0) or doughnut of {x, y, text} points: segments sized by
//       y, labelled by their `text` as given (none when empty), with no
//       legend entries of their own (entry() adds them); a tap on a segment shows its tooltip and, with `explode` (a
//       fraction of the radius), moves it out (a second tap takes it back)
//   entry(name, color, series)  a legend entry of series made elsewhere
//   showTip(text, at) / hideTip()   the tooltip at a point of the view
// Signals: legendToggled(index, shown).
Item {
    id: root

    property string title
    property real plotHeight: 300
    property bool plotBorder: false
    property bool legendVisible: true
    property bool legendWraps: true
    property bool tipsEnabled: true
    property var tipText: (name, point) => (name.length > 0 ? name + "\n" : "") + point.x + " : " + point.y
    property var legendEntries: []
    property var hiddenEntries: []
    readonly property alias view: view
    readonly property alias plot: plotItem

    signal legendToggled(int index, bool shown)

    implicitWidth: 300
    implicitHeight: layout.implicitHeight

    function colorAt(index: int): color { return ChartTheme.seriesColor(index) }

    function entry(name: string, entryColor: color, series: var): int {
        root.legendEntries = root.legendEntries.concat([{ "name": name, "color": entryColor, "series": series }])
        return root.legendEntries.length - 1
    }

    function toggle(index: int) {
        if (index < 0 || index >= root.legendEntries.length)
            return
        const hidden = root.hiddenEntries.slice()
        const at = hidden.indexOf(index)
        const shown = at >= 0
        if (shown)
            hidden.splice(at, 1)
        else
            hidden.push(index)
        root.hiddenEntries = hidden
        const item = root.legendEntries[index]
        if (item.rebuild !== undefined)
            item.rebuild()
        else
            for (const series of item.series)
                series.visible = shown
        root.hideTip()
        root.legendToggled(index, shown)
    }

    function isHidden(index: int): bool { return root.hiddenEntries.indexOf(index) >= 0 }

    function showTip(text: string, at: point) {
        if (!root.tipsEnabled || text.length === 0)
            return
        tip.show(text, at)
    }
    function hideTip() { tip.hide() }

    // The tooltip for a point of a series, at the pointer (or the point).
    function _tipAt(name: string, point: var, series: var) {
        const at = pointer.hovered ? pointer.point.position
                                   : view.mapToPosition(Qt.point(Number(point.x), Number(point.y)), series)
        root.showTip(root.tipText(name, point), at)
    }

    // A new series of the view (untyped: each kind has members of its own).
    function _make(type: int, name: string, axisX: var, axisY: var): var {
        return view.createSeries(type, name, axisX, axisY)
    }

    function _xy(points: var): var {
        return points.map((p, i) => Qt.point(typeof p.x === "string" ? i : Number(p.x), Number(p.y)))
    }

    function _hoverTips(series: var, name: string, points: var, xy: var) {
        const pick = at => {
            const i = ChartKit.nearest(xy, at)
            if (i >= 0)
                root._tipAt(name, points[i], series)
        }
        series.hovered.connect((at, state) => { if (state) pick(at); else root.hideTip() })
        series.clicked.connect(at => pick(at))
    }

    function addLine(name: string, points: var, axisX: var, axisY: var, options: var): var {
        const o = options || {}
        const lineColor = o.color !== undefined ? o.color : root.colorAt(root.legendEntries.length)
        const xy = root._xy(points)
        const curve = o.curve === "natural" ? ChartKit.naturalSpline(xy, 16)
                    : o.curve === "step" ? ChartKit.stepLine(xy) : xy
        const line = root._make(ChartView.SeriesTypeLine, name, axisX, axisY)
        line.color = lineColor
        line.width = o.width !== undefined ? o.width : 2
        for (const p of curve)
            line.append(p.x, p.y)
        if (o.dashes !== undefined)
            ChartKit.setDashes(line, o.dashes, line.width)
        const members = [line]
        if (o.markers) {
            const marks = root._make(ChartView.SeriesTypeScatter, name + " ", axisX, axisY)
            marks.markerShape = ScatterSeries.MarkerShapeCircle
            marks.markerSize = o.markerSize !== undefined ? o.markerSize : 8
            marks.color = ChartTheme.markerFill
            marks.borderColor = lineColor
            marks.borderWidth = 2
            for (const p of xy)
                marks.append(p.x, p.y)
            root._hoverTips(marks, name, points, xy)
            members.push(marks)
        } else {
            root._hoverTips(line, name, points, xy)
        }
        root.entry(name, lineColor, members)
        return line
    }

    function addScatter(name: string, points: var, axisX: var, axisY: var, options: var): var {
        const o = options || {}
        const fill = o.color !== undefined ? o.color : root.colorAt(root.legendEntries.length)
        const shapes = {
            "circle": ScatterSeries.MarkerShapeCircle, "rectangle": ScatterSeries.MarkerShapeRectangle,
            "diamond": ScatterSeries.MarkerShapeRotatedRectangle, "triangle": ScatterSeries.MarkerShapeTriangle,
            "pentagon": ScatterSeries.MarkerShapePentagon, "star": ScatterSeries.MarkerShapeStar
        }
        const xy = root._xy(points)
        // Bubbles (a size per point) are one series a point: Qt Charts 6.4
        // draws a scatter's per-point sizes unreliably.
        const groups = o.sizes !== undefined ? xy.map((p, i) => [i]) : [xy.map((p, i) => i)]
        const made = []
        for (const group of groups) {
            const series = root._make(ChartView.SeriesTypeScatter, name, axisX, axisY)
            series.markerShape = shapes[o.shape !== undefined ? o.shape : "circle"]
            series.markerSize = o.sizes !== undefined ? o.sizes[group[0]] : (o.size !== undefined ? o.size : 10)
            series.color = o.opacity !== undefined ? Qt.alpha(fill, o.opacity) : fill
            series.borderColor = o.borderColor !== undefined ? o.borderColor : "transparent"
            series.borderWidth = o.borderWidth !== undefined ? o.borderWidth : 0
            const groupPoints = group.map(i => points[i])
            const groupXy = group.map(i => xy[i])
            for (const p of groupXy)
                series.append(p.x, p.y)
            root._hoverTips(series, name, groupPoints, groupXy)
            made.push(series)
        }
        root.entry(name, fill, made)
        return made[0]
    }

    function addArea(name: string, points: var, axisX: var, axisY: var, options: var): var {
        const o = options || {}
        const fill = o.color !== undefined ? o.color : root.colorAt(root.legendEntries.length)
        const xy = root._xy(points)
        const area = root._make(ChartView.SeriesTypeArea, name, axisX, axisY)
        for (const p of xy)
            area.upperSeries.append(p.x, p.y)
        area.borderWidth = 0
        area.borderColor = "transparent"
        if (o.gradient !== undefined)
            ChartKit.setGradientFill(area, o.gradient.colors, o.gradient.stops)
        else
            area.color = Qt.alpha(fill, o.opacity !== undefined ? o.opacity : 0.5)
        const pick = at => {
            const i = Math.round(at.x)
            if (i >= 0 && i < points.length)
                root._tipAt(name, points[i], area)
        }
        area.hovered.connect((at, state) => { if (state) pick(at); else root.hideTip() })
        area.clicked.connect(at => pick(at))
        root.entry(name, fill, [area])
        return area
    }

    function addBars(sets: var, categoryAxis: var, valueAxis: var, options: var): var {
        const o = options || {}
        const series = o.horizontal
            ? root._make(ChartView.SeriesTypeHorizontalBar, "", valueAxis, categoryAxis)
            : root._make(ChartView.SeriesTypeBar, "", categoryAxis, valueAxis)
        if (o.barWidth !== undefined)
            series.barWidth = o.barWidth
        const first = root.legendEntries.length
        const colors = sets.map((s, i) => s.color !== undefined ? s.color : root.colorAt(first + i))
        const categories = categoryAxis.categories
        // The shown sets, in their order, rebuilt whenever one is toggled.
        const rebuild = () => {
            series.clear()
            for (let i = 0; i < sets.length; ++i) {
                if (root.isHidden(first + i))
                    continue
                const set = series.append(sets[i].name, sets[i].values)
                set.color = colors[i]
                set.borderColor = colors[i]
            }
        }
        for (let i = 0; i < sets.length; ++i) {
            root.entry(sets[i].name, colors[i], [])
            root.legendEntries[first + i].rebuild = rebuild
        }
        rebuild()
        const pick = (index, set) => {
            const point = { "x": categories[index], "y": set.at(index) }
            root._tipAt(set.label, point, series)
        }
        series.hovered.connect((state, index, set) => { if (state) pick(index, set); else root.hideTip() })
        series.clicked.connect((index, set) => pick(index, set))
        return series
    }

    function addDoughnut(name: string, points: var, options: var): var {
        const o = options || {}
        const series = root._make(ChartView.SeriesTypePie, name, null, null)
        series.size = o.size !== undefined ? o.size : 0.8
        series.holeSize = o.hole !== undefined ? o.hole : 0.5
        series.startAngle = 0
        series.endAngle = 360
        for (let i = 0; i < points.length; ++i) {
            const point = points[i]
            const slice = series.append(String(point.x), Number(point.y))
            const fill = o.colors !== undefined ? o.colors[i % o.colors.length] : root.colorAt(i)
            slice.color = fill
            slice.borderColor = fill
            slice.borderWidth = 0
            slice.label = point.text !== undefined ? String(point.text) : ""
            slice.labelVisible = slice.label.length > 0
            slice.labelColor = "white"
            slice.labelFont = ChartKit.font(12, 600)
            slice.labelPosition = o.labelsInside === false ? PieSlice.LabelOutside : PieSlice.LabelInsideHorizontal
            slice.explodeDistanceFactor = o.explode !== undefined ? o.explode : 0
        }
        series.clicked.connect(slice => {
            let index = -1
            for (let i = 0; i < series.count; ++i)
                if (series.at(i) === slice)
                    index = i
            if (index < 0)
                return
            if (o.explode !== undefined) {
                const out = !slice.exploded
                for (let i = 0; i < series.count; ++i)
                    series.at(i).exploded = false
                slice.exploded = out
            }
            root.showTip(root.tipText(name, points[index]), root.sliceCentre(series, slice))
        })
        return series
    }

    // The middle of a segment of a pie series, in the view's coordinates.
    function sliceCentre(series: var, slice: var): point {
        const area = view.plotArea
        const outer = series.size * Math.min(area.width, area.height) / 2
        const radius = (outer + outer * series.holeSize) / 2
        const angle = (slice.startAngle + slice.angleSpan / 2) * Math.PI / 180
        return Qt.point(area.x + area.width * series.horizontalPosition + radius * Math.sin(angle),
                        area.y + area.height * series.verticalPosition - radius * Math.cos(angle))
    }

    ColumnLayout {
        id: layout
        width: root.width
        spacing: 4

        MyText {
            objectName: "chartTitle"
            Layout.fillWidth: true
            visible: root.title.length > 0
            text: root.title
            type: "titleSmall"
            fontWeight: 600
            textAlign: "center"
        }

        Item {
            id: plotItem
            Layout.fillWidth: true
            Layout.preferredHeight: root.plotHeight

            ChartView {
                id: view
                anchors.fill: parent
                // The view's own margins (10) and a transparent background:
                // the card under it shows.
                margins.left: 10
                margins.right: 10
                margins.top: 10
                margins.bottom: 10
                backgroundColor: "transparent"
                plotAreaColor: "transparent"
                backgroundRoundness: 0
                dropShadowEnabled: false
                legend.visible: false
                antialiasing: true
                animationOptions: ChartView.SeriesAnimations
                animationDuration: 600
                localizeNumbers: false
            }

            HoverHandler {
                id: pointer
            }

            Rectangle {
                objectName: "plotBorder"
                visible: root.plotBorder
                x: view.plotArea.x
                y: view.plotArea.y
                width: view.plotArea.width
                height: view.plotArea.height
                color: "transparent"
                border.width: 0.7
                border.color: ChartTheme.labelColor
            }

            ChartTip {
                id: tip
            }
        }

        ChartLegend {
            objectName: "chartLegend"
            Layout.fillWidth: true
            // A reader meets each chart's legend under its title (two charts
            // of a page may name one series alike).
            Accessible.role: Accessible.Grouping
            Accessible.name: root.title
            visible: root.legendVisible && root.legendEntries.length > 0
            entries: root.legendEntries
            hidden: root.hiddenEntries
            wraps: root.legendWraps
            onToggled: index => root.toggle(index)
        }
    }
}
