pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The analytics of a version's columns: a table of the numeric ones and a
// card per categorical one. It shows the controller's last analytics, and a
// spinner while new ones load.
RouteDialog {
    id: dialog

    property DatasetController controller

    heading: qsTrId("analytics")
    closeText: qsTrId("cancel")
    width: Math.max(250, Math.min(720, Overlay.overlay ? Overlay.overlay.width - 48 : 720))

    BusyIndicator {
        objectName: "analyticsSpinner"
        Layout.alignment: Qt.AlignHCenter
        visible: dialog.controller !== null && dialog.controller.analyticsLoading
        running: visible
    }

    MyText {
        objectName: "noAnalytics"
        Layout.fillWidth: true
        visible: dialog.controller !== null && !dialog.controller.analyticsLoading && !dialog.controller.hasAnalytics
        text: qsTrId("no_analytics")
        muted: true
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: dialog.controller !== null && !dialog.controller.analyticsLoading && dialog.controller.hasAnalytics
        spacing: 12

        MyText {
            objectName: "numericTitle"
            Layout.fillWidth: true
            visible: numericTable.visible
            text: qsTrId("numeric_columns")
            fontWeight: 700
        }
        DataTable {
            id: numericTable
            objectName: "numericTable"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(numericTable.implicitHeight, 360)
            visible: dialog.controller !== null && dialog.controller.numericStats.count > 0
            model: dialog.controller ? dialog.controller.numericStats : null
            rowHeight: 44
            headingHeight: 44
            columns: [
                { "role": "column", "title": qsTrId("Column"), "width": 120 },
                { "role": "count", "title": qsTrId("count"), "width": 70 },
                { "role": "mean", "title": qsTrId("mean"), "width": 80 },
                { "role": "median", "title": qsTrId("median"), "width": 80 },
                { "role": "min", "title": qsTrId("min"), "width": 70 },
                { "role": "max", "title": qsTrId("max"), "width": 70 },
                { "role": "std", "title": qsTrId("std"), "width": 80 },
                { "role": "nulls", "title": qsTrId("nulls"), "width": 60 }
            ]
            minimumFill: 0
        }

        MyText {
            objectName: "categoricalTitle"
            Layout.fillWidth: true
            visible: categorical.visible
            text: qsTrId("categorical_columns")
            fontWeight: 700
        }
        // A card per column, in lines as wide as the dialog; only the cards in
        // sight are built (a dataset may have very many columns).
        Item {
            id: categorical
            objectName: "categoricalCards"
            readonly property int columns: Math.max(1, Math.floor(categorical.width / 200))
            readonly property real cellWidth: Math.max(180, Math.floor(categorical.width / categorical.columns))
            Layout.fillWidth: true
            Layout.preferredHeight: categoricalInSight.contentHeight
            visible: dialog.controller !== null && dialog.controller.categoricalStats.count > 0

            RowsInSight {
                id: categoricalInSight
                width: parent.width
                height: categoricalInSight.contentHeight
                model: dialog.controller ? dialog.controller.categoricalStats : null
                columns: categorical.columns
                cellWidth: categorical.cellWidth
                rowHeight: 140
            }

            Repeater {
                model: categoricalInSight.rows
                delegate: Item {
                    id: cell
                    // The row's roles: "top" cannot be declared on an Item (a
                    // final property of its own), so all are read from `model`.
                    required property var model
                    x: cell.model.cellX
                    y: cell.model.cellY
                    width: categorical.cellWidth
                    height: 140

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 4
                        radius: 8
                        color: Theme.withAlpha(Theme.contentTheme.secondary, 24)

                        ColumnLayout {
                            anchors.fill: parent
                            anchors.margins: 12
                            spacing: 2
                            MyText {
                                Layout.fillWidth: true
                                text: cell.model.column
                                fontWeight: 600
                                maxLines: 1
                                overflow: "ellipsis"
                            }
                            MyText { Layout.fillWidth: true; type: "bodySmall"; maxLines: 1; overflow: "ellipsis"; text: qsTrId("unique") + ": " + cell.model.unique }
                            MyText { Layout.fillWidth: true; type: "bodySmall"; maxLines: 1; overflow: "ellipsis"; text: qsTrId("top") + ": " + cell.model.top }
                            MyText { Layout.fillWidth: true; type: "bodySmall"; maxLines: 1; overflow: "ellipsis"; text: qsTrId("count") + ": " + cell.model.topCount }
                            MyText { Layout.fillWidth: true; type: "bodySmall"; maxLines: 1; overflow: "ellipsis"; text: qsTrId("nulls") + ": " + cell.model.nulls }
                            Item { Layout.fillHeight: true }
                        }
                    }
                }
            }
        }
    }
}
