pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's breadcrumb page: still trails of one, two and three levels,
// bare and with a leading home glyph. None of their entries reacts to a tap.
GalleryPage {
    id: screen
    objectName: "BreadcrumbScreen"

    readonly property BreadcrumbController controller:
        ControllerRegistry.put("BreadcrumbController", "") as BreadcrumbController
    readonly property var trails: [["Home"], ["Home", "Library"], ["Home", "Library", "Data"]]

    title: "Breadcrumb"

    // One trail: links in the palette's primary colour (both themes), the
    // last entry in the text's own colour, all extra muted; chevrons between.
    component Trail: Flow {
        id: trail
        property var entries: []
        property bool homeIcon: false
        spacing: 4
        MyIcon {
            visible: trail.homeIcon
            name: "home5Line"
            set: "line"
            size: 16
            height: 22
            color: trail.entries.length > 1 ? Theme.contentTheme.primary : Theme.theme.colorScheme.surfaceForeground
        }
        // 12 after the glyph, with the flow's spacing on both sides.
        Item {
            visible: trail.homeIcon
            width: 4
            height: 1
        }
        Repeater {
            model: trail.entries
            delegate: Row {
                id: entry
                required property string modelData
                required property int index
                readonly property bool last: entry.index === trail.entries.length - 1
                spacing: 4
                MyText {
                    text: entry.modelData
                    type: "bodyMedium"
                    xMuted: true
                    color: entry.last ? undefined : Theme.contentTheme.primary
                    softWrap: false
                }
                MyIcon {
                    visible: !entry.last
                    name: "chevronRight"
                    size: 16
                    height: 22
                }
            }
        }
    }

    GallerySection {
        objectName: "example"
        sizes: "lg-6"
        heading: "Example"
        headingGap: 12
        spacing: 20
        Repeater {
            model: screen.trails
            delegate: Trail {
                required property var modelData
                Layout.fillWidth: true
                entries: modelData
            }
        }
    }

    GallerySection {
        objectName: "withIcon"
        sizes: "lg-6"
        heading: "Example"
        headingGap: 12
        spacing: 20
        MyText {
            Layout.fillWidth: true
            Layout.bottomMargin: -8
            text: "Optionally you can also specify the icon with your breadcrumb item."
            type: "bodySmall"
            fontWeight: 600
        }
        Repeater {
            model: screen.trails
            delegate: MyContainer {
                id: boxed
                required property var modelData
                Layout.fillWidth: true
                paddingAll: 12
                color: Theme.withAlpha(Theme.color("secondary"), 10)
                Trail {
                    width: parent.width
                    entries: boxed.modelData
                    homeIcon: true
                }
            }
        }
    }
}
