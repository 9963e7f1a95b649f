pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's links page: links in the palette's colours, underlined, at
// fixed opacities, fading while pointed at, with underlines of their own
// colour, opacity and offset, and one link whose underline and bottom inset
// follow the pointer. No link leads anywhere. Every link is drawn in the very
// colour it shows, the palette's primary in both themes.
GalleryPage {
    id: screen
    objectName: "LinksScreen"

    readonly property LinksController controller:
        ControllerRegistry.put("LinksController", "links_controller") as LinksController
    readonly property color primary: "#275AC5"
    readonly property var palette: [
        { "label": "Primary link", "color": "#275AC5" }, { "label": "Secondary link", "color": "#6C757D" },
        { "label": "Success link", "color": "#17A497" }, { "label": "Danger link", "color": "#D4526E" },
        { "label": "Warning link", "color": "#FEC20D" }, { "label": "Info link", "color": "#33B2DF" },
        { "label": "Light link", "color": "#EBEBF1" }, { "label": "Dark link", "color": "#49526B" }
    ]
    readonly property var underlines: [
        { "label": "Primary underline", "color": "#2196F3" }, { "label": "Secondary underline", "color": "#9E9E9E" },
        { "label": "Success underline", "color": "#4CAF50" }, { "label": "Danger underline", "color": "#F44336" },
        { "label": "Warning underline", "color": "#FF9800" }, { "label": "Info underline", "color": "#00BCD4" },
        { "label": "Light underline", "color": "#FFFFFF" }, { "label": "Dark underline", "color": "#000000" }
    ]

    title: "Links"

    GallerySection {
        objectName: "coloredLinks"
        sizes: "lg-6 md-6"
        heading: "Colored Links"
        headingType: "bodyMedium"
        spacing: 20
        Repeater {
            model: screen.palette
            delegate: TextLink {
                required property var modelData
                objectName: "coloredLink"
                text: modelData.label
                type: "bodyMedium"
                color: modelData.color
                softWrap: false
            }
        }
    }

    GallerySection {
        objectName: "linkUtilities"
        sizes: "lg-6 md-6"
        heading: "Link Utilities"
        headingType: "bodyMedium"
        spacing: 20
        Repeater {
            model: screen.palette
            delegate: TextLink {
                required property var modelData
                text: modelData.label
                type: "bodyMedium"
                color: modelData.color
                decoration: "underline"
                softWrap: false
            }
        }
    }

    GallerySection {
        objectName: "linksOpacity"
        sizes: "lg-6 md-6"
        heading: "Link Opacity"
        headingType: "bodyMedium"
        spacing: 20
        Repeater {
            model: [{ "label": "Link opacity 10", "opacity": 0.1 }, { "label": "Link opacity 25", "opacity": 0.25 },
                    { "label": "Link opacity 50", "opacity": 0.5 }, { "label": "Link opacity 75", "opacity": 0.75 },
                    { "label": "Link opacity 100", "opacity": 1.0 }]
            delegate: TextLink {
                required property var modelData
                text: modelData.label
                type: "bodyMedium"
                color: Qt.alpha(screen.primary, modelData.opacity)
                softWrap: false
            }
        }
    }

    GallerySection {
        objectName: "linkHoverOpacity"
        sizes: "lg-6 md-6"
        heading: "Link hove opacity"
        headingType: "bodyMedium"
        spacing: 20
        Repeater {
            model: [10, 25, 50, 75, 100]
            delegate: LinkHoverOpacity {
                required property int modelData
                objectName: "hoverOpacity:" + modelData
                label: "Link hover opacity " + modelData
                hoverOpacity: modelData / 100
            }
        }
    }

    GallerySection {
        objectName: "underLineColor"
        sizes: "lg-6 md-6"
        heading: "Underline Color"
        headingType: "bodyMedium"
        spacing: 20
        Repeater {
            model: screen.underlines
            delegate: UnderlinedLink {
                required property var modelData
                Layout.bottomMargin: 8
                text: modelData.label
                color: screen.primary
                underlineColor: modelData.color
            }
        }
    }

    GallerySection {
        objectName: "underLineOpacity"
        sizes: "lg-6 md-6"
        heading: "Underline Opacity"
        headingType: "bodyMedium"
        spacing: 20
        Repeater {
            model: [0, 10, 25, 50, 75, 100]
            delegate: UnderlinedLink {
                required property int modelData
                Layout.bottomMargin: 8
                text: "Underline opacity " + modelData
                color: screen.primary
                underlineColor: Qt.alpha("#2196F3", modelData / 100)
            }
        }
    }

    GallerySection {
        objectName: "underlineOffset"
        sizes: "lg-6 md-6"
        heading: "Underline Offset"
        headingType: "bodyMedium"
        Repeater {
            model: [{ "label": "Default link", "offset": 0 }, { "label": "Offset 1 link", "offset": 1 },
                    { "label": "Offset 2 link", "offset": 2 }, { "label": "Offset 3 link", "offset": 3 }]
            delegate: Item {
                id: offsetRow
                required property var modelData
                objectName: "offsetRow:" + modelData.offset
                implicitWidth: Math.max(offsetText.implicitWidth, offsetBar.width)
                implicitHeight: offsetText.implicitHeight + 8
                MyText {
                    id: offsetText
                    text: offsetRow.modelData.label
                    style: MyTextStyle.bodyMedium({ "color": screen.primary })
                    softWrap: false
                }
                // 8 per character, its bottom `offset` below the text's.
                Rectangle {
                    id: offsetBar
                    objectName: "offsetBar"
                    y: offsetText.height + offsetRow.modelData.offset - 2
                    width: 8 * offsetRow.modelData.label.length
                    height: 2
                    color: screen.primary
                }
            }
        }
    }

    GallerySection {
        objectName: "hoverVariants"
        sizes: "lg-6 md-6"
        heading: "Underline Offset"
        headingType: "bodyMedium"
        Item {
            id: variant
            objectName: "hoverVariant"
            readonly property bool hovered: screen.controller.linkHovered
            // The bottom inset, eased over 200 ms; the underline changes at once.
            property real bottomInset: variant.hovered ? 3 : 2
            implicitWidth: variantText.implicitWidth
            implicitHeight: variantText.implicitHeight + variant.bottomInset

            Behavior on bottomInset {
                NumberAnimation { duration: 200 }
            }
            HoverHandler {
                id: variantHover
                onHoveredChanged: variantHover.hovered ? screen.controller.onEnter() : screen.controller.onExit()
            }
            MyText {
                id: variantText
                text: "Underline opacity 0"
                color: screen.primary
                softWrap: false
            }
            Rectangle {
                objectName: "hoverVariantUnderline"
                y: variantText.label.baselineOffset + 2
                width: variantText.label.contentWidth
                height: 2
                color: Qt.alpha(screen.primary, variant.hovered ? 0.75 : 0)
            }
        }
    }
}
