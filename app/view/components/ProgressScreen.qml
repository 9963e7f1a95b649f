pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's progress bars page: bars by value, by height and by colour,
// 750 wide at most, on the theme's faint secondary track.
GalleryPage {
    id: screen
    objectName: "ProgressScreen"

    readonly property ProgressController controller:
        ControllerRegistry.put("ProgressController", "") as ProgressController
    readonly property color track: Theme.withAlpha(Theme.theme.colorScheme.secondary, 36)

    title: "Progress"

    component Bars: Column {
        id: bars
        property string name
        property var rows: []
        // The card's inner width.
        property real available: 0
        spacing: 20
        Repeater {
            model: bars.rows
            delegate: MyProgressBar {
                id: bar
                required property var modelData
                required property int index
                objectName: bars.name + ":" + bar.index
                width: Math.min(750, bars.available)
                height: bar.modelData.height ?? 20
                radius: 4
                progress: bar.modelData.value
                activeColor: bar.modelData.color
                inactiveColor: screen.track
            }
        }
    }

    GallerySection {
        id: exampleSection
        objectName: "example"
        sizes: "lg-6"
        heading: "Example"
        Bars {
            Layout.fillWidth: true
            name: "example"
            available: exampleSection.card.width - 48
            rows: [
                { "color": "#2196F3", "value": 0 },
                { "color": Theme.color("primary"), "value": 0.2 },
                { "color": Theme.color("primary"), "value": 0.5 },
                { "color": Theme.color("primary"), "value": 0.7 },
                { "color": Theme.color("primary"), "value": 1 }
            ]
        }
    }

    GallerySection {
        id: heightProgressSection
        objectName: "heightProgress"
        sizes: "lg-6"
        heading: "Height"
        Bars {
            Layout.fillWidth: true
            name: "height"
            available: heightProgressSection.card.width - 48
            rows: [
                { "color": Theme.color("primary"), "value": 0.2, "height": 4 },
                { "color": Theme.color("secondary"), "value": 0.2, "height": 8 },
                { "color": Theme.color("info"), "value": 0.5, "height": 12 },
                { "color": Theme.color("pink"), "value": 0.7, "height": 16 },
                { "color": Theme.color("purple"), "value": 1, "height": 20 }
            ]
        }
    }

    GallerySection {
        id: backgroundSection
        objectName: "background"
        sizes: "lg-6"
        heading: "Background"
        Bars {
            Layout.fillWidth: true
            name: "background"
            available: backgroundSection.card.width - 48
            rows: [
                { "color": Theme.color("success"), "value": 0.2 },
                { "color": Theme.color("info"), "value": 0.4 },
                { "color": Theme.color("warning"), "value": 0.7 },
                { "color": Theme.color("danger"), "value": 1 },
                { "color": Theme.color("pink"), "value": 0.8 },
                { "color": Theme.color("purple"), "value": 0.7 },
                { "color": Theme.color("dark"), "value": 0.4 },
                { "color": Theme.withAlpha(Theme.color("dark"), 70), "value": 0.2 }
            ]
        }
    }
}
