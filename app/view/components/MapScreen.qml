pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// Four shape maps: Australia's states with labels, Europe by time zone, the
// world by population density, and a world map whose markers are live city
// clocks.
GalleryPage {
    id: screen
    objectName: "MapScreen"
    readonly property MapController controller: ControllerRegistry.put("MapController", "") as MapController
    title: "Shape Maps"
    section: "Maps"

    component MapSection: GallerySection {
        sizes: "lg-6"
        elevation: 1.0
        headingGap: 24
        clipBehavior: "hardEdge"
    }

    MapSection {
        heading: "Data Labels"
        ShapeMapView {
            objectName: "australiaMap"
            Layout.fillWidth: true
            source: "assets/data/australia.json"
            shapeProperty: "STATE_NAME"
            spinnerShown: false
            shapeNames: screen.controller.stateNames
            labels: screen.controller.stateLabels
            labelsVisible: true
            labelFont: Qt.font({ "pixelSize": 12, "weight": Font.DemiBold })
        }
    }

    MapSection {
        heading: "European Time Zones"
        ShapeMapView {
            objectName: "europeMap"
            Layout.fillWidth: true
            source: "assets/data/europe_map.json"
            shapeNames: screen.controller.timeZoneNames
            fills: screen.controller.timeZoneFills
            tooltipColor: "#2D2D2D"
            tooltip: Item {
                id: europeTip
                required property int modelData
                implicitWidth: europeTipText.implicitWidth + 16
                implicitHeight: europeTipText.implicitHeight + 16
                MyText {
                    id: europeTipText
                    objectName: "europeTooltip"
                    x: 8
                    y: 8
                    text: screen.controller.timeZoneTooltip(europeTip.modelData)
                    type: "bodyMedium"
                    color: Theme.contentTheme.light
                    softWrap: false
                }
            }
            legend: screen.controller.timeZoneLegend
            legendSegmentWidth: 60
            legendSegmentHeight: 10
            legendSpacing: 2
        }
    }

    MapSection {
        heading: "World Population Density (per sq. km.)"
        ShapeMapView {
            objectName: "densityMap"
            Layout.fillWidth: true
            source: "assets/data/world_map.json"
            shapeNames: screen.controller.densityNames
            fills: screen.controller.densityFills
            strokeColor: "#4DFFFFFF"
            tooltipColor: Theme.dark ? "#E2E9FF" : "#002080"
            tooltipStrokeColor: Theme.dark ? "#000000" : "#FFFFFF"
            tooltip: Item {
                id: densityTip
                required property int modelData
                implicitWidth: densityTipText.implicitWidth + 16
                implicitHeight: densityTipText.implicitHeight + 16
                MyText {
                    id: densityTipText
                    objectName: "densityTooltip"
                    x: 8
                    y: 8
                    text: screen.controller.densityTooltip(densityTip.modelData)
                    type: "bodySmall"
                    color: Theme.dark ? "#000000" : "#FFFFFF"
                    softWrap: false
                }
            }
            legend: screen.controller.densityLegend
            legendWraps: true
            legendLabelsBetween: true
            legendSegmentWidth: 55
            legendSegmentHeight: 9
            legendSpacing: 1
        }
    }

    MapSection {
        heading: "World Clock"
        ShapeMapView {
            id: clockMap
            objectName: "worldClockMap"
            // A narrow card: the map as high as the world is, dots and names
            // on it, and the times listed under it (they would cover each other).
            readonly property bool narrow: clockMap.width < 400
            Layout.fillWidth: true
            mapHeight: clockMap.narrow ? -1 : 500
            source: "assets/data/world_map.json"
            defaultFill: Theme.dark ? "#FF47464B" : "#3347464B"
            strokeWidth: 0
            markers: screen.controller.clockCities
            markerWidth: clockMap.narrow ? 90 : 150
            markerHeight: clockMap.narrow ? 60 : 150
            markerOffsetY: -4
            marker: ClockWidget {
                required property var modelData
                name: modelData.name
                offsetSeconds: modelData.offsetSeconds
                compact: clockMap.narrow
            }
        }
        GridLayout {
            objectName: "worldClockTimes"
            Layout.fillWidth: true
            Layout.topMargin: 12
            visible: clockMap.narrow
            columns: 1
            columnSpacing: 16
            rowSpacing: 6
            Repeater {
                model: clockMap.narrow ? screen.controller.clockCities : []
                delegate: RowLayout {
                    id: cityTime
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 6
                    CityClock {
                        id: cityTimeClock
                        offsetSeconds: cityTime.modelData.offsetSeconds
                    }
                    MyText {
                        Layout.fillWidth: true
                        text: cityTime.modelData.name
                        type: "labelMedium"
                        fontWeight: 700
                        maxLines: 1
                        softWrap: false
                        overflow: "ellipsis"
                    }
                    MyText {
                        objectName: "clockTime"
                        text: cityTimeClock.text
                        type: "labelMedium"
                        muted: true
                        softWrap: false
                    }
                }
            }
        }
    }
}
