pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The weather page: a point from typed coordinates, the map or the device's
// position; the current weather there; the log of weather requests, each with
// its hourly forecast.
PageScaffold {
    id: screen
    objectName: "WeatherScreen"

    readonly property WeatherController controller: ControllerRegistry.put("WeatherController", "") as WeatherController

    title: qsTrId("weather_lookup")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("weather_lookup") }]
    refreshName: "refreshLogs"
    onRefreshRequested: screen.controller.fetchLogs()

    // The typed coordinates' own state, made anew with the page.
    WeatherCoordinateFields {
        id: fields
        controller: screen.controller
    }

    MyCard {
        objectName: "weatherCard"
        width: parent.width - 2 * Theme.flexSpacing
        x: Theme.flexSpacing
        paddingAll: 24

        ColumnLayout {
            width: parent.width
            spacing: 16

            MyText {
                Layout.fillWidth: true
                text: qsTrId("weather_h1")
                fontWeight: 600
            }

            // The labels stand apart from the fields and never wrap, so the
            // fields' own layouts keep one height from the first frame on.
            GridLayout {
                id: coordinateRow
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 12
                rowSpacing: 6

                MyText {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTrId("latitude")
                    type: "labelLarge"
                    fontWeight: 600
                    maxLines: 1
                    softWrap: false
                    overflow: "ellipsis"
                }
                MyText {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTrId("longitude")
                    type: "labelLarge"
                    fontWeight: 600
                    maxLines: 1
                    softWrap: false
                    overflow: "ellipsis"
                }
                FormField {
                    id: latitudeField
                    objectName: "latitude"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    message: fields.latitudeError
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    Accessible.name: qsTrId("latitude")
                    Component.onCompleted: latitudeField.input.text = fields.latitudeText
                }
                FormField {
                    id: longitudeField
                    objectName: "longitude"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    message: fields.longitudeError
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    Accessible.name: qsTrId("longitude")
                    Component.onCompleted: longitudeField.input.text = fields.longitudeText
                }
                Connections {
                    target: latitudeField.input
                    function onTextEdited() { fields.setLatitudeText(latitudeField.input.text) }
                }
                Connections {
                    target: longitudeField.input
                    function onTextEdited() { fields.setLongitudeText(longitudeField.input.text) }
                }
            }

            // The map: a tap selects its point; the marker turns red while
            // the typed coordinates are out of range.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 300

                TileMapView {
                    id: map
                    objectName: "weatherMap"
                    Accessible.role: Accessible.Canvas
                    anchors.fill: parent
                    startLatitude: screen.controller.initialLatitude
                    startLongitude: screen.controller.initialLongitude
                    zoom: 12
                    markerId: "selected"
                    markerVisible: screen.controller.hasSelection
                    markerLatitude: screen.controller.selectedLatitude
                    markerLongitude: screen.controller.selectedLongitude
                    markerHue: fields.hasInvalidCoordinates ? 0 : -1
                    markerColor: Theme.primaryColor
                    backgroundColor: Theme.dark ? Theme.theme.colorScheme.surface : Theme.withAlpha(Theme.contentTheme.secondary, 28)
                    gridColor: Theme.theme.dividerColor
                    Accessible.name: qsTrId("location")
                    onTapped: (latitude, longitude) => screen.controller.onMapTap(latitude, longitude)
                    Component.onCompleted: screen.controller.onMapCreated(map)

                    FocusRing { shown: map.activeFocus; gap: -2 }
                }

                Column {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 10
                    spacing: 6
                    Repeater {
                        model: [{ "name": "zoomIn", "text": "+", "label": qsTrId("map_zoom_in") },
                                { "name": "zoomOut", "text": "−", "label": qsTrId("map_zoom_out") }]
                        MyContainer {
                            id: zoomButton
                            required property var modelData
                            objectName: zoomButton.modelData.name
                            width: 34
                            height: 34
                            paddingAll: 0
                            borderRadiusAll: 8
                            color: Theme.theme.colorScheme.surface
                            bordered: true
                            activeFocusOnTab: true
                            Accessible.role: Accessible.Button
                            function accessiblePressAction(): void { zoomButton.tap() }
                            Accessible.name: zoomButton.modelData.label
                            Keys.onReturnPressed: zoomButton.tap()
                            Keys.onSpacePressed: zoomButton.tap()
                            onTap: zoomButton.modelData.name === "zoomIn" ? map.zoomIn() : map.zoomOut()
                            alignment: Qt.AlignCenter
                            HoverHandler { cursorShape: Qt.PointingHandCursor }
                            MyText {
                                text: zoomButton.modelData.text
                                fontSize: 18
                                fontWeight: 600
                                softWrap: false
                            }
                            FocusRing { parent: zoomButton; shown: zoomButton.activeFocus; radius: 11 }
                        }
                    }
                }
            }

            MyButton {
                objectName: "getWeather"
                Layout.fillWidth: true
                form: "rounded"
                borderRadiusAll: 8
                backgroundColor: Theme.primaryColor
                enabled: !screen.controller.submitting
                onClicked: screen.controller.submitWeather()

                Item {
                    implicitWidth: Math.max(submitLabel.implicitWidth, 18)
                    implicitHeight: Math.max(submitLabel.implicitHeight, 18)
                    width: implicitWidth
                    height: implicitHeight

                    BusyIndicator {
                        objectName: "weatherSpinner"
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        padding: 0
                        visible: screen.controller.submitting
                        running: visible
                        Material.accent: Theme.contentTheme.primaryForeground
                    }
                    MyText {
                        id: submitLabel
                        anchors.centerIn: parent
                        visible: !screen.controller.submitting
                        text: qsTrId("get_weather_details")
                        fontWeight: 600
                        color: Theme.contentTheme.primaryForeground
                        softWrap: false
                    }
                }
            }

            MyContainer {
                objectName: "weatherResult"
                Layout.fillWidth: true
                visible: screen.controller.temperatureText.length > 0
                color: Theme.withAlpha(Theme.primaryColor, 24)
                borderRadiusAll: 8

                Flow {
                    width: parent.width
                    spacing: 24
                    MyText {
                        objectName: "temperatureText"
                        text: screen.controller.temperatureText
                        fontWeight: 600
                        softWrap: false
                    }
                    MyText {
                        objectName: "humidityText"
                        visible: screen.controller.humidityText.length > 0
                        text: screen.controller.humidityText
                        fontWeight: 600
                        softWrap: false
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 12
                MyText {
                    Layout.fillWidth: true
                    text: qsTrId("weather_requests")
                    fontWeight: 600
                    maxLines: 2
                    overflow: "ellipsis"
                }
                MyText {
                    objectName: "logsCount"
                    text: screen.controller.logsCountText
                    type: "bodySmall"
                    muted: true
                    softWrap: false
                }
            }

            // A failed load stands where the logs would, with Retry.
            LazyLoader {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                active: !screen.controller.loading && screen.controller.failed
                visible: active
                component: PageFailure {
                    text: screen.controller.failureText
                    onRetried: screen.controller.reload()
                }
            }

            MyText {
                objectName: "noLogs"
                Layout.fillWidth: true
                Layout.topMargin: 24
                visible: screen.controller.logs.count === 0 && !screen.controller.failed
                text: qsTrId("no_logs")
                textAlign: "center"
                muted: true
            }

            DataTable {
                objectName: "weatherLogTable"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(implicitHeight, 520)
                visible: screen.controller.logs.count > 0
                model: screen.controller.logs
                columns: [
                    { "role": "location", "title": qsTrId("location"), "width": 150 },
                    { "role": "latitude", "title": qsTrId("latitude"), "width": 100 },
                    { "role": "longitude", "title": qsTrId("longitude"), "width": 100 },
                    { "role": "temperature", "title": qsTrId("temperature") + " (°C)", "width": 160 },
                    { "role": "humidity", "title": qsTrId("humidity") + " (%)", "width": 130 },
                    { "role": "windspeed", "title": qsTrId("windspeed") + " (m/s)", "width": 190 },
                    { "role": "winddirection", "title": qsTrId("winddirection") + " (°)", "width": 190 },
                    { "role": "cloudcover", "title": qsTrId("cloudcover") + " (%)", "width": 200 },
                    { "role": "weathercode", "title": qsTrId("weathercode"), "width": 180 },
                    { "role": "weatherDescription", "title": qsTrId("weather_description"), "width": 160 },
                    { "role": "createdAt", "title": qsTrId("created_at"), "width": 170 }
                ]
                actions: [
                    { "name": "hourlyForecast", "label": qsTrId("hourly_forecast"), "glyph": "clock3", "color": Theme.primaryColor },
                    { "name": "deleteLog", "label": qsTrId("delete_log"), "glyph": "trash2", "color": Theme.contentTheme.danger }
                ]
                onActionTriggered: (name, row, recordId) => {
                    if (name === "hourlyForecast")
                        hourlyDialog.dialog().openFor(recordId)
                    else
                        screen.controller.deleteRecord(recordId)
                }
            }
        }
    }

    LazyObject {
        id: hourlyDialog
        host: screen
        component: Component { HourlyForecastDialog { controller: screen.controller } }
        function dialog(): HourlyForecastDialog { return hourlyDialog.get() as HourlyForecastDialog }
    }
}
