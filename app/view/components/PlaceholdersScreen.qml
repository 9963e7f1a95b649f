pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's placeholders page: a sample card beside its loading skeleton,
// and shimmering bars by colour, width and height. The shimmer sweeps while
// the page is shown, 1.5 s a pass.
GalleryPage {
    id: screen
    objectName: "PlaceholdersScreen"

    readonly property PlaceholdersController controller:
        ControllerRegistry.put("PlaceholdersController", "") as PlaceholdersController
    readonly property color secondary: Theme.color("secondary")
    // One pass of the sweep, shared by every shimmering box of the page.
    property real phase: 0
    readonly property bool wide: screen.grid.screenMediaType !== "xs" && screen.grid.screenMediaType !== "sm"

    title: "Placeholders"

    function faint(color: color): color {
        return Theme.withAlpha(color, 36)
    }

    NumberAnimation {
        objectName: "shimmerSweep"
        target: screen
        property: "phase"
        from: 0
        to: 1
        duration: 1500
        loops: Animation.Infinite
        running: screen.visible
    }

    // A bar 12 high shimmering from the colour's faint shade to the secondary
    // colour at alpha 60, full width unless a width is given.
    component ColorBar: ShimmerBox {
        property color tint: screen.secondary
        Layout.fillWidth: true
        Layout.topMargin: 12
        implicitHeight: 12
        base: screen.faint(tint)
        highlight: Theme.withAlpha(screen.secondary, 60)
        phase: screen.phase
    }

    GallerySection {
        objectName: "placeholders"
        sizes: "lg-6"
        heading: "Placeholders"

        GridLayout {
            Layout.fillWidth: true
            columns: screen.wide ? 2 : 1
            columnSpacing: 24
            rowSpacing: 24

            MyCard {
                objectName: "sampleCard"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                paddingAll: 0
                borderRadiusAll: 4
                clipBehavior: "antiAlias"
                ColumnLayout {
                    width: parent.width
                    spacing: 0
                    RoundedPicture {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 250
                        radius: 0
                        source: "assets/images/small/small-1.jpg"
                    }
                    MyText {
                        Layout.fillWidth: true
                        Layout.margins: 20
                        Layout.bottomMargin: 0
                        text: "Card Title"
                        type: "titleMedium"
                        fontWeight: 600
                    }
                    MyText {
                        Layout.fillWidth: true
                        Layout.leftMargin: 20
                        Layout.rightMargin: 20
                        Layout.topMargin: 20
                        text: screen.controller.dummyTexts[0]
                        type: "bodyMedium"
                        xMuted: true
                        maxLines: 3
                        overflow: "ellipsis"
                    }
                    MyContainer {
                        Layout.margins: 20
                        paddingAll: 12
                        color: Theme.color("primary")
                        MyText { text: "Button"; type: "bodyMedium"; color: "white" }
                    }
                }
            }

            // The card's skeleton.
            MyContainer {
                objectName: "skeleton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                paddingAll: 16
                borderRadiusAll: 8
                bordered: true
                // Material's grey.
                borderColor: "#9E9E9E"
                color: "transparent"
                ColumnLayout {
                    width: parent.width
                    spacing: 20
                    Repeater {
                        model: [{ "w": -1, "h": 200 }, { "w": 100, "h": 12 }, { "w": -1, "h": 52 }, { "w": 80, "h": 32 }]
                        delegate: ShimmerBox {
                            required property var modelData
                            Layout.fillWidth: modelData.w < 0
                            Layout.preferredWidth: modelData.w < 0 ? -1 : modelData.w
                            Layout.preferredHeight: modelData.h
                            base: screen.faint(screen.secondary)
                            highlight: Theme.withAlpha(Theme.color("dark"), 60)
                            phase: screen.phase
                        }
                    }
                }
            }
        }
    }

    MyFlexItem {
        objectName: "colorCell"
        sizes: "lg-6 md-6"
        ColumnLayout {
            spacing: 20
            GalleryCard {
                objectName: "color"
                Layout.fillWidth: true
                heading: "Color"
                headingGap: 8
                Repeater {
                    model: ["secondary", "primary", "info", "danger", "warning", "pink", "purple", "light", "dark"]
                    delegate: ColorBar {
                        required property string modelData
                        tint: Theme.color(modelData)
                    }
                }
            }
            GalleryCard {
                objectName: "width"
                Layout.fillWidth: true
                heading: "Width"
                headingGap: 8
                paddingAll: 20
                // The bars take their share of the window, which may pass
                // the card on a narrow cell.
                clipBehavior: "hardEdge"
                Repeater {
                    model: [0.2, 0.35, 0.15]
                    delegate: ColorBar {
                        id: widthBar
                        required property real modelData
                        required property int index
                        objectName: "widthBar:" + widthBar.index
                        Layout.fillWidth: false
                        Layout.topMargin: widthBar.index === 0 ? 12 : 20
                        Layout.preferredWidth: screen.Window.width * widthBar.modelData
                        Layout.minimumWidth: screen.Window.width * widthBar.modelData
                        Layout.maximumWidth: screen.Window.width * widthBar.modelData
                    }
                }
            }
        }
    }

    GallerySection {
        objectName: "sizes"
        sizes: "lg-6 md-6"
        heading: "Size"
        Repeater {
            model: [44, 32, 12, 4]
            delegate: ColorBar {
                required property int modelData
                implicitHeight: modelData
            }
        }
    }
}
