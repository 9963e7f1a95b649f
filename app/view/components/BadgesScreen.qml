pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's badges page: badges beside headings of each size, the ten
// palette colours solid, lightened and outlined with square and pill
// corners, and badges pinned to buttons. Nothing on it reacts to input. The
// badges' labels are drawn in the very colours they show.
GalleryPage {
    id: screen
    objectName: "BadgesScreen"

    readonly property BadgesController controller:
        ControllerRegistry.put("BadgesController", "badges_controller") as BadgesController
    readonly property color card: Theme.theme.cardColor
    readonly property var palette: [["Primary", "#275AC5"], ["Secondary", "#6C757D"], ["Success", "#17A497"],
        ["Danger", "#D4526E"], ["Warning", "#FEC20D"], ["Info", "#33B2DF"], ["Pink", "#E91E63"],
        ["Purple", "#9C27B0"], ["Light", "#EBEBF1"], ["Dark", "#49526B"]]

    title: "Badges"

    component Badge: MyContainer {
        id: badge
        property string label
        property string labelType: "labelMedium"
        property int labelWeight: 600
        property color labelColor: "white"
        property real labelSize: 0
        MyText {
            text: badge.label
            type: badge.labelType
            fontWeight: badge.labelWeight
            fontSize: badge.labelSize > 0 ? badge.labelSize : undefined
            color: badge.labelColor
            softWrap: false
        }
    }
    // The three groups of ten palette badges, square or pill.
    component PaletteGroups: ColumnLayout {
        id: groups
        property real radius: 4
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: ["Default", "Lighten Badges", "Outlined Badges"]
            delegate: ColumnLayout {
                id: group
                required property string modelData
                Layout.fillWidth: true
                spacing: 12
                MyText { text: group.modelData; type: "bodyMedium"; fontWeight: 600 }
                Flow {
                    Layout.fillWidth: true
                    spacing: 8
                    Repeater {
                        model: screen.palette
                        delegate: Badge {
                            id: swatch
                            required property var modelData
                            readonly property color tone: swatch.modelData[1]
                            readonly property bool solid: group.modelData === "Default"
                            objectName: "paletteBadge"
                            padding: MySpacing.xy(8, 6)
                            borderRadiusAll: groups.radius
                            label: swatch.modelData[0]
                            color: swatch.solid ? swatch.tone
                                : group.modelData === "Lighten Badges" ? Qt.tint(screen.card, Qt.alpha(swatch.tone, 0.2))
                                : screen.card
                            bordered: group.modelData === "Outlined Badges"
                            borderColor: Qt.alpha(swatch.tone, 0.2)
                            // The solid light badge's label is the text's own colour; on the
                            // dark theme that is a light grey the light badge does not show,
                            // so there it keeps the palette's dark text.
                            labelColor: !swatch.solid ? swatch.tone
                                : swatch.modelData[0] === "Warning" ? "#313A46"
                                : swatch.modelData[0] === "Light"
                                    ? (Theme.dark ? "#313A46" : Theme.theme.colorScheme.surfaceForeground)
                                : "white"
                        }
                    }
                }
            }
        }
    }

    GallerySection {
        sizes: "lg-6"
        heading: "Default"
        headingGap: 12
        spacing: 8
        Repeater {
            model: [["h1.Example heading", "displaySmall", "New", "white", 8, "#6C757D", "fill"],
                    ["h2.Example heading", "titleLarge", "New", "#17A497", 8, "#17A497", "tint"],
                    ["h4.Example heading", "bodyLarge", "New", "white", 6, "#275AC5", "fill"],
                    ["h2.Example heading", "titleMedium", "Info Link", "#33B2DF", 8, "#33B2DF", "tint"],
                    ["h5.Example heading", "bodyMedium", "New", "#FEC20D", 8, "#FEC20D", "outline"],
                    ["h6.Example heading", "bodySmall", "New", "white", 4, "#D4526E", "fill"]]
            // The heading as wide as its words, or wrapped where the card is
            // narrower; the badge 4 after its widest line. (Placed by hand: a
            // row layout gives a wrapped text the whole width it may take.)
            delegate: Item {
                id: heading
                required property var modelData
                Layout.fillWidth: true
                implicitHeight: Math.max(headingText.implicitHeight, badgeBox.implicitHeight)
                MyText {
                    id: headingText
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, Math.min(Math.ceil(headingWidth.advanceWidth) + 2,
                                                heading.width - badgeBox.width - 4))
                    text: heading.modelData[0]
                    type: heading.modelData[1]
                    fontWeight: 600
                }
                Badge {
                    id: badgeBox
                    anchors.verticalCenter: parent.verticalCenter
                    x: Math.min(Math.ceil(headingText.label.contentWidth), headingText.width) + 4
                    padding: MySpacing.xy(heading.modelData[4], 2)
                    label: heading.modelData[2]
                    labelType: heading.modelData[1]
                    labelWeight: 500
                    color: heading.modelData[6] === "fill" ? heading.modelData[5]
                        : heading.modelData[6] === "tint" ? Qt.tint(screen.card, Qt.alpha(heading.modelData[5], 0.2))
                        : screen.card
                    bordered: heading.modelData[6] === "outline"
                    borderColor: heading.modelData[5]
                    labelColor: heading.modelData[3]
                }
                TextMetrics {
                    id: headingWidth
                    font: headingText.label.font
                    text: heading.modelData[0]
                }
            }
        }
    }

    GallerySection {
        sizes: "lg-6"
        heading: "Contextual variations"
        headingGap: 12
        PaletteGroups {}
    }

    GallerySection {
        sizes: "lg-6"
        heading: "Pill Badges"
        headingGap: 12
        paddingAll: 20
        PaletteGroups { radius: 100 }
    }

    GallerySection {
        sizes: "lg-6"
        heading: "Badge Positioned"
        headingGap: 12
        paddingAll: 20
        MyText {
            objectName: "badgeFiller"
            Layout.fillWidth: true
            Layout.bottomMargin: 12
            text: screen.controller.dummyTexts[1] ?? ""
            type: "bodySmall"
            fontWeight: 600
            maxLines: 2
            overflow: "ellipsis"
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            Repeater {
                model: ["inbox", "Profile"]
                delegate: RowLayout {
                    id: pinned
                    required property string modelData
                    required property int index
                    Layout.fillWidth: true
                    spacing: 0
                    Item {
                        implicitWidth: 90
                        implicitHeight: 44
                        MyContainer {
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 80
                            height: 40
                            paddingAll: 0
                            color: "#275AC5"
                            alignment: Qt.AlignCenter
                            MyText { text: pinned.modelData; type: "bodyMedium"; fontWeight: 600; color: "white" }
                        }
                        Badge {
                            visible: pinned.index === 0
                            anchors.top: parent.top
                            anchors.right: parent.right
                            padding: MySpacing.xy(4, 3)
                            borderRadiusAll: 100
                            color: "#D4526E"
                            label: "99+"
                            labelType: "bodySmall"
                            labelWeight: 500
                            labelSize: 10
                        }
                        MyContainer {
                            visible: pinned.index === 1
                            anchors.top: parent.top
                            anchors.right: parent.right
                            shape: "circle"
                            paddingAll: 6
                            color: "#D4526E"
                            clipBehavior: "antiAlias"
                        }
                    }
                    Item { Layout.fillWidth: true }
                }
            }
        }
        MyContainer {
            objectName: "notificationsButton"
            Layout.topMargin: 20
            paddingAll: 12
            color: "#17A497"
            Row {
                spacing: 6
                MyText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Notifications"; type: "bodyMedium"; fontWeight: 600; color: "white"
                }
                MyContainer {
                    objectName: "notificationsCounter"
                    width: 20
                    height: 20
                    paddingAll: 0
                    alignment: Qt.AlignCenter
                    color: Theme.contentTheme.surface
                    // Muted (the text colour dimmed over the box) on either box, kept
                    // just far enough from the dark one to read at 4.5:1.
                    MyText {
                        objectName: "notificationsCount"
                        text: "4"
                        type: "bodySmall"
                        fontWeight: 600
                        color: Theme.readableOn(Theme.tintOver(Theme.theme.colorScheme.surfaceForeground, 200,
                                                               Theme.contentTheme.surface),
                                                Theme.contentTheme.surface, 4.5)
                    }
                }
            }
        }
    }
}
