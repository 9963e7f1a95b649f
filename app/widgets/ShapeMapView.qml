pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Norvia.Core

// A shape map of a GeoJSON asset (ShapeMapCanvas) with what a map page puts
// around it: the spinner while the asset loads, a tooltip for the data row
// under the pointer, a bar legend of the colour mappers under the map, and
// markers holding live items at latitudes and longitudes.
//   source, shapeProperty             the asset and the property naming each shape
//   shapeNames, labels, fills         per data row (a fill left undefined: defaultFill)
//   defaultFill, strokeColor, strokeWidth, labelsVisible, labelFont, labelColor
//   zoomPanEnabled                    wheel and drag zoom and pan; canvas.zoomIn()/zoomOut()/resetView()
//   wheelZoomEnabled, pinchEnabled    the wheel zooms (default on); a pinch zooms (default off)
//   minZoom, maxZoom                  the zoom's bounds (factors of the fitted map; 1 and 12)
//   focalLatitude, focalLongitude, initialZoom   the place in the middle at the start (and on reset)
//   zoomToolbar                       zoom in, zoom out and reset buttons at the top right
//   polylines                         lines over the shapes: [[{latitude, longitude}, …], …]
//   polylineColor, polylineWidth, polylineCap ("butt", "round", "square"), polylineDashes
//   mapHeight                         the map's height (default: its width times the shapes' aspect)
//   spinnerShown                      the spinner while the asset loads (default true)
//   tooltip                           a Component with `required property int modelData`: the row (null: none)
//   tooltipColor, tooltipStrokeColor  its box; it hides 3 s after the pointer settles
//   legend                            [{color, text}] (ShapeColorMapping::legend); [] for none
//   legendWraps                       wrap to the next line (true) or scroll sideways (false)
//   legendLabelsBetween               labels at the segments' ends; a text "{a},{b}" labels both ends
//   legendSegmentWidth, legendSegmentHeight, legendSpacing, legendTopInset
//   markers, marker                   a list of {latitude, longitude, …} and a Component with
//                                     `required property var modelData` (its entry)
//   markerWidth, markerHeight, markerOffsetX, markerOffsetY   the box, top centre at the place
Item {
    id: view

    property alias source: canvas.source
    property alias shapeProperty: canvas.shapeProperty
    property alias shapeNames: canvas.shapeNames
    property alias labels: canvas.labels
    property alias fills: canvas.fills
    property alias defaultFill: canvas.defaultFill
    property alias strokeColor: canvas.strokeColor
    property alias strokeWidth: canvas.strokeWidth
    property alias labelsVisible: canvas.labelsVisible
    property alias labelFont: canvas.labelFont
    property alias labelColor: canvas.labelColor
    property alias zoomPanEnabled: canvas.zoomPanEnabled
    property alias wheelZoomEnabled: canvas.wheelZoomEnabled
    property alias minZoom: canvas.minZoom
    property alias maxZoom: canvas.maxZoom
    property alias focalLatitude: canvas.focalLatitude
    property alias focalLongitude: canvas.focalLongitude
    property alias initialZoom: canvas.initialZoom
    property alias polylines: canvas.polylines
    property alias polylineColor: canvas.polylineColor
    property alias polylineWidth: canvas.polylineWidth
    property alias polylineCap: canvas.polylineCap
    property alias polylineDashes: canvas.polylineDashes
    property bool pinchEnabled: false
    property bool zoomToolbar: false
    readonly property alias canvas: canvas
    property real mapHeight: -1
    property bool spinnerShown: true

    property Component tooltip: null
    property color tooltipColor: Theme.theme.colorScheme.inverseSurface
    property color tooltipStrokeColor: "transparent"
    property int tooltipHideDelay: 3000

    property var legend: []
    property bool legendWraps: false
    property bool legendLabelsBetween: false
    property real legendSegmentWidth: 60
    property real legendSegmentHeight: 10
    property real legendSpacing: 2
    property real legendTopInset: 15

    property var markers: []
    property Component marker: null
    property real markerWidth: 150
    property real markerHeight: 150
    property real markerOffsetX: 0
    property real markerOffsetY: 0

    implicitHeight: mapArea.height + (legendBox.visible ? view.legendTopInset + legendBox.height : 0)

    Item {
        id: mapArea
        width: view.width
        // Never 0 before a layout has given the view its width: a small asset
        // loads that early, and a card's column that once read a height of 0
        // from its children keeps giving them 0.
        height: view.mapHeight >= 0 ? view.mapHeight
              : canvas.aspectRatio > 0 && view.width > 0 ? Math.round(view.width * canvas.aspectRatio) : 120
        // Not cut at its edge: the canvas paints inside its own box, the tooltip
        // is kept inside, and a marker whose place is on the map (a clock at its
        // side) may run into the card's padding.

        ShapeMapCanvas {
            id: canvas
            objectName: "shapeMapCanvas"
            anchors.fill: parent
            strokeWidth: 1
            defaultFill: Theme.dark ? "#5c6070" : "#c5cad6"
            strokeColor: Theme.dark ? "#2a2d36" : "#ffffff"
            labelColor: Theme.dark ? "#f1f3f8" : "#1e2330"
            polylineColor: Theme.contentTheme.primary
        }

        // A pinch (a touch screen's or a touchpad's) zooms about its centre.
        PinchHandler {
            id: pinch
            property real lastScale: 1
            target: null
            enabled: view.pinchEnabled
            onActiveChanged: pinch.lastScale = 1
            onActiveScaleChanged: {
                if (!pinch.active || pinch.lastScale <= 0)
                    return
                canvas.zoomAt(pinch.activeScale / pinch.lastScale, pinch.centroid.position.x, pinch.centroid.position.y)
                pinch.lastScale = pinch.activeScale
            }
        }

        Row {
            objectName: "shapeMapToolbar"
            visible: view.zoomToolbar && !canvas.loading && canvas.featureCount > 0
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 8
            spacing: 6
            Repeater {
                model: [{ "name": "shapeMapZoomIn", "glyph": "addLine", "words": qsTrId("map_zoom_in") },
                        { "name": "shapeMapZoomOut", "glyph": "subtractLine", "words": qsTrId("map_zoom_out") },
                        { "name": "shapeMapZoomReset", "glyph": "refreshLine", "words": qsTrId("map_reset_view") }]
                delegate: SquareButton {
                    id: zoomButton
                    required property var modelData
                    objectName: zoomButton.modelData.name
                    glyph: zoomButton.modelData.glyph
                    glyphSet: "line"
                    accent: Theme.theme.colorScheme.surfaceForeground
                    color: Theme.theme.cardColor
                    bordered: true
                    paddingAll: 6
                    borderRadiusAll: 4
                    // What it does, in words: shown on hover and Tab, and its name.
                    toolTip: zoomButton.modelData.words
                    onTap: {
                        if (zoomButton.modelData.name === "shapeMapZoomIn")
                            canvas.zoomIn()
                        else if (zoomButton.modelData.name === "shapeMapZoomOut")
                            canvas.zoomOut()
                        else
                            canvas.resetView()
                    }
                }
            }
        }

        BusyIndicator {
            objectName: "shapeMapSpinner"
            anchors.centerIn: parent
            width: 25
            height: 25
            padding: 0
            running: canvas.loading && view.spinnerShown
            visible: canvas.loading && view.spinnerShown
        }

        Repeater {
            id: markerRepeater
            model: view.marker ? view.markers : []
            delegate: view.marker
            onItemAdded: (index, item) => {
                const box = item as Item
                const place = () => {
                    void canvas.viewRevision
                    const entry = view.markers[index]
                    return canvas.pointAt(entry.latitude, entry.longitude)
                }
                box.width = Qt.binding(() => view.markerWidth)
                box.height = Qt.binding(() => Math.min(view.markerHeight, box.implicitHeight))
                box.x = Qt.binding(() => place().x - box.width / 2 + view.markerOffsetX)
                box.y = Qt.binding(() => place().y + view.markerOffsetY)
                box.visible = Qt.binding(() => {
                    const at = place()
                    return !canvas.loading && canvas.featureCount > 0
                        && at.x >= 0 && at.x <= mapArea.width && at.y >= 0 && at.y <= mapArea.height
                })
            }
        }

        Rectangle {
            id: tooltipBox
            objectName: "shapeMapTooltip"
            property int row: -1
            visible: row >= 0 && view.tooltip !== null
            color: view.tooltipColor
            border.color: view.tooltipStrokeColor
            border.width: view.tooltipStrokeColor.a > 0 ? 1 : 0
            radius: 4
            width: Math.min(tooltipContent.contentWidth, mapArea.width)
            height: tooltipContent.contentHeight
            x: Math.max(0, Math.min(canvas.hoverPosition.x - width / 2, mapArea.width - width))
            y: canvas.hoverPosition.y - height - 10 >= 0 ? canvas.hoverPosition.y - height - 10
                                                          : Math.min(canvas.hoverPosition.y + 16, mapArea.height - height)
            Repeater {
                id: tooltipContent
                readonly property real contentWidth: tooltipContent.count > 0 ? (tooltipContent.itemAt(0) as Item).implicitWidth : 0
                readonly property real contentHeight: tooltipContent.count > 0 ? (tooltipContent.itemAt(0) as Item).implicitHeight : 0
                model: tooltipBox.row >= 0 && view.tooltip !== null ? [tooltipBox.row] : []
                delegate: view.tooltip
                onItemAdded: (index, item) => { (item as Item).width = Qt.binding(() => tooltipBox.width) }
            }
        }

        Timer {
            id: tooltipHide
            interval: view.tooltipHideDelay
            onTriggered: tooltipBox.row = -1
        }

        Connections {
            target: canvas
            function onHoverChanged() {
                tooltipBox.row = canvas.hoveredRow
                if (canvas.hoveredRow >= 0) tooltipHide.restart()
                else tooltipHide.stop()
            }
        }
    }

    Flickable {
        id: legendBox
        objectName: "shapeMapLegend"
        visible: view.legend.length > 0
        y: mapArea.height + view.legendTopInset
        width: view.width
        height: legendFlow.height
        contentWidth: legendFlow.width
        contentHeight: legendFlow.height
        flickableDirection: Flickable.HorizontalFlick
        interactive: !view.legendWraps && contentWidth > width
        clip: true
        ScrollBar.horizontal: ScrollBar { policy: legendBox.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        Flow {
            id: legendFlow
            width: view.legendWraps ? legendBox.width
                                    : view.legend.length * (view.legendSegmentWidth + view.legendSpacing) - view.legendSpacing
            spacing: view.legendSpacing

            Repeater {
                model: view.legend
                delegate: Column {
                    id: segment
                    required property var modelData
                    required property int index
                    readonly property var ends: {
                        const text = String(segment.modelData.text)
                        const both = /^\{(.*)\},\{(.*)\}$/.exec(text)
                        return both ? [both[1], both[2]] : ["", text]
                    }
                    objectName: "legendSegment:" + segment.modelData.text
                    width: view.legendSegmentWidth
                    spacing: 4
                    Rectangle {
                        width: segment.width
                        height: view.legendSegmentHeight
                        color: segment.modelData.color
                    }
                    Item {
                        width: segment.width
                        height: endLabel.implicitHeight
                        MyText {
                            id: startLabel
                            visible: view.legendLabelsBetween && segment.ends[0].length > 0
                            text: segment.ends[0]
                            type: "bodySmall"
                            softWrap: false
                        }
                        MyText {
                            id: endLabel
                            objectName: "legendText"
                            anchors.right: view.legendLabelsBetween ? parent.right : undefined
                            anchors.horizontalCenter: view.legendLabelsBetween ? undefined : parent.horizontalCenter
                            width: Math.min(implicitWidth, segment.width)
                            text: segment.ends[1]
                            type: "bodySmall"
                            softWrap: false
                            overflow: "ellipsis"
                        }
                    }
                }
            }
        }
    }
}
