pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// Four panels 400 high of the same seven filler texts, each scrolled on its
// own: the toolkit's scroll bar, the same bar on the left of a right-to-left
// panel, a bar 12 thick shown at all times, and a bar whose thumb is the
// primary colour. Up and Down scroll a panel that has the keyboard focus.
GalleryPage {
    id: screen
    objectName: "ScrollBarScreen"
    readonly property ScrollBarController controller: ControllerRegistry.put("ScrollBarController", "") as ScrollBarController
    title: "Scrollbar"
    section: "Extended UI"

    // A card without padding: the title inset 20 (top, left, right), then the panel.
    component PanelSection: GallerySection {
        id: panelSection
        property string title
        sizes: "lg-6 md-6"
        paddingAll: 0

        MyText {
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            type: "bodyMedium"
            fontWeight: 600
            text: panelSection.title
        }
    }

    // The seven texts, 20 apart inside a padding of 20, in a box 400 high.
    component FillerList: Item {
        id: filler
        property ScrollBar bar
        // The panel's position lives in the controller (the "Scroll Size" one).
        property bool keepsPosition: false
        readonly property alias list: list
        Layout.fillWidth: true
        Layout.preferredHeight: 400

        ListView {
            id: list
            objectName: filler.objectName + "List"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: true
            Accessible.role: Accessible.Pane
            Accessible.name: "Scrolling texts"
            ScrollBar.vertical: filler.bar
            onContentYChanged: if (filler.keepsPosition) screen.controller.scrollPosition = list.contentY + list.topMargin
            Component.onCompleted: if (filler.keepsPosition) list.contentY = screen.controller.scrollPosition - list.topMargin
            model: screen.controller.panelTexts
            spacing: 20
            topMargin: 20
            bottomMargin: 40
            leftMargin: 20
            rightMargin: 20
            Keys.onUpPressed: list.contentY = Math.max(list.originY - list.topMargin, list.contentY - 60)
            Keys.onDownPressed: list.contentY = Math.min(list.originY + list.contentHeight + list.bottomMargin - list.height,
                                                         list.contentY + 60)
            delegate: MyText {
                id: line
                required property string modelData
                width: list.width - list.leftMargin - list.rightMargin
                type: "bodySmall"
                muted: true
                text: line.modelData
            }
        }
        FocusRing {
            shown: list.activeFocus
            gap: -2
        }
    }

    PanelSection {
        title: "Default Scroll"
        FillerList {
            objectName: "defaultScroll"
            bar: ScrollBar {}
        }
    }

    PanelSection {
        title: "RTL Position"
        FillerList {
            objectName: "rtlScroll"
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            bar: ScrollBar {}
        }
    }

    PanelSection {
        title: "Scroll Size"
        FillerList {
            objectName: "sizeScroll"
            keepsPosition: true
            bar: ScrollBar {
                id: thick
                objectName: "sizeScrollBar"
                policy: ScrollBar.AlwaysOn
                padding: 0
                background: Item { implicitWidth: 12 }
                contentItem: Rectangle {
                    implicitWidth: 12
                    implicitHeight: 12
                    radius: 6
                    color: thick.pressed ? thick.Material.scrollBarPressedColor
                                         : thick.hovered ? thick.Material.scrollBarHoveredColor : thick.Material.scrollBarColor
                }
            }
        }
    }

    PanelSection {
        title: "Scroll Color"
        FillerList {
            objectName: "colorScroll"
            bar: ScrollBar {
                id: coloured
                objectName: "colorScrollBar"
                // The toolkit's bar (it fades in and out), its thumb in the primary colour.
                contentItem: Rectangle {
                    implicitWidth: coloured.interactive ? 13 : 4
                    implicitHeight: coloured.interactive ? 13 : 4
                    color: Theme.primaryColor
                    opacity: 0
                }
            }
        }
    }
}
