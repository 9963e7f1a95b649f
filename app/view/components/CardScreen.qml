pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's cards page: picture, text, quote and footer cards, coloured
// and bordered tiles, horizontal cards, wholly tappable cards, a gutterless
// card group and three portlet cards. Only the portlets act on a tap. Texts
// in a palette colour are drawn in that very colour.
GalleryPage {
    id: screen
    objectName: "CardScreen"

    readonly property CardController controller:
        ControllerRegistry.put("CardController", "card_controller") as CardController
    readonly property color primary: "#275AC5"
    readonly property color secondary: "#6C757D"
    readonly property color success: "#17A497"
    readonly property color info: "#33B2DF"
    readonly property color warning: "#FEC20D"
    readonly property color danger: "#D4526E"
    readonly property color card: Theme.theme.cardColor

    // The filler texts, read once for every card.
    readonly property var texts: screen.controller.dummyTexts

    function filler(i: int): string { return screen.texts[i] ?? "" }
    function picture(i: int): string { return "assets/images/small/small-" + (i + 1) + ".jpg" }

    title: "Cards"
    crumbActive: true

    // A picture of the asset bundle scaled to cover its box.
    component Picture: Image {
        property int index
        Layout.fillWidth: true
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        clip: true
        source: Assets.url(screen.picture(index))
    }
    // A filled box with a white label; its tap does nothing (an inert one
    // takes no tap of its own).
    component ActionBox: MyContainer {
        id: box
        property string label
        property string labelType: "bodyMedium"
        property int labelWeight: 500
        property bool inert: false
        // Which of the alike boxes it is, for a reader ("Button, card 1").
        property string place
        paddingAll: 12
        tappable: !box.inert
        accessibleName: box.place.length > 0 ? box.label + ", " + box.place : ""
        onTap: {}
        MyText {
            text: box.label
            type: box.labelType
            fontWeight: box.labelWeight
            color: "white"
            softWrap: false
        }
    }
    component LinkPair: Flow {
        spacing: 20
        Repeater {
            model: ["Card Link", "Another Link"]
            delegate: MyButton {
                id: link
                required property string modelData
                form: "text"
                padding: 8
                onClicked: {}
                MyText {
                    text: link.modelData
                    type: "bodyMedium"
                    color: screen.primary
                    softWrap: false
                }
            }
        }
    }
    // A column of texts spread over a fixed height.
    component Spread: ColumnLayout {
        spacing: 0
    }
    // A block's heading and its grid, as one full-width cell of the page. The
    // grid pads every cell half a gutter on both sides (cards of a row alike
    // wide, the outer ones where the heading starts); a gutterless grid
    // (spacing 0) stands where the heading does, its cards touching.
    component Block: MyFlexItem {
        id: block
        property string heading
        property int headingWeight: 600
        property bool gutterless: false
        default property alias cells: blockGrid.data
        sizes: "xs-12"
        child: ColumnLayout {
            spacing: 0
            MyText {
                visible: block.heading.length > 0
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.flexSpacing
                text: block.heading
                type: "titleMedium"
                fontWeight: block.headingWeight
                muted: block.headingWeight === 700
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: blockGrid.implicitHeight
                MyFlex {
                    id: blockGrid
                    x: block.gutterless ? 0 : -Theme.flexSpacing / 2
                    width: parent.width - 2 * x
                    spacing: block.gutterless ? 0 : undefined
                    contentPadding: true
                    wrapAlignment: "start"
                    wrapCrossAlignment: "start"
                    runAlignment: "start"
                }
            }
        }
    }
    // A picture card of the first block.
    component PictureCard: MyCard {
        borderRadiusAll: 4
        paddingAll: 0
        clipBehavior: "antiAlias"
    }

    // cardColor: a tile filled with the colour, white texts.
    component ColorTile: MyContainer {
        id: tile
        property string text
        height: 156
        ColumnLayout {
            width: tile.width - 32
            spacing: 30
            MyText {
                objectName: "colorTileText"
                Layout.fillWidth: true
                text: tile.text
                type: "bodySmall"
                maxLines: 2
                overflow: "ellipsis"
                color: "white"
            }
            MyText {
                Layout.fillWidth: true
                text: "Someone famous in Source Title"
                type: "bodySmall"
                muted: true
                color: "white"
                maxLines: 1
                overflow: "ellipsis"
            }
        }
    }
    // cardBorder: a tile with a border in the colour and texts in it.
    component BorderTile: MyContainer {
        id: bordered
        property color accent
        property string accentName
        paddingAll: 20
        bordered: true
        borderColor: bordered.accent
        ColumnLayout {
            width: parent.width
            spacing: 20
            MyText {
                Layout.fillWidth: true
                text: "Special title treatment"
                type: "titleMedium"
                fontWeight: 600
                maxLines: 2
                overflow: "ellipsis"
                color: bordered.accent
            }
            MyText {
                Layout.fillWidth: true
                text: "With supporting text below as a natural lead-in to additional content."
                type: "bodyMedium"
                muted: true
                color: bordered.accent
            }
            ActionBox { label: "Button"; labelWeight: 600; color: bordered.accent; place: bordered.accentName + " border" }
        }
    }

    Block {
        objectName: "cardsBlock"
        MyFlexItem {
            sizes: "lg-3 md-6 sm-6"
            PictureCard {
                ColumnLayout {
                    width: parent.width
                    spacing: 0
                    Picture { index: 0; Layout.preferredHeight: 250 }
                    ColumnLayout {
                        Layout.margins: 20
                        spacing: 20
                        MyText { text: "Card Title"; type: "titleMedium"; fontWeight: 700; muted: true }
                        MyText {
                            objectName: "cardFiller"
                            Layout.fillWidth: true
                            text: screen.filler(0)
                            type: "bodyMedium"; xMuted: true; maxLines: 3; overflow: "ellipsis"
                        }
                        ActionBox { label: "Button"; color: screen.primary; place: "card 1" }
                    }
                }
            }
        }
        MyFlexItem {
            sizes: "lg-3 md-6 sm-6"
            PictureCard {
                // Told apart from the alike sample cards by its place.
                Accessible.name: "Card Title, card 2"
                ColumnLayout {
                    width: parent.width
                    spacing: 0
                    Picture { index: 1; Layout.preferredHeight: 250 }
                    ColumnLayout {
                        Layout.margins: 20
                        spacing: 0
                        MyText { text: "Card Title"; type: "titleMedium"; fontWeight: 700; muted: true }
                        MyText {
                            Layout.topMargin: 20
                            Layout.fillWidth: true
                            text: "Some quick example text to build on the card.."
                            type: "bodyMedium"; xMuted: true; maxLines: 1; overflow: "ellipsis"
                        }
                        MyText { Layout.topMargin: 20; text: "Cras justo odi"; type: "bodyMedium"; xMuted: true }
                        LinkPair { Layout.topMargin: 16; Layout.fillWidth: true }
                    }
                }
            }
        }
        MyFlexItem {
            sizes: "lg-3 md-6 sm-6"
            PictureCard {
                ColumnLayout {
                    width: parent.width
                    spacing: 0
                    Picture { index: 2; Layout.preferredHeight: 250 }
                    ColumnLayout {
                        Layout.margins: 20
                        spacing: 20
                        MyText {
                            objectName: "cardFiller"
                            Layout.fillWidth: true
                            text: screen.filler(0)
                            type: "bodyMedium"; xMuted: true; maxLines: 3; overflow: "ellipsis"
                        }
                        ActionBox { label: "Button"; color: screen.primary; place: "card 3" }
                    }
                }
            }
        }
        MyFlexItem {
            sizes: "lg-3 md-6 sm-6"
            PictureCard {
                Accessible.name: "Card Title, card 4"
                ColumnLayout {
                    width: parent.width
                    spacing: 0
                    ColumnLayout {
                        Layout.margins: 20
                        spacing: 8
                        MyText { text: "Card Title"; type: "titleMedium"; fontWeight: 700; muted: true }
                        MyText {
                            Layout.fillWidth: true
                            text: "Support card subtitle"
                            type: "bodyMedium"; xMuted: true; maxLines: 1; overflow: "ellipsis"
                        }
                    }
                    Picture { index: 3; Layout.preferredHeight: 200 }
                    ColumnLayout {
                        Layout.margins: 20
                        spacing: 20
                        MyText {
                            objectName: "cardFiller"
                            Layout.fillWidth: true
                            text: screen.filler(0)
                            type: "bodyMedium"; xMuted: true; maxLines: 3; overflow: "ellipsis"
                        }
                        LinkPair { Layout.fillWidth: true }
                    }
                }
            }
        }
        Repeater {
            model: 2
            delegate: MyFlexItem {
                id: titledCell
                required property int index
                sizes: "lg-6 md-6 sm-6"
                PictureCard {
                    id: titled
                    paddingAll: 20
                    Accessible.name: "Special title treatment, card " + (titledCell.index + 1)
                    ColumnLayout {
                        width: titled.width - 40
                        spacing: 0
                        MyText { text: "Special title treatment"; type: "titleMedium"; fontWeight: 700; muted: true }
                        MyText {
                            Layout.topMargin: 8
                            Layout.fillWidth: true
                            text: "With supporting text below as a natural lead-in to additional content."
                            type: "bodyMedium"; xMuted: true
                        }
                        MyButton {
                            Layout.topMargin: 20
                            Layout.fillWidth: true
                            form: "block"
                            backgroundColor: screen.primary
                            onClicked: {}
                            MyText { text: "Go Somewhere"; type: "labelMedium"; color: "white"; softWrap: false }
                        }
                    }
                }
            }
        }
        MyFlexItem {
            sizes: "lg-4 md-4 sm-6"
            PictureCard {
                id: featured
                paddingAll: 20
                ColumnLayout {
                    width: featured.width - 40
                    spacing: 20
                    MyText { text: "Featured"; type: "titleMedium"; fontWeight: 600; muted: true }
                    MyText { text: "Special title treatment"; type: "bodyMedium"; fontWeight: 600; muted: true }
                    MyText {
                        Layout.fillWidth: true
                        text: "With supporting text below as a natural lead-in to additional content."
                        type: "bodySmall"; muted: true
                    }
                    ActionBox { label: "Go somewhere"; labelType: "labelMedium"; color: screen.primary }
                }
            }
        }
        MyFlexItem {
            sizes: "lg-4 md-4 sm-6"
            PictureCard {
                id: quote
                paddingAll: 20
                ColumnLayout {
                    width: quote.width - 40
                    // At least 150 high, and higher where the source wraps.
                    height: Math.max(150, implicitHeight)
                    spacing: 20
                    MyText { text: "Quote"; type: "titleMedium" }
                    MyText {
                        objectName: "cardFiller"
                        Layout.fillWidth: true
                        text: screen.filler(0)
                        type: "bodyMedium"; muted: true; maxLines: 2; overflow: "ellipsis"
                    }
                    Item { Layout.fillHeight: true }
                    MyText { text: "Someone famous in Source Title"; type: "bodySmall"; Layout.fillWidth: true }
                }
            }
        }
        MyFlexItem {
            sizes: "lg-4 md-4"
            PictureCard {
                id: dated
                ColumnLayout {
                    width: dated.width
                    spacing: 0
                    MyText { Layout.margins: 20; text: "Featured"; type: "titleMedium" }
                    ActionBox {
                        Layout.leftMargin: 20
                        Layout.rightMargin: 20
                        Layout.bottomMargin: 20
                        label: "Go Somewhere"
                        labelWeight: 600
                        color: screen.primary
                    }
                    MyDivider { Layout.fillWidth: true; Layout.preferredHeight: 0 }
                    MyText { Layout.margins: 20; text: "2 days ago"; type: "bodySmall"; fontWeight: 600; xMuted: true }
                }
            }
        }
    }

    Block {
        objectName: "coloredBlock"
        heading: "Card Colored"
        headingWeight: 700
        MyFlexItem {
            sizes: "lg-4 md-4 sm-6"
            MyContainer {
                id: secondaryTile
                paddingAll: 20
                color: screen.secondary
                ColumnLayout {
                    width: secondaryTile.width - 40
                    spacing: 20
                    MyText {
                        Layout.fillWidth: true
                        text: "Special title treatment"; type: "titleMedium"; fontWeight: 600; color: "white"
                    }
                    MyText {
                        Layout.fillWidth: true
                        text: "With supporting text below as a natural lead-in to additional content."
                        type: "bodyMedium"; muted: true; color: "white"
                    }
                    ActionBox { label: "Button"; labelWeight: 600; color: screen.primary; place: "secondary tile" }
                }
            }
        }
        Repeater {
            model: [screen.primary, screen.success, screen.info, screen.warning, screen.danger, "#FF4081", "#673AB7"]
            delegate: MyFlexItem {
                id: colored
                required property color modelData
                required property int index
                sizes: "lg-4 md-4 sm-6"
                ColorTile {
                    objectName: "colorTile"
                    color: colored.modelData
                    text: screen.filler(colored.index)
                }
            }
        }
    }

    Block {
        heading: "Card Border"
        Repeater {
            model: [["secondary", screen.secondary], ["primary", screen.primary], ["success", screen.success]]
            delegate: MyFlexItem {
                id: borderCell
                required property var modelData
                sizes: "lg-4 md-4 sm-6"
                BorderTile { accent: borderCell.modelData[1]; accentName: borderCell.modelData[0] }
            }
        }
    }

    Block {
        heading: "Horizontal Card"
        Repeater {
            model: 2
            delegate: MyFlexItem {
                id: horizontal
                required property int index
                sizes: "lg-6"
                MyContainer {
                    id: horizontalCard
                    paddingAll: 0
                    RowLayout {
                        width: horizontalCard.width
                        spacing: 20
                        layoutDirection: horizontal.index === 0 ? Qt.LeftToRight : Qt.RightToLeft
                        Image {
                            // 250 wide, narrower only where less than 200 would be left beside it.
                            Layout.preferredWidth: Math.max(0, Math.min(250, horizontalCard.width - 200))
                            Layout.preferredHeight: 200
                            fillMode: Image.PreserveAspectCrop
                            clip: true
                            asynchronous: true
                            source: Assets.url(screen.picture(horizontal.index === 0 ? 3 : 0))
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 150
                            Layout.margins: 20
                            spacing: 0
                            MyText { text: "Card Title"; type: "bodyMedium"; fontWeight: 600; muted: true }
                            Item { Layout.fillHeight: true }
                            MyText {
                                objectName: "cardFiller"
                                Layout.fillWidth: true
                                text: screen.filler(0)
                                type: "bodyMedium"; muted: true; maxLines: 2; overflow: "ellipsis"
                            }
                            Item { Layout.fillHeight: true }
                            MyText {
                                Layout.fillWidth: true
                                text: "Last updated 3 min ago"
                                type: "bodySmall"; xMuted: true
                                fontWeight: horizontal.index === 0 ? 500 : 600
                            }
                        }
                    }
                }
            }
        }
    }

    Block {
        heading: "Stretched link"
        Repeater {
            model: [
                { "picture": 1, "tap": false, "filler": false, "accent": "", "box": "#275AC5" },
                { "picture": 2, "tap": true, "filler": true, "accent": "#17A497", "box": "" },
                { "picture": 3, "tap": true, "filler": false, "accent": "", "box": "#33B2DF" },
                { "picture": 0, "tap": true, "filler": true, "accent": "#275AC5", "box": "" }
            ]
            delegate: MyFlexItem {
                id: stretched
                required property var modelData
                required property int index
                sizes: "lg-3 md-3"
                MyContainer {
                    id: stretchedCard
                    objectName: "stretchedCard"
                    paddingAll: 0
                    // The whole card is one tap area that does nothing (the first has none).
                    tappable: stretched.modelData.tap
                    accessibleName: "Card with stretched link, card " + (stretched.index + 1)
                    onTap: {}
                    ColumnLayout {
                        width: stretchedCard.width
                        spacing: 0
                        Picture { index: stretched.modelData.picture; Layout.preferredHeight: 200 }
                        ColumnLayout {
                            Layout.margins: 20
                            spacing: 20
                            MyText {
                                Layout.fillWidth: true
                                text: "Card with stretched link"
                                type: "bodyMedium"; fontWeight: 600
                                color: stretched.modelData.accent.length > 0
                                    ? stretched.modelData.accent : Theme.theme.colorScheme.surfaceForeground
                            }
                            MyText {
                                objectName: "cardFiller"
                                visible: stretched.modelData.filler
                                Layout.fillWidth: true
                                text: screen.filler(0)
                                type: "bodyMedium"; muted: true; maxLines: 2; overflow: "ellipsis"
                            }
                            ActionBox {
                                visible: !stretched.modelData.filler
                                inert: true
                                label: "Go somewhere"
                                labelWeight: 600
                                color: stretched.modelData.box.length > 0 ? stretched.modelData.box : screen.primary
                            }
                        }
                    }
                }
            }
        }
    }

    Block {
        objectName: "cardGroupBlock"
        heading: "Card group"
        gutterless: true
        Repeater {
            model: 3
            delegate: MyFlexItem {
                id: grouped
                required property int index
                sizes: "lg-4 md-4"
                MyContainer {
                    id: groupCard
                    objectName: "groupCard"
                    paddingAll: 0
                    borderRadiusAll: 0
                    ColumnLayout {
                        width: groupCard.width
                        spacing: 0
                        Picture { index: grouped.index; Layout.preferredHeight: 300 }
                        ColumnLayout {
                            Layout.margins: 20
                            Layout.preferredHeight: 100
                            spacing: 0
                            MyText { text: "Card title"; type: "bodyMedium"; fontWeight: 600 }
                            Item { Layout.fillHeight: true }
                            MyText {
                                objectName: "cardFiller"
                                Layout.fillWidth: true
                                text: screen.filler(0)
                                type: "bodySmall"
                                muted: grouped.index === 0
                                maxLines: grouped.index === 1 ? 1 : 2
                                overflow: "ellipsis"
                            }
                            Item { Layout.fillHeight: true }
                            MyText {
                                Layout.fillWidth: true
                                text: "Last updated 3 mins ago"
                                type: "bodySmall"; fontWeight: 600; xMuted: true
                            }
                        }
                    }
                }
            }
        }
    }

    Block {
        objectName: "customCardBlock"
        heading: "Custom Card"
        Repeater {
            model: 3
            delegate: MyFlexItem {
                id: portletCell
                required property int index
                sizes: "lg-4"
                CustomCardPortlets { objectName: "portlet"; place: portletCell.index + 1 }
            }
        }
    }
}
