pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The two icon fonts: 32 glyphs of each with their names in a grid of cells
// at most 250 wide, and a "More Icons" button that opens the set's home page
// in the browser.
GalleryPage {
    id: screen
    objectName: "IconsScreen"
    readonly property IconsController controller: ControllerRegistry.put("IconsController", "") as IconsController
    title: "Icons"
    section: ""
    panels: true

    component IconCard: GalleryCard {
        id: iconCard
        property var icons: []
        property string iconSet: "outline"
        property string name
        signal moreRequested()

        // As few columns as keep a cell at most 250 wide, 20 apart.
        readonly property int columns: Math.max(1, Math.ceil((iconGrid.width + 20) / (250 + 20)))
        readonly property real cellWidth: (iconGrid.width - 20 * (iconCard.columns - 1)) / iconCard.columns

        Grid {
            id: iconGrid
            objectName: iconCard.name + "Grid"
            Layout.fillWidth: true
            columns: iconCard.columns
            columnSpacing: 20
            rowSpacing: 20

            Repeater {
                model: iconCard.icons
                delegate: Item {
                    id: cell
                    required property var modelData
                    objectName: "iconCell"
                    width: iconCard.cellWidth
                    height: 32

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        MyIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            set: iconCard.iconSet
                            code: cell.modelData.icon
                            size: 20
                        }
                        MyText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: cell.width - 32
                            type: "bodySmall"
                            muted: true
                            fontWeight: 600
                            maxLines: 1
                            overflow: "ellipsis"
                            text: cell.modelData.name
                        }
                    }
                }
            }
        }
        Item { implicitHeight: 20 }
        MyButton {
            objectName: iconCard.name + "MoreIcons"
            Layout.alignment: Qt.AlignHCenter
            elevation: 0
            padding: 12
            borderRadiusAll: 4
            backgroundColor: Theme.contentTheme.primary
            onClicked: iconCard.moreRequested()
            MyText {
                type: "labelMedium"
                fontWeight: 600
                color: "white"
                text: "More Icons"
            }
        }
    }

    // The two cards, 20 apart.
    MyFlexItem {
        ColumnLayout {
            spacing: 20
            IconCard {
                Layout.fillWidth: true
                name: "remix"
                heading: "Remix Icons"
                icons: screen.controller.lineIcons
                iconSet: "line"
                onMoreRequested: screen.controller.goToRemixIcon()
            }
            IconCard {
                Layout.fillWidth: true
                name: "lucide"
                heading: "Lucide Icons"
                icons: screen.controller.outlineIcons
                iconSet: "outline"
                onMoreRequested: screen.controller.goToLucideIcon()
            }
        }
    }
}
