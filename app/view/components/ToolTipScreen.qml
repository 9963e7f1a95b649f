pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's tooltips page: chips that explain themselves in tooltips
// placed above, below and beside them, a chip without an action, and
// tooltips in the palette's colours. Tapping a chip does nothing.
GalleryPage {
    id: screen
    objectName: "ToolTipScreen"

    readonly property ToolTipController controller:
        ControllerRegistry.put("ToolTipController", "") as ToolTipController

    title: "Tooltips"

    GallerySection {
        objectName: "fourDirections"
        sizes: "lg-6"
        heading: "Four Directions"
        Flow {
            Layout.fillWidth: true
            spacing: 20
            Repeater {
                model: [
                    { "side": "top", "offset": -48, "left": 0, "right": 0 },
                    { "side": "bottom", "offset": 24, "left": 0, "right": 0 },
                    { "side": "left", "offset": -12, "left": 240, "right": 0 },
                    { "side": "right", "offset": -12, "left": 0, "right": 240 }
                ]
                delegate: GalleryChip {
                    id: placed
                    required property var modelData
                    objectName: "tooltipOn:" + placed.modelData.side
                    text: "Tooltip on " + placed.modelData.side
                    accent: Theme.color("info")
                    actionable: false
                    GalleryToolTip {
                        target: placed
                        text: "Tool tip on " + placed.modelData.side
                        verticalOffset: placed.modelData.offset
                        leftSpace: placed.modelData.left
                        rightSpace: placed.modelData.right
                    }
                }
            }
        }
    }

    GallerySection {
        objectName: "htmlTag"
        sizes: "lg-6"
        heading: "HTML Tag"
        GalleryChip {
            id: htmlChip
            objectName: "tooltipWithHtml"
            text: "Tooltip with HTML"
            accent: Theme.color("secondary")
            GalleryToolTip {
                target: htmlChip
                text: "Tooltip with HTML"
            }
        }
    }

    GallerySection {
        objectName: "disableElement"
        sizes: "lg-6"
        heading: "Disable Element"
        GalleryChip {
            id: disabledChip
            objectName: "disableButton"
            text: "Disable button"
            accent: Theme.color("secondary")
            actionable: false
            GalleryToolTip {
                target: disabledChip
                text: "Disable"
            }
        }
    }

    GallerySection {
        objectName: "colorToolTip"
        sizes: "lg-6"
        heading: "Color Tooltip"
        Flow {
            Layout.fillWidth: true
            spacing: 20
            Repeater {
                model: [
                    { "name": "Primary", "color": "primary" }, { "name": "Danger", "color": "danger" },
                    { "name": "Info", "color": "info" }, { "name": "Success", "color": "success" },
                    { "name": "Pink", "color": "pink" }, { "name": "Purple", "color": "purple" }
                ]
                delegate: GalleryChip {
                    id: colored
                    required property var modelData
                    objectName: "colorTooltip:" + colored.modelData.name
                    text: colored.modelData.name + " Tooltip"
                    accent: Theme.color(colored.modelData.color)
                    GalleryToolTip {
                        target: colored
                        text: colored.modelData.name + " Tooltip"
                        color: colored.accent
                        radius: 8
                    }
                }
            }
        }
    }
}
