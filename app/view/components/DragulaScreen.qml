pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// Two reorderable collections: contact rows dragged by their grip, and
// picture cards dragged anywhere. A card's caption belongs to its grid
// position, so a drop moves the pictures while the captions stay.
GalleryPage {
    id: screen
    objectName: "DragulaScreen"
    readonly property DragulaController controller: ControllerRegistry.put("DragulaController", "") as DragulaController
    // The filler texts, read once for every card.
    readonly property var texts: screen.controller.dummyTexts
    title: "Dragula"
    section: "Extended UI"
    panels: true

    // The list's card and, 20 below it once its pictures are in, the grid.
    MyFlexItem {
        ColumnLayout {
            spacing: 20

            GalleryCard {
                objectName: "dragulaListCard"
                Layout.fillWidth: true
                paddingAll: 20

                MyReorderableList {
                    objectName: "dragulaList"
                    Layout.fillWidth: true
                    model: screen.controller.listItems
                    rowHeight: 48
                    onReordered: (oldIndex, newIndex) => screen.controller.onNormalReorder(oldIndex, newIndex)
                    delegate: RowLayout {
                        id: contactRow
                        property var modelData: ({})
                        property int index: -1
                        spacing: 0

                        MyText {
                            objectName: "contactName"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            type: "labelMedium"
                            text: " " + (contactRow.modelData.fullName ?? "")
                            maxLines: 1
                            overflow: "ellipsis"
                        }
                        MyText {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            type: "labelMedium"
                            text: " " + (contactRow.modelData.phoneNumber ?? "")
                            maxLines: 1
                            overflow: "ellipsis"
                        }
                        MyText {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            type: "labelMedium"
                            text: " " + (contactRow.modelData.balance ?? "")
                            maxLines: 1
                            overflow: "ellipsis"
                        }
                        Item {
                            Layout.preferredWidth: 36
                            Layout.maximumWidth: 100
                            Layout.fillHeight: true
                            MyIcon {
                                anchors.centerIn: parent
                                name: "trash2"
                                size: 20
                            }
                        }
                    }
                }
            }
            MyReorderableGrid {
                id: pictureGrid
                Layout.fillWidth: true
                visible: screen.controller.gridItems.length > 0
                objectName: "dragulaGrid"
                model: screen.controller.gridItems
                flickable: screen
                // Four across; two on a narrow window, where four would leave the
                // cards too thin for their pictures and captions.
                columns: pictureGrid.width < 600 ? 2 : 4
                columnSpacing: 24
                rowSpacing: 24
                cellHeight: 230
                onReordered: (from, to) => screen.controller.onGridReorder(from, to)
                delegate: MyCard {
                    id: pictureCard
                    property var modelData: ({})
                    property int index: -1
                    borderRadiusAll: 8
                    paddingAll: 24
                    shadow: MyShadow { elevation: 0.7 }

                    ColumnLayout {
                        width: parent.width
                        spacing: 0

                        RoundedPicture {
                            objectName: "cardPicture"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 100
                            source: pictureCard.modelData.image ?? ""
                            radius: 8
                        }
                        Item { implicitHeight: 12 }
                        MyText {
                            objectName: "cardCaption"
                            Layout.fillWidth: true
                            type: "bodyMedium"
                            muted: true
                            maxLines: 3
                            overflow: "ellipsis"
                            text: screen.texts[pictureCard.index] ?? ""
                        }
                    }
                }
            }
        }
    }
}
