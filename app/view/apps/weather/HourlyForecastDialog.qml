pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A weather log's hourly forecast: the log's place, then a table of its hours
// (time, temperature, humidity, wind speed, weather) or "no hourly data".
RouteDialog {
    id: dialog
    objectName: "hourlyForecastDialog"

    property WeatherController controller
    property var forecast: ({ "location": "", "hours": [] })
    readonly property real cellWidth: 130

    function openFor(logId: var): void {
        dialog.forecast = dialog.controller.hourlyForecast(logId)
        dialog.open()
    }

    heading: qsTrId("hourly_forecast")
    width: Math.min(800, Overlay.overlay ? Overlay.overlay.width - 32 : 800)
    height: Math.min(implicitHeight, Overlay.overlay ? Overlay.overlay.height * 0.85 : implicitHeight)

    MyText {
        objectName: "hourlyLocation"
        Layout.fillWidth: true
        text: dialog.forecast.location
        type: "bodySmall"
        muted: true
    }

    MyText {
        objectName: "noHourlyData"
        Layout.fillWidth: true
        visible: dialog.forecast.hours.length === 0
        text: qsTrId("no_hourly_data")
        textAlign: "center"
    }

    Flickable {
        id: sideways
        objectName: "hourlyTable"
        visible: dialog.forecast.hours.length > 0
        Layout.fillWidth: true
        Layout.preferredHeight: 350
        contentWidth: 5 * dialog.cellWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.horizontal: ScrollBar { policy: sideways.contentWidth > sideways.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

        Rectangle {
            id: heading
            width: 5 * dialog.cellWidth
            height: 44
            color: Theme.withAlpha(Theme.contentTheme.secondary, 40)
            Row {
                anchors.fill: parent
                Repeater {
                    model: [qsTrId("time"), qsTrId("temperature"), qsTrId("humidity"), qsTrId("windspeed"), qsTrId("weather")]
                    Item {
                        id: headingCell
                        required property string modelData
                        width: dialog.cellWidth
                        height: heading.height
                        MyText {
                            x: 8
                            width: headingCell.width - 16
                            anchors.verticalCenter: headingCell.verticalCenter
                            text: headingCell.modelData
                            fontWeight: 700
                            maxLines: 1
                            softWrap: false
                            overflow: "ellipsis"
                        }
                    }
                }
            }
        }

        ListView {
            id: hours
            objectName: "hourlyRows"
            y: heading.height
            width: 5 * dialog.cellWidth
            // Room for the sideways scroll bar under the rows when it shows.
            height: sideways.height - heading.height - (sideways.contentWidth > sideways.width ? 14 : 0)
            clip: true
            model: dialog.forecast.hours
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: KitScrollBar {}

            // A row holds the time on two lines: the day, then the hour.
            MyText {
                id: twoLines
                visible: false
                type: "bodyMedium"
                text: "0\n0"
            }
            readonly property real rowHeight: Math.max(40, twoLines.implicitHeight + 8)

            delegate: Column {
                id: hourRow
                required property var modelData
                width: hours.width
                Row {
                    Repeater {
                        // The time ("Dec 15, 02:00 PM") keeps the cell's width on two lines.
                        model: [hourRow.modelData.time.replace(", ", "\n"), hourRow.modelData.temperature,
                                hourRow.modelData.humidity, hourRow.modelData.windspeed, hourRow.modelData.weather]
                        Item {
                            id: cell
                            required property string modelData
                            required property int index
                            width: dialog.cellWidth
                            height: hours.rowHeight
                            MyText {
                                objectName: "hourlyCell:" + cell.index
                                x: 8
                                width: cell.width - 16
                                anchors.verticalCenter: cell.verticalCenter
                                text: cell.modelData
                                type: "bodyMedium"
                                maxLines: cell.index === 0 ? 2 : 1
                                softWrap: false
                                overflow: "ellipsis"
                            }
                        }
                    }
                }
                MyDivider { width: hourRow.width; height: 1 }
            }
        }
    }
}
