pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's collapse page: a card two buttons show and hide, a box that
// narrows and widens over 300 ms, and two targets with their own buttons and
// one for both.
GalleryPage {
    id: screen
    objectName: "CollapseScreen"

    readonly property CollapseController controller:
        ControllerRegistry.put("CollapseController", "") as CollapseController

    title: "Collapse"

    // A sample content card (the kit's card as it comes: padding 16, its
    // default shadow): a filler text, extra muted, at most 3 lines.
    component FillerCard: MyCard {
        id: fillerCard
        property string text
        property var weight: 600
        paddingAll: 16
        MyText {
            width: parent.width
            text: fillerCard.text
            type: "bodyMedium"
            xMuted: true
            fontWeight: fillerCard.weight
            maxLines: 3
            overflow: "ellipsis"
        }
    }

    GallerySection {
        objectName: "collapse"
        sizes: "lg-6"
        heading: "Collapse"

        Flow {
            Layout.fillWidth: true
            spacing: 20
            GalleryChip {
                objectName: "collapseLink"
                ReaderState.expanded: screen.controller.collapseOpen
                text: "Link with href"
                onTapped: screen.controller.onCollapse()
            }
            GalleryChip {
                objectName: "collapseButton"
                ReaderState.expanded: screen.controller.collapseOpen
                text: "Button with data-bs-target"
                onTapped: screen.controller.onCollapse()
            }
        }
        FillerCard {
            objectName: "collapseCard"
            Layout.fillWidth: true
            Layout.topMargin: 20
            visible: screen.controller.collapseOpen
            text: screen.controller.dummyTexts[0]
        }
    }

    GallerySection {
        objectName: "collapseHorizontal"
        sizes: "lg-6"
        heading: "Collapse Horizontal"

        GalleryChip {
            objectName: "horizontalButton"
            ReaderState.expanded: !screen.controller.horizontalCollapsed
            text: "Button with data-bs-target"
            onTapped: screen.controller.onCollapseHorizontal()
        }
        // The box narrows to 0 and widens to 300 over 300 ms; its card hides
        // as a collapse starts and shows as an expansion starts. It never
        // passes the card's inner width.
        Item {
            Layout.fillWidth: true
            Layout.topMargin: 20
            implicitHeight: horizontalCard.visible ? horizontalCard.height : 0
            Item {
                id: horizontalBox
                objectName: "horizontalBox"
                property real boxWidth: screen.controller.horizontalCollapsed ? 0 : 300
                width: Math.min(horizontalBox.boxWidth, parent.width)
                height: parent.height
                clip: true
                Behavior on boxWidth {
                    NumberAnimation { duration: 300 }
                }
                FillerCard {
                    id: horizontalCard
                    objectName: "horizontalCard"
                    width: Math.min(300, horizontalBox.parent.width)
                    visible: !screen.controller.horizontalCollapsed
                    text: screen.controller.dummyTexts[1]
                    weight: undefined
                }
            }
        }
    }

    GallerySection {
        objectName: "multipleTargets"
        sizes: "lg-6"
        heading: "Multiple Targets"

        Flow {
            Layout.fillWidth: true
            spacing: 20
            GalleryChip {
                objectName: "toggleFirst"
                ReaderState.expanded: screen.controller.panel1Open
                text: "Toggle first element"
                onTapped: screen.controller.togglePanel1()
            }
            GalleryChip {
                objectName: "toggleSecond"
                ReaderState.expanded: screen.controller.panel2Open
                text: "Toggle second element"
                onTapped: screen.controller.togglePanel2()
            }
            GalleryChip {
                objectName: "toggleBoth"
                ReaderState.expanded: screen.controller.panel1Open && screen.controller.panel2Open
                text: "Toggle both element"
                onTapped: screen.controller.toggleAllPanels()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 20
            visible: screen.controller.panel1Open || screen.controller.panel2Open
            spacing: 0
            FillerCard {
                objectName: "firstTarget"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                visible: screen.controller.panel1Open
                text: screen.controller.dummyTexts[0]
            }
            Item {
                objectName: "firstTargetGap"
                visible: screen.controller.panel1Open
                implicitWidth: 20
                implicitHeight: 1
            }
            FillerCard {
                objectName: "secondTarget"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                visible: screen.controller.panel2Open
                text: screen.controller.dummyTexts[1]
            }
        }
    }
}
