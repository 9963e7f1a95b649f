pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The camera predictions: the camera agent's set-up (its text in a dialog,
// its store page in the browser), then the predictions as snapshot tiles,
// twenty at a time with a button for the next page; a tile's delete asks
// first and then shows page 1 again. The state lives in the page's
// CameraController.
PageScaffold {
    id: screen
    objectName: "CameraPredictionScreen"

    readonly property CameraController controller:
        ControllerRegistry.put("CameraController", "") as CameraController

    title: qsTrId("cameras_cctv")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("cameras_cctv") }]

    // The snapshots stand in the page as high as all of them (the page
    // scrolls), their tiles built as they come into sight.
    MyCard {
        x: Theme.flexSpacing
        width: screen.width - 2 * Theme.flexSpacing
        paddingAll: 20

        ColumnLayout {
            width: parent.width
            spacing: 16

            MyText {
                Layout.fillWidth: true
                text: qsTrId("camera_agent_h1")
                type: "titleMedium"
                fontWeight: 600
            }

            Flow {
                Layout.fillWidth: true
                spacing: 12

                MyButton {
                    objectName: "configureCameraAgent"
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.primaryColor
                    onClicked: {
                        setupDialog.text = screen.controller.configurationMessage
                        setupDialog.open()
                    }
                    RowLayout {
                        spacing: 8
                        MyIcon { name: "settings"; size: 16; color: Theme.contentTheme.primaryForeground }
                        MyText {
                            Layout.maximumWidth: screen.width - 140
                            text: qsTrId("how_to_configure_camera_agent")
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            maxLines: 2
                            overflow: "ellipsis"
                        }
                    }
                }
                MyButton {
                    objectName: "cameraAgentStore"
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.contentTheme.success
                    onClicked: screen.controller.openWebPage()
                    RowLayout {
                        spacing: 8
                        MyIcon { name: "download"; size: 16; color: Theme.contentTheme.successForeground }
                        MyText {
                            Layout.maximumWidth: screen.width - 140
                            text: qsTrId("google_play_camera_link")
                            fontWeight: 600
                            color: Theme.contentTheme.successForeground
                            maxLines: 2
                            overflow: "ellipsis"
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                MyText {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    text: qsTrId("predictions")
                    fontWeight: 600
                    maxLines: 1
                    overflow: "ellipsis"
                }
                MyText {
                    objectName: "predictionCount"
                    Layout.preferredWidth: Math.min(implicitWidth, parent.width * 0.65)
                    Layout.alignment: Qt.AlignVCenter
                    visible: screen.controller.totalCount > 0
                    text: screen.controller.countText
                    type: "bodySmall"
                    muted: true
                    maxLines: 2
                    overflow: "ellipsis"
                    textAlign: "end"
                }
            }

            // Without a snapshot: the spinner, the failure or the empty text.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                visible: screen.controller.cameraPredictions.count === 0

                BusyIndicator {
                    objectName: "predictionsSpinner"
                    anchors.centerIn: parent
                    visible: screen.controller.loading && screen.controller.cameraPredictions.count === 0
                    running: visible
                }

                // A failed load stands where the snapshots would, with Retry.
                LazyLoader {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    active: !screen.controller.loading && screen.controller.failed
                    visible: active
                    component: PageFailure {
                        text: screen.controller.failureText
                        onRetried: screen.controller.reload()
                    }
                }

                MyText {
                    objectName: "noCameraPredictions"
                    anchors.centerIn: parent
                    width: parent.width
                    visible: !screen.controller.loading && screen.controller.cameraPredictions.count === 0
                             && !screen.controller.failed
                    text: qsTrId("no_camera_predictions")
                    textAlign: "center"
                    muted: true
                }
            }

            // Each cell holds a 120 × 120 snapshot with 8 all round: 16 between snapshots.
            Item {
                id: tiles
                objectName: "predictionGrid"
                Layout.fillWidth: true
                Layout.preferredHeight: tilesInSight.contentHeight
                visible: screen.controller.cameraPredictions.count > 0

                RowsInSight {
                    id: tilesInSight
                    // Its tiles, for the focus to find the tile that took a
                    // deleted one's place.
                    FocusPlace.rows: tilesInSight.count
                    width: tiles.width
                    height: tilesInSight.contentHeight
                    model: tiles.visible ? screen.controller.cameraPredictions : null
                    columns: Math.max(1, Math.floor(tiles.width / 136))
                    cellWidth: 136
                    rowHeight: 136
                }

                Repeater {
                    model: tilesInSight.rows
                    delegate: Item {
                        id: tile
                        FocusPlace.list: tilesInSight
                        FocusPlace.row: tile.sourceRow
                        required property string recordId
                        required property string snapshot
                        required property string label
                        required property string spokenLabel
                        required property string timestampText
                        required property int sourceRow
                        required property real cellX
                        required property real cellY
                        objectName: "prediction:" + tile.recordId
                        x: tile.cellX
                        y: tile.cellY
                        width: 136
                        height: 136

                        GatewayImage {
                            x: 8
                            y: 8
                            width: 120
                            height: 120
                            url: tile.snapshot
                        }

                        Rectangle {
                            x: 12
                            y: 128 - height - 4
                            width: Math.min(100, labelText.implicitWidth + 12)
                            height: labelText.implicitHeight + 6
                            radius: 6
                            color: Qt.rgba(0, 0, 0, 0.6)
                            MyText {
                                id: labelText
                                objectName: "predictionLabel"
                                anchors.centerIn: parent
                                width: Math.min(implicitWidth, 88)
                                text: tile.label
                                // Heard as what it says, not its braces.
                                Accessible.name: tile.spokenLabel
                                fontSize: 10
                                fontWeight: 700
                                color: "white"
                                maxLines: 1
                                softWrap: false
                                overflow: "ellipsis"
                            }
                        }

                        // The delete button overhangs the snapshot's top-right corner by 8.
                        Rectangle {
                            x: 136 - width
                            y: 0
                            width: deleteButton.width
                            height: deleteButton.height
                            radius: 8
                            color: Theme.theme.colorScheme.surface
                            SquareButton {
                                id: deleteButton
                                objectName: "deletePrediction:" + tile.recordId
                                FocusPlace.action: "deletePrediction"
                                FocusPlace.record: tile.recordId
                                glyph: "trash2"
                                accent: Theme.contentTheme.danger
                                // Told apart by the snapshot's place, what was seen and when.
                                Accessible.name: qsTrId("delete_prediction") + ": "
                                                 + FaceText.spoken([qsTrId("picture_number").arg(tile.sourceRow + 1),
                                                                    tile.spokenLabel, tile.timestampText])
                                onTap: screen.controller.deleteRecord(tile.recordId)
                            }
                        }
                    }
                }
            }

            // Below the tiles: the next page's spinner while it loads, else its button while there is one.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                visible: screen.controller.cameraPredictions.count > 0
                         && (screen.controller.moreLoading || screen.controller.hasNextPage)

                BusyIndicator {
                    anchors.centerIn: parent
                    visible: screen.controller.moreLoading
                    running: visible
                }
                MyButton {
                    objectName: "loadMorePredictions"
                    anchors.centerIn: parent
                    visible: !screen.controller.moreLoading && screen.controller.hasNextPage
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.primaryColor
                    onClicked: screen.controller.loadMoreCameraPredictions()
                    MyText {
                        text: qsTrId("load_more")
                        fontWeight: 600
                        color: Theme.contentTheme.primaryForeground
                        softWrap: false
                    }
                }
            }
        }
    }

    RouteDialog {
        id: setupDialog
        objectName: "cameraSetupDialog"

        property string text

        heading: qsTrId("camera_agent_setup")

        TextEdit {
            objectName: "cameraSetupText"
            Layout.fillWidth: true
            text: setupDialog.text
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            font.family: "monospace"
            font.pixelSize: 14
            color: Theme.theme.colorScheme.surfaceForeground
            selectionColor: Theme.withAlpha(Theme.primaryColor, 90)
        }
    }
}
