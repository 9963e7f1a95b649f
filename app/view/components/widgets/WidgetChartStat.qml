import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A statistic card with a mini chart (150 high): two equal halves, on the
// left the title, the value and the rising trend (always success), on the
// right the chart: columns with rounded tops in `columnColor`, or, without
// `columnValues`, the natural-spline line over `linePoints`. The mini charts
// have no axes, grid, legend or tooltip and keep 10 clear on every side.
GallerySection {
    id: stat

    property string title
    property string value
    property string trend
    property var columnValues: []
    property color columnColor: Theme.contentTheme.primary
    property var linePoints: []

    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 102
        spacing: 0

        ColumnLayout {
            Layout.preferredWidth: 1
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 4

            MyText {
                objectName: "statTitle"
                Layout.fillWidth: true
                text: stat.title
                type: "titleMedium"
                fontWeight: 600
                maxLines: 1
                softWrap: false
                overflow: "ellipsis"
                // Read whole: in a narrow card drawn smaller rather than cut.
                label.fontSizeMode: Text.HorizontalFit
                label.minimumPixelSize: 11
            }
            MyText {
                objectName: "statValue"
                Layout.fillWidth: true
                text: stat.value
                type: "bodyLarge"
                fontWeight: 600
                maxLines: 2
                overflow: "ellipsis"
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                MyIcon {
                    name: "arrowUpLine"
                    set: "line"
                    size: 12
                    color: Theme.contentTheme.success
                }
                MyText {
                    Layout.fillWidth: true
                    text: stat.trend
                    type: "labelSmall"
                    fontWeight: 600
                    color: Theme.contentTheme.success
                    maxLines: 1
                    overflow: "ellipsis"
                }
            }
        }

        Item {
            Layout.preferredWidth: 1
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnPlot {
                objectName: "miniColumns"
                visible: stat.columnValues.length > 0
                anchors.fill: parent
                anchors.margins: 10
                values: stat.columnValues
                minimum: 0
                maximum: Math.max(...stat.columnValues, 1)
                widthFactor: 0.5
                topRadius: 12
                colors: [stat.columnColor]
                NumberAnimation on progress {
                    from: 0
                    to: 1
                    duration: 700
                    easing.type: Easing.OutCubic
                }
            }
            LinePlot {
                objectName: "miniLine"
                visible: stat.columnValues.length === 0
                anchors.fill: parent
                anchors.margins: 10
                points: stat.linePoints
                natural: true
                color: ChartTheme.seriesColor(0)
                lineWidth: 2
            }
        }
    }
}
