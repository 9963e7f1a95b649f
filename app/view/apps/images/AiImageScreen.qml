pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// Images generated from a prompt: the prompt and its generate button, and
// the images generated so far, each with its download and flag buttons.
PageScaffold {
    id: screen
    objectName: "AiImageScreen"

    readonly property ImageController controller: ControllerRegistry.put("ImageController", "") as ImageController

    title: qsTrId("image_generation")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("image_generation") }]
    tools: [
        ToolButton {
            id: refresh
            function accessiblePressAction(): void { MyKit.click(refresh) }
            // The kit's ring: the style's own focus mark is a faint halo.
            FocusRing { id: refreshRing; shown: refreshRing.keyFocus(refresh); gap: -2; radius: width / 2 }
            objectName: "refreshGenerated"
            implicitWidth: 40
            implicitHeight: 40
            Accessible.name: qsTrId("refresh")
            ToolTip.text: qsTrId("refresh")
            ToolTip.visible: refresh.hovered
            ToolTip.delay: 600
            contentItem: MyIcon {
                name: "refreshLine"
                set: "line"
                size: 22
            }
            onClicked: screen.controller.fetchAiImages()
            Keys.onReturnPressed: screen.controller.fetchAiImages()
            Keys.onEnterPressed: screen.controller.fetchAiImages()
        }
    ]

    Component.onCompleted: screen.controller.fetchAiImages()

    // The pictures stand in the page as high as all their rows (the page
    // scrolls), built as they come into sight.
    MyCard {
        objectName: "generationCard"
        x: Theme.flexSpacing
        width: screen.width - 2 * Theme.flexSpacing
        paddingAll: screen.width < 576 ? 16 : 24

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 16

            FormArea {
                id: prompt
                objectName: "promptField"
                Layout.fillWidth: false
                Layout.preferredWidth: Math.min(420, column.width)
                textController: screen.controller.promptController
                placeholderText: qsTrId("enter_prompt")
                lines: 3
                enabled: !screen.controller.generating
            }
            MyButton {
                objectName: "generateButton"
                form: "rounded"
                borderRadiusAll: 8
                backgroundColor: Theme.primaryColor
                onClicked: screen.controller.generateAiImage()

                Item {
                    implicitWidth: Math.max(generateLabel.implicitWidth, 16)
                    implicitHeight: Math.max(generateLabel.implicitHeight, 16)
                    width: implicitWidth
                    height: implicitHeight

                    BusyIndicator {
                        objectName: "generateSpinner"
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        padding: 0
                        visible: screen.controller.generating
                        running: visible
                        Material.accent: Theme.contentTheme.primaryForeground
                    }
                    MyText {
                        id: generateLabel
                        anchors.centerIn: parent
                        visible: !screen.controller.generating
                        text: qsTrId("generate")
                        fontWeight: 600
                        color: Theme.contentTheme.primaryForeground
                        softWrap: false
                    }
                }
            }

            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                visible: screen.controller.loading && screen.controller.generatedImages.count === 0
                running: visible
            }
            // A failed load stands where the pictures would, with Retry.
            LazyLoader {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                active: !screen.controller.loading && screen.controller.generatedImages.count === 0
                        && screen.controller.generatedImagesFailureText.length > 0
                visible: active
                component: PageFailure {
                    text: screen.controller.generatedImagesFailureText
                    onRetried: screen.controller.fetchAiImages()
                }
            }
            MyText {
                objectName: "noGenerated"
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                visible: !screen.controller.loading && screen.controller.generatedImages.count === 0
                         && screen.controller.generatedImagesFailureText.length === 0
                text: qsTrId("no_images")
                textAlign: "center"
                muted: true
            }
            Item {
                id: grid
                objectName: "generatedGrid"
                Layout.fillWidth: true
                Layout.preferredHeight: tilesInSight.contentHeight
                visible: screen.controller.generatedImages.count > 0

                RowsInSight {
                    id: tilesInSight
                    // Its tiles, for the focus to find the tile that took a
                    // deleted one's place.
                    FocusPlace.rows: tilesInSight.count
                    width: grid.width
                    height: tilesInSight.contentHeight
                    model: grid.visible ? screen.controller.generatedImages : null
                    columns: Math.max(1, Math.floor(grid.width / 136))
                    cellWidth: 136
                    rowHeight: 232
                }

                Repeater {
                    model: tilesInSight.rows
                    delegate: Item {
                        id: tile
                        required property int sourceRow
                        required property real cellX
                        required property real cellY
                        // Its row, for the focus to find the row that took its place.
                        FocusPlace.list: tilesInSight
                        FocusPlace.row: tile.sourceRow
                        required property string recordId
                        required property string image
                        required property string prompt
                        required property string generatedAtText
                        // What a reader hears of the picture: its prompt and time.
                        readonly property string spoken: FaceText.spoken([tile.prompt, tile.generatedAtText])
                        x: tile.cellX
                        y: tile.cellY
                        width: 136
                        height: 232

                        ColumnLayout {
                            width: 120
                            spacing: 8

                            Item {
                                Layout.preferredWidth: 120
                                Layout.preferredHeight: 120

                                GatewayImage {
                                    anchors.fill: parent
                                    radius: 4
                                    url: tile.image
                                }
                                ImageTileDelete {
                                    objectName: "deleteGenerated:" + tile.recordId
                                    FocusPlace.action: "deleteGenerated"
                                    FocusPlace.record: tile.recordId
                                    itemName: tile.spoken
                                    x: 120 - width - 4
                                    y: 4
                                    onTapped: screen.controller.deleteAiImage(tile.recordId)
                                }
                            }
                            MyButton {
                                objectName: "download:" + tile.recordId
                                FocusPlace.action: "download"
                                FocusPlace.record: tile.recordId
                                Layout.preferredWidth: 120
                                form: "rounded"
                                borderRadiusAll: 8
                                backgroundColor: Theme.primaryColor
                                onClicked: screen.controller.downloadImage(tile.image)
                                Accessible.name: qsTrId("download_image") + ": " + tile.spoken

                                MyText {
                                    width: 96
                                    text: qsTrId("download")
                                    fontWeight: 600
                                    color: Theme.contentTheme.primaryForeground
                                    textAlign: "center"
                                    maxLines: 1
                                    overflow: "ellipsis"
                                }
                            }
                            MyButton {
                                objectName: "flag:" + tile.recordId
                                FocusPlace.action: "flag"
                                FocusPlace.record: tile.recordId
                                Layout.preferredWidth: 120
                                form: "rounded"
                                borderRadiusAll: 8
                                // The theme's error colour.
                                backgroundColor: Theme.theme.colorScheme.error
                                onClicked: screen.controller.deleteAiImage(tile.recordId)
                                Accessible.name: qsTrId("flag_image") + ": " + tile.spoken

                                MyText {
                                    width: 96
                                    text: qsTrId("flag")
                                    fontWeight: 600
                                    color: Theme.theme.colorScheme.errorForeground
                                    textAlign: "center"
                                    maxLines: 1
                                    overflow: "ellipsis"
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
