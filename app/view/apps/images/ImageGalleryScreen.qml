pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The image gallery: the user's images in pages of 20, filtered by one
// category; the upload of picked images into the chosen category; deletions;
// and the zip upload in a dialog, after which the gallery reloads.
PageScaffold {
    id: screen
    objectName: "ImageGalleryScreen"

    readonly property ImageController controller: ControllerRegistry.put("ImageController", "") as ImageController
    readonly property bool narrow: screen.width < 576

    title: qsTrId("image_gallery")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("image_gallery") }]
    tools: [
        ToolButton {
            id: refresh
            function accessiblePressAction(): void { MyKit.click(refresh) }
            // The kit's ring: the style's own focus mark is a faint halo.
            FocusRing { id: refreshRing; shown: refreshRing.keyFocus(refresh); gap: -2; radius: width / 2 }
            objectName: "refreshGallery"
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
            onClicked: screen.controller.refreshGallery()
            Keys.onReturnPressed: screen.controller.refreshGallery()
            Keys.onEnterPressed: screen.controller.refreshGallery()
        }
    ]

    // The filter's choices.
    Component.onCompleted: screen.controller.fetchCategories()

    // A new zip upload dialog each time, on the controller this page's
    // ImageController watches.
    function openZipDialog(): void {
        const dialog = zipDialog.createObject(screen) as AddZipProjectDialog
        if (dialog)
            dialog.open()
    }

    Component {
        id: zipDialog
        AddZipProjectDialog {}
    }

    // The pictures stand in the page as high as all their rows (the page
    // scrolls), built as they come into sight.
    MyCard {
        objectName: "galleryCard"
        x: Theme.flexSpacing
        width: screen.width - 2 * Theme.flexSpacing
        paddingAll: screen.narrow ? 16 : 24

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 16

            GridLayout {
                Layout.fillWidth: true
                columns: screen.narrow ? 1 : 2
                columnSpacing: 16
                rowSpacing: 12

                MyText {
                    Layout.fillWidth: true
                    text: qsTrId("images_h1")
                    fontWeight: 600
                }
                MyButton {
                    objectName: "uploadZipButton"
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.primaryColor
                    Layout.alignment: Qt.AlignTop
                    Layout.maximumWidth: column.width
                    onClicked: screen.openZipDialog()

                    RowLayout {
                        spacing: 8
                        MyIcon { name: "fileZipLine"; set: "line"; size: 16; color: Theme.contentTheme.primaryForeground }
                        MyText {
                            Layout.maximumWidth: column.width - 72
                            text: qsTrId("upload_zipped_images")
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            maxLines: 1
                            overflow: "ellipsis"
                        }
                    }
                }
            }

            GridLayout {
                Layout.fillWidth: true
                columns: screen.narrow ? 1 : 2
                columnSpacing: 12
                rowSpacing: 6

                MyText {
                    text: qsTrId("select_category") + ": "
                    Layout.maximumWidth: column.width
                }
                SearchableDropDown {
                    objectName: "galleryCategory"
                    Layout.fillWidth: !screen.narrow
                    Layout.preferredWidth: screen.narrow ? column.width : 320
                    Layout.maximumWidth: screen.narrow ? column.width : 320
                    placeholderText: qsTrId("select_category")
                    searchPlaceholderText: qsTrId("search_category") + "..."
                    choices: screen.controller.categoryChoices
                    value: screen.controller.selectedCategory
                    onActivated: value => screen.controller.setSelectedCategory(value)
                }
            }

            Flow {
                Layout.fillWidth: true
                spacing: 12

                RowLayout {
                    spacing: 8
                    MyText {
                        text: qsTrId("multiple_file_select")
                        Layout.maximumWidth: column.width - 70
                    }
                    MySwitch {
                        id: multiple
                        objectName: "multipleSwitch"
                        checked: screen.controller.selectMultipleFile
                        Accessible.name: qsTrId("multiple_file_select")
                        onToggled: screen.controller.onSelectMultipleFile(multiple.checked)
                    }
                }
                MyButton {
                    objectName: "selectImagesButton"
                    form: "outlined"
                    borderRadiusAll: 8
                    borderColor: Theme.primaryColor
                    onClicked: screen.controller.pickFiles()

                    RowLayout {
                        spacing: 8
                        MyIcon { name: "image"; size: 16; color: Theme.primaryText }
                        MyText {
                            text: qsTrId("select_images")
                            fontWeight: 600
                            color: Theme.primaryText
                            softWrap: false
                        }
                    }
                }
                MyButton {
                    objectName: "uploadImagesButton"
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.primaryColor
                    onClicked: screen.controller.uploadSelected()

                    Item {
                        implicitWidth: Math.max(uploadLabel.implicitWidth, 16)
                        implicitHeight: Math.max(uploadLabel.implicitHeight, 16)
                        width: implicitWidth
                        height: implicitHeight

                        BusyIndicator {
                            objectName: "uploadSpinner"
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            padding: 0
                            visible: screen.controller.uploading
                            running: visible
                            Material.accent: Theme.contentTheme.primaryForeground
                        }
                        MyText {
                            id: uploadLabel
                            anchors.centerIn: parent
                            visible: !screen.controller.uploading
                            text: qsTrId("upload")
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            softWrap: false
                        }
                    }
                }
            }

            // The picked files, before they are sent.
            Flow {
                objectName: "pickedFiles"
                Layout.fillWidth: true
                visible: screen.controller.selectedFiles.length > 0
                spacing: 16

                Repeater {
                    model: screen.controller.selectedFiles

                    Item {
                        id: picked
                        required property var modelData
                        required property int index
                        width: 120
                        height: 120

                        // A file that is no picture shows its name instead.
                        PickedTile {
                            anchors.fill: parent
                            url: picked.modelData.url
                            name: picked.modelData.name
                            picture: picked.modelData.picture
                            nameTileName: "unreadablePicked:" + picked.index
                        }
                        ImageTileDelete {
                            objectName: "removePicked:" + picked.index
                            verb: qsTrId("remove_file")
                            itemName: FaceText.fileName(picked.modelData.url)
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.margins: 4
                            onTapped: screen.controller.removeFile(picked.index)
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                spacing: 12

                MyText {
                    text: qsTrId("gallery")
                    type: "titleMedium"
                    fontWeight: 600
                }
                MyText {
                    objectName: "showingText"
                    Layout.fillWidth: true
                    visible: screen.controller.totalCount > 0
                    text: qsTrId("showing_images").arg(Utils.countText(screen.controller.images.count))
                                                            .arg(Utils.countText(screen.controller.totalCount))
                    type: "bodySmall"
                    muted: true
                    maxLines: 1
                    overflow: "ellipsis"
                }
            }

            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                visible: screen.controller.loading && screen.controller.images.count === 0
                running: visible
            }
            // A failed load stands where the pictures would, with Retry.
            LazyLoader {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                active: !screen.controller.loading && screen.controller.images.count === 0
                        && screen.controller.imagesFailureText.length > 0
                visible: active
                component: PageFailure {
                    text: screen.controller.imagesFailureText
                    onRetried: screen.controller.refreshGallery()
                }
            }
            MyText {
                objectName: "noImages"
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                visible: !screen.controller.loading && screen.controller.images.count === 0
                         && screen.controller.imagesFailureText.length === 0
                text: qsTrId("no_images")
                textAlign: "center"
                muted: true
            }
            Item {
                id: grid
                objectName: "galleryGrid"
                Layout.fillWidth: true
                Layout.preferredHeight: tilesInSight.contentHeight
                visible: screen.controller.images.count > 0

                RowsInSight {
                    id: tilesInSight
                    // Its tiles, for the focus to find the tile that took a
                    // deleted one's place.
                    FocusPlace.rows: tilesInSight.count
                    width: grid.width
                    height: tilesInSight.contentHeight
                    model: grid.visible ? screen.controller.images : null
                    columns: Math.max(1, Math.floor(grid.width / 136))
                    cellWidth: 136
                    rowHeight: 136
                }

                Repeater {
                    model: tilesInSight.rows
                    delegate: Item {
                        id: tile
                        // Its row, for the focus to find the row that took its place.
                        FocusPlace.list: tilesInSight
                        FocusPlace.row: tile.sourceRow
                        required property string recordId
                        required property string thumbnail
                        required property string categoryName
                        required property string uploadedAtText
                        required property int sourceRow
                        required property real cellX
                        required property real cellY
                        x: tile.cellX
                        y: tile.cellY
                        width: 136
                        height: 136

                        GatewayImage {
                            objectName: "thumbnail:" + tile.recordId
                            x: 0
                            y: 0
                            width: 120
                            height: 120
                            radius: 4
                            url: tile.thumbnail
                        }
                        // White bold on black at 60 %.
                        Rectangle {
                            x: 0
                            y: 120 - height
                            visible: tile.categoryName.length > 0
                            width: Math.min(100, categoryLabel.implicitWidth + 8)
                            height: categoryLabel.implicitHeight + 4
                            color: Qt.rgba(0, 0, 0, 0.6)

                            Text {
                                id: categoryLabel
                                x: 4
                                y: 2
                                width: Math.min(92, implicitWidth)
                                text: tile.categoryName
                                // The gateway's name as written, never as markup.
                                textFormat: Text.PlainText
                                color: "white"
                                font.bold: true
                                font.pointSize: 10
                                elide: Text.ElideRight
                                maximumLineCount: 1
                            }
                        }
                        ImageTileDelete {
                            objectName: "deleteImage:" + tile.recordId
                            FocusPlace.action: "deleteImage"
                            FocusPlace.record: tile.recordId
                            // Told apart by its place, its category and its time (pictures
                            // uploaded together share the last two).
                            itemName: FaceText.spoken([qsTrId("picture_number").arg(tile.sourceRow + 1), tile.categoryName,
                                                       tile.uploadedAtText])
                            x: 120 - width - 4
                            y: 4
                            onTapped: screen.controller.deleteImage(tile.recordId)
                        }
                    }
                }
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: 56
                visible: screen.controller.loadingMore || screen.controller.hasNextPage

                BusyIndicator {
                    anchors.centerIn: parent
                    visible: screen.controller.loadingMore
                    running: visible
                }
                MyButton {
                    objectName: "loadMoreButton"
                    anchors.centerIn: parent
                    visible: !screen.controller.loadingMore && screen.controller.hasNextPage
                    form: "outlined"
                    borderRadiusAll: 8
                    borderColor: Theme.primaryColor
                    onClicked: screen.controller.loadMoreImages()

                    MyText {
                        text: qsTrId("load_more")
                        fontWeight: 600
                        color: Theme.primaryText
                        softWrap: false
                    }
                }
            }
        }
    }
}
