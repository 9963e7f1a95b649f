pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A demo drop zone: a click opens the file picker (one file, or several with
// the switch on); the picked files stand as tiles with their name and size
// and can be removed again. Nothing is read or uploaded.
GalleryPage {
    id: screen
    objectName: "FileUploadScreen"
    readonly property FileUploadController controller: ControllerRegistry.put("FileUploadController", "") as FileUploadController
    title: "File Uploads"
    section: "Forms"
    panels: true

    GallerySection {
        paddingAll: 24
        elevation: 1.0
        clipBehavior: "antiAlias"

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            MyText {
                type: "labelLarge"
                text: "Multiple File Select"
            }
            MySwitch {
                id: multiple
                objectName: "multipleSwitch"
                checked: screen.controller.multipleFile
                topPadding: 0
                bottomPadding: 0
                held: true
                Accessible.name: "Multiple File Select"
                onClicked: screen.controller.onSelectMultipleFile(!multiple.checked)
            }
            Item { Layout.fillWidth: true }
        }
        Item { implicitHeight: 20 }

        Rectangle {
            id: dropZone
            objectName: "dropZone"
            Layout.fillWidth: true
            implicitHeight: (zoneContent.implicitHeight + 16) * 1.5 + 46
            radius: 8
            color: "transparent"
            border.width: 1
            border.color: Theme.theme.dividerColor
            clip: true
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            function accessiblePressAction(): void { screen.controller.startPick() }
            Accessible.name: "Drop files here or click to upload."
            Keys.onReturnPressed: screen.controller.startPick()
            Keys.onSpacePressed: screen.controller.startPick()

            FocusRing {}

            TapHandler {
                onTapped: screen.controller.startPick()
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            ColumnLayout {
                id: zoneContent
                anchors.centerIn: parent
                width: Math.min(610, dropZone.width - 46 - 16)
                spacing: 0

                MyIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "folderUp"
                    size: 24
                }
                Item { implicitHeight: 12 }
                MyText {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Math.min(340, zoneContent.width)
                    textAlign: "center"
                    type: "titleMedium"
                    fontSize: 18
                    fontWeight: 600
                    muted: true
                    text: "Drop files here or click to upload."
                }
                MyText {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: zoneContent.width
                    Layout.topMargin: 16
                    Layout.bottomMargin: 16
                    textAlign: "center"
                    type: "titleMedium"
                    fontSize: 16
                    fontWeight: 500
                    muted: true
                    text: "(This is just a demo dropzone. Selected files are not actually uploaded.)"
                }
            }
        }

        Item {
            visible: screen.controller.pickedFiles.length > 0
            implicitHeight: 16
        }
        Flow {
            objectName: "fileTiles"
            Layout.fillWidth: true
            visible: screen.controller.pickedFiles.length > 0
            spacing: 16

            Repeater {
                model: screen.controller.pickedFiles

                Rectangle {
                    id: tile
                    required property var modelData
                    required property int index
                    objectName: "fileTile"
                    width: 100 + 16 + 2
                    height: tileColumn.implicitHeight + 16 + 2
                    radius: 8
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.theme.dividerColor
                    clip: true

                    ColumnLayout {
                        id: tileColumn
                        x: 9
                        y: 9
                        width: 100
                        spacing: 0

                        Rectangle {
                            Layout.preferredWidth: 100
                            Layout.preferredHeight: 100
                            radius: 8
                            color: Theme.withAlpha(Theme.contentTheme.backgroundForeground, 28)

                            MyIcon {
                                anchors.centerIn: parent
                                name: "file"
                                size: 20
                            }
                            Item {
                                id: removeButton
                                objectName: "removeFile" + tile.index
                                anchors.right: parent.right
                                anchors.top: parent.top
                                width: 28
                                height: 28
                                activeFocusOnTab: true
                                Accessible.role: Accessible.Button
                                function accessiblePressAction(): void { screen.controller.onRemoveFileAt(tile.index) }
                                Accessible.name: "Remove " + (tile.modelData.name ?? "")
                                Keys.onReturnPressed: screen.controller.onRemoveFileAt(tile.index)
                                Keys.onSpacePressed: screen.controller.onRemoveFileAt(tile.index)

                                FocusRing {}
                                MyIcon {
                                    anchors.centerIn: parent
                                    set: "line"
                                    name: "deleteBin2Line"
                                    size: 20
                                    color: "#D4526E"
                                }
                                TapHandler {
                                    onTapped: screen.controller.onRemoveFileAt(tile.index)
                                }
                            }
                        }
                        MyText {
                            objectName: "fileName"
                            Layout.preferredWidth: 100
                            Layout.topMargin: 8
                            type: "bodyMedium"
                            fontWeight: 600
                            text: tile.modelData.name ?? ""
                        }
                        MyText {
                            objectName: "fileSize"
                            Layout.preferredWidth: 100
                            Layout.topMargin: 4
                            type: "bodySmall"
                            fontWeight: 600
                            text: tile.modelData.sizeText ?? ""
                        }
                    }
                }
            }
        }
    }
}
