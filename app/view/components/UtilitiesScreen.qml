pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The styling utilities as still samples, in twenty cards: colours and
// backgrounds, gradients, soft and translucent fills, text colours and
// opacity; borders added, removed, coloured, thick and faint; corner radii on
// pictures; text selection; overflow; shadows; and the ways a picture fits
// its box. Only the first two text-selection paragraphs react (they select).
// The sample texts are drawn in the very colours they show, however they read
// on their background: the page is there to show those colours.
GalleryPage {
    id: screen
    objectName: "UtilitiesScreen"
    readonly property UtilitiesController controller: ControllerRegistry.put("UtilitiesController", "") as UtilitiesController
    title: "Utilities"
    section: "Base UI"

    readonly property color card: Theme.theme.cardColor
    readonly property var paletteNames: ["primary", "secondary", "success", "danger", "warning", "info", "pink",
        "purple", "light", "dark"]
    readonly property var subtleNames: ["Primary", "Secondary", "Success", "Error", "Warning", "Info", "Pink",
        "Purple", "Light", "Dark"]

    // A colour at an opacity over another, as drawn.
    function over(base: color, colour: color, alpha: real): color {
        return Qt.tint(base, Qt.rgba(colour.r, colour.g, colour.b, colour.a * alpha))
    }

    component Section: GallerySection {
        sizes: "lg-6 md-6"
    }
    // A strip of colour holding one label (padding 12, corners 4).
    component Strip: MyContainer {
        id: strip
        property string label
        property string labelType: "bodyMedium"
        property color labelColor
        property int labelWeight: 500
        Layout.fillWidth: true
        paddingAll: 12
        MyText {
            width: parent.width
            type: strip.labelType
            color: strip.labelColor
            fontWeight: strip.labelWeight
            text: strip.label
        }
    }
    // The swatches of the controller, one strip each.
    component SwatchStrips: ColumnLayout {
        id: swatches
        property string labelType: "bodyMedium"
        property real gap: 16
        Layout.fillWidth: true
        spacing: 0
        Repeater {
            model: screen.controller.colorSwatches
            delegate: Strip {
                id: swatch
                required property var modelData
                Layout.bottomMargin: swatches.gap
                color: screen.controller.swatchColor(swatch.modelData.color)
                label: ".bg-" + swatch.modelData.colorName
                labelType: swatches.labelType
                labelColor: screen.controller.swatchLabelColor(swatch.modelData.colorName)
            }
        }
    }
    // A sample box of the border sections (corners 4, 1 wide on every side
    // unless a side is taken away).
    component BorderSample: SideBorderBox {
        implicitWidth: 100
        implicitHeight: 100
        color: screen.over(screen.card, Theme.contentTheme.secondary, 0.5)
    }
    component OutlinedBox: Rectangle {
        implicitWidth: 70
        implicitHeight: 70
        radius: Theme.containerRadius
        color: screen.card
        border.width: 1
    }
    // A paragraph that can be selected with the mouse (and copied).
    component SelectableParagraph: TextEdit {
        id: paragraph
        Layout.fillWidth: true
        readOnly: true
        selectByMouse: true
        persistentSelection: true
        wrapMode: TextEdit.Wrap
        color: Theme.theme.colorScheme.surfaceForeground
        selectionColor: Theme.primaryColor
        selectedTextColor: Theme.theme.colorScheme.primaryForeground
        font.family: MyTextStyle.family(400)
        font.pixelSize: 14
        activeFocusOnTab: true
        // A reader meets it as a text to read and select, not to edit.
        Accessible.role: Accessible.EditableText
        Accessible.name: paragraph.text
        Accessible.readOnly: true
        Keys.onPressed: event => {
            if (event.matches(StandardKey.Copy)) {
                paragraph.copy()
                event.accepted = true
            } else if (event.matches(StandardKey.SelectAll)) {
                paragraph.selectAll()
                event.accepted = true
            }
        }
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: (eventPoint, button) => menu.popup()
        }
        Menu {
            id: menu
            title: "Edit"
            MyMenuItem {
                text: "Copy"
                enabled: paragraph.selectedText.length > 0
                onTriggered: paragraph.copy()
            }
            MyMenuItem {
                text: "Select All"
                onTriggered: paragraph.selectAll()
            }
        }
    }
    component OverflowBox: Rectangle {
        implicitWidth: 260
        implicitHeight: 100
        radius: Theme.containerRadius
        color: screen.card
        border.width: 1
        border.color: Theme.theme.dividerColor
    }

    // 1
    Section {
        heading: "Background Color"
        padding: MySpacing.nBottom(20)
        headingGap: 25
        SwatchStrips { gap: 17 }
    }

    // 2
    Section {
        heading: "Background Gradient Color"
        spacing: 19
        Repeater {
            model: [["primary", ".bg-primary.bg-gradient"], ["secondary", ".bg-secondary.bg-gradient"],
                ["success", ".bg-success.bg-gradient"], ["danger", ".bg-danger.bg-gradient"],
                ["warning", ".bg-warning.bg-gradient"], ["info", ".bg-info.bg-gradient"],
                ["pink", ".bg-pink.bg-gradient"], ["purple", ".bg-purple.bg-gradient"],
                ["light", ".bg-light.bg-gradient"], ["dark", ".bg-dark.bg-gradient"], ["", ".bg-black.bg-gradient"]]
            delegate: Rectangle {
                id: gradientBox
                required property var modelData
                readonly property color fill: gradientBox.modelData[0].length > 0 ? Theme.color(gradientBox.modelData[0]) : "black"
                Layout.fillWidth: true
                implicitHeight: gradientLabel.implicitHeight + 16
                radius: Theme.containerRadius
                // Drawn under the gradient's ends: what the label is read against.
                color: gradientBox.fill
                gradient: Gradient {
                    GradientStop { position: 0; color: screen.over(screen.card, gradientBox.fill, 0.7) }
                    GradientStop { position: 1; color: gradientBox.fill }
                }
                MyText {
                    id: gradientLabel
                    x: 8
                    y: 8
                    width: parent.width - 16
                    type: "bodyMedium"
                    // The text's own colour; white on the black box alone.
                    color: gradientBox.modelData[0].length > 0 ? Theme.theme.colorScheme.surfaceForeground : "white"
                    text: gradientBox.modelData[1]
                }
            }
        }
    }

    // 3
    Section {
        heading: "Soft Background"
        headingType: "bodyMedium"
        headingGap: 16
        spacing: 16
        Repeater {
            model: screen.paletteNames
            delegate: Strip {
                id: soft
                required property string modelData
                required property int index
                readonly property color fill: Theme.color(soft.modelData)
                color: screen.over(screen.card, soft.fill, 0.2)
                label: ".text-" + screen.subtleNames[soft.index] + "-subtle"
                labelType: "bodySmall"
                labelColor: soft.modelData === "light" ? Theme.contentTheme.dark : soft.fill
            }
        }
    }

    // 4
    Section {
        heading: "Color & Background"
        padding: MySpacing.nBottom(20)
        headingGap: 24
        SwatchStrips {
            labelType: "bodySmall"
            gap: 16
        }
    }

    // 5
    Section {
        sizes: ""
        heading: "Background Opacity"
        Repeater {
            model: [[1, "This is default primary background"], [0.75, "This is 75% opacity primary background"],
                [0.5, "This is 50% opacity primary background"], [0.25, "This is 25% opacity primary background"],
                [0.1, "This is 10% opacity success background"]]
            delegate: Strip {
                id: translucent
                required property var modelData
                color: screen.over(screen.card, Theme.contentTheme.primary, translucent.modelData[0])
                label: translucent.modelData[1]
                labelWeight: 600
                labelColor: "white"
            }
        }
    }

    // 6
    Section {
        sizes: ""
        heading: "Text Color"
        // Two columns of equal width, 20 apart; in each a label every 20.
        // Positioners, not layouts: their heights follow the texts as they
        // settle (laid out narrow first, they wrap tall, then unwrap).
        Row {
            id: textColors
            Layout.fillWidth: true
            spacing: 20
            Repeater {
                // [label, colour, on black]
                model: [[
                    [".text-primary", "#2196F3", false], [".text-primary-emphasis", "#448AFF", false],
                    [".text-secondary", "#9E9E9E", false], [".text-secondary-emphasis", "#757575", false],
                    [".text-success", "#4CAF50", false], [".text-success-emphasis", "#69F0AE", false],
                    [".text-danger", "#F44336", false], [".text-danger-emphasis", "#FF5252", false],
                    [".text-warning", "#FFEB3B", true], [".text-warning-emphasis", "#FFFF00", false],
                    [".text-info", "#03A9F4", true], [".text-info-emphasis", "#40C4FF", false],
                    [".text-light", "#FFFFFF", true], [".text-light-emphasis", "#B3FFFFFF", false]
                ], [
                    [".text-dark", "#000000", false], [".text-dark-emphasis", "#DD000000", false],
                    [".text-muted", "#9E9E9E", false], [".text-body", "#000000", false],
                    [".text-body-emphasis", "#DD000000", false], [".text-body-secondary", "#757575", false],
                    [".text-body-tertiary", "#BDBDBD", false], [".text-black", "#000000", false],
                    [".text-white", "#FFFFFF", true], [".text-black-50", "#8A000000", false],
                    [".text-white-50", "#8AFFFFFF", true]
                ]]
                delegate: Column {
                    id: textColumn
                    required property var modelData
                    width: (textColors.width - textColors.spacing) / 2
                    spacing: 20
                    Repeater {
                        model: textColumn.modelData
                        delegate: Item {
                            id: sample
                            required property var modelData
                            readonly property color under: sample.modelData[2] ? "black" : screen.card
                            width: textColumn.width
                            height: sampleText.implicitHeight
                            // Black behind the text alone.
                            Rectangle {
                                objectName: "textBackdrop:" + sample.modelData[0]
                                width: Math.min(sampleText.label.contentWidth, sample.width)
                                height: sampleText.implicitHeight
                                visible: sample.modelData[2]
                                color: sample.under
                            }
                            // The ambient size and weight; only the colour changes.
                            MyText {
                                id: sampleText
                                width: parent.width
                                fontSize: 14
                                fontWeight: 400
                                color: sample.modelData[1]
                                text: sample.modelData[0]
                            }
                        }
                    }
                }
            }
        }
    }

    // 7
    Section {
        heading: "Text Opacity Color"
        spacing: 20
        Repeater {
            model: [[0.25, "This is 25% opacity primary text"], [0.5, "This is 50% opacity primary text"],
                [0.75, "This is 75% opacity primary text"], [1, "This is default primary text"]]
            delegate: MyText {
                id: faded
                required property var modelData
                Layout.fillWidth: true
                type: "bodyMedium"
                color: Qt.alpha(Theme.contentTheme.primary, faded.modelData[0])
                text: faded.modelData[1]
            }
        }
    }

    // 8
    Section {
        heading: "Opacity"
        Flow {
            Layout.fillWidth: true
            spacing: 20
            Repeater {
                model: [[1, "100%"], [0.75, "75%"], [0.5, "50%"], [0.25, "25%"]]
                delegate: MyContainer {
                    id: opaque
                    required property var modelData
                    paddingAll: 12
                    color: screen.over(screen.card, Theme.contentTheme.primary, opaque.modelData[0])
                    MyText {
                        type: "bodyMedium"
                        fontWeight: 600
                        color: "white"
                        text: opaque.modelData[1]
                    }
                }
            }
        }
    }

    // 9
    Section {
        heading: "Additive(Add) Border"
        Flow {
            Layout.fillWidth: true
            spacing: 20
            BorderSample { topWidth: 1; rightWidth: 1; bottomWidth: 1; leftWidth: 1 }
            BorderSample { topWidth: 1 }
            BorderSample { rightWidth: 1 }
            BorderSample { bottomWidth: 1 }
            BorderSample { leftWidth: 1 }
        }
    }

    // 10
    Section {
        heading: "Subtractive(Remove) Border"
        Flow {
            Layout.fillWidth: true
            spacing: 20
            BorderSample {}
            BorderSample { rightWidth: 1; bottomWidth: 1; leftWidth: 1 }
            BorderSample { topWidth: 1; bottomWidth: 1; leftWidth: 1 }
            BorderSample { topWidth: 1; rightWidth: 1; leftWidth: 1 }
            BorderSample { topWidth: 1; rightWidth: 1; bottomWidth: 1 }
        }
    }

    // 11
    Section {
        heading: "Border Color"
        Flow {
            Layout.fillWidth: true
            spacing: 20
            Repeater {
                model: ["primary", "secondary", "info", "danger", "warning", "pink", "purple"]
                delegate: OutlinedBox {
                    id: coloured
                    required property string modelData
                    border.color: Theme.color(coloured.modelData)
                }
            }
        }
    }

    // 12
    Section {
        heading: "Border width size"
        Flow {
            Layout.fillWidth: true
            spacing: 20
            Repeater {
                model: [1, 2, 3, 4]
                delegate: OutlinedBox {
                    id: thick
                    required property int modelData
                    border.width: thick.modelData
                    border.color: Theme.contentTheme.secondary
                }
            }
        }
    }

    // 13
    Section {
        heading: "Border Opacity"
        spacing: 10
        Repeater {
            model: [[255, "This is default success border"], [191, "This is 75% opacity success border"],
                [128, "This is 50% opacity success border"], [64, "This is 25% opacity success border"],
                [26, "This is 10% opacity success border"]]
            delegate: MyContainer {
                id: faint
                required property var modelData
                bordered: true
                borderColor: Theme.withAlpha(Theme.contentTheme.primary, faint.modelData[0])
                MyText {
                    type: "bodySmall"
                    fontWeight: 600
                    text: faint.modelData[1]
                }
            }
        }
    }

    // 14
    Section {
        heading: "Border Radius"
        Flow {
            Layout.fillWidth: true
            spacing: 20
            Repeater {
                model: [[0, 0, 0, 0], [8, 8, 0, 0], [0, 8, 8, 0], [0, 0, 8, 8], [8, 0, 0, 8], [50, 50, 50, 50],
                    [20, 20, 20, 20]]
                delegate: FittedPicture {
                    id: rounded
                    required property var modelData
                    width: 60
                    height: 60
                    source: "assets/images/users/avatar-2.jpg"
                    radii: ({ "topLeft": rounded.modelData[0], "topRight": rounded.modelData[1],
                              "bottomRight": rounded.modelData[2], "bottomLeft": rounded.modelData[3] })
                }
            }
        }
    }

    // 15
    Section {
        heading: "Border Radius Size"
        Flow {
            Layout.fillWidth: true
            spacing: 20
            Repeater {
                model: [0, 5, 10, 15, 20, 25]
                delegate: FittedPicture {
                    id: sized
                    required property int modelData
                    width: 60
                    height: 60
                    source: "assets/images/users/avatar-4.jpg"
                    radii: ({ "topLeft": sized.modelData, "topRight": sized.modelData,
                              "bottomRight": sized.modelData, "bottomLeft": sized.modelData })
                }
            }
        }
    }

    // 16
    Section {
        heading: "Text Selection"
        spacing: 16
        SelectableParagraph {
            objectName: "selectAllParagraph"
            cursorVisible: true
            text: "This paragraph will be entirely selected when clicked by the user."
        }
        SelectableParagraph {
            objectName: "selectParagraph"
            text: "This paragraph has default select behavior."
        }
        MyText {
            objectName: "plainParagraph"
            Layout.fillWidth: true
            type: "bodyMedium"
            text: "This paragraph will not be selectable when clicked by the user."
        }
    }

    // 17
    Section {
        heading: "Overflow"
        Flow {
            Layout.fillWidth: true
            spacing: 20
            // overflow-auto: scrolls when the text is taller than the box.
            OverflowBox {
                Flickable {
                    id: autoScroll
                    objectName: "overflowAuto"
                    x: 20
                    y: 20
                    width: parent.width - 40
                    height: parent.height - 40
                    clip: true
                    contentHeight: autoText.height
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: KitScrollBar {}
                    MyText {
                        id: autoText
                        width: autoScroll.width
                        type: "bodyMedium"
                        text: "This is an example of using overflow-auto on an element with set width and height dimensions. By design, this content will vertically scroll."
                    }
                }
            }
            // overflow-hidden: what does not fit inside the padding is cut off.
            OverflowBox {
                Flickable {
                    x: 20
                    y: 20
                    width: parent.width - 40
                    height: parent.height - 40
                    clip: true
                    interactive: false
                    contentHeight: hiddenText.height
                    MyText {
                        id: hiddenText
                        width: parent.width
                        type: "bodyMedium"
                        text: "This is an example of using overflow-hidden on an element with set width and height dimensions."
                    }
                }
            }
            // overflow-visible: the text runs on past the box's edge (the
            // sample takes the room it needs, so nothing lies under it).
            Item {
                implicitWidth: 260
                implicitHeight: Math.max(100, visibleText.height + 20)
                OverflowBox {}
                MyText {
                    id: visibleText
                    x: 20
                    y: 20
                    width: 220
                    type: "bodyMedium"
                    text: "This is an example of using overflow-visible on an element with set width and height dimensions."
                }
            }
            // overflow-scroll.
            OverflowBox {
                Flickable {
                    id: scrolled
                    objectName: "overflowScroll"
                    x: 20
                    y: 20
                    width: parent.width - 40
                    height: parent.height - 40
                    clip: true
                    contentHeight: scrolledText.height
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: KitScrollBar {}
                    MyText {
                        id: scrolledText
                        width: scrolled.width
                        type: "bodyMedium"
                        text: "This is an example of using overflow-scroll on an element with set width and height dimensions."
                    }
                }
            }
        }
    }

    // 18
    Section {
        heading: "Shadow"
        spacing: 20
        Repeater {
            model: [[0, "No Shadow"], [0.2, "Small Shadow"], [3, "Regular Shadow"], [4, "Large Shadow"]]
            delegate: MyCard {
                id: shadowed
                required property var modelData
                shadow: MyShadow { elevation: shadowed.modelData[0] }
                MyText {
                    type: "bodyMedium"
                    text: shadowed.modelData[1]
                }
            }
        }
    }

    // 19
    Section {
        heading: "Object fit"
        Flow {
            Layout.fillWidth: true
            spacing: 20
            Repeater {
                model: ["none", "cover", "fill", "contain", "fitHeight", "fitWidth", "scaleDown"]
                delegate: FittedPicture {
                    id: fitted
                    required property string modelData
                    objectName: "fit:" + fitted.modelData
                    width: 70
                    height: 70
                    source: "assets/images/small/small-1.jpg"
                    fit: fitted.modelData
                    radii: ({ "topLeft": 4, "topRight": 4, "bottomRight": 4, "bottomLeft": 4 })
                    borderWidth: 1
                }
            }
        }
    }

    // 20
    Section {
        heading: "Object fit"
        Item {
            implicitWidth: 220
            implicitHeight: 220
            Repeater {
                model: ["#FFCDD2", "#BBDEFB", "#C8E6C9", "#E1BEE7", "#FFF9C4"]
                delegate: Rectangle {
                    id: stacked
                    required property string modelData
                    required property int index
                    // Placed 10 × n in, with a margin of 20 of its own.
                    x: 10 * stacked.index + 20
                    y: 10 * stacked.index + 20
                    width: 220 - 2 * x
                    height: 220 - 2 * y
                    radius: Theme.containerRadius
                    color: stacked.modelData
                }
            }
        }
    }
}
