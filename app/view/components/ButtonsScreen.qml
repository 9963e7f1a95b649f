pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's buttons page: every style of MyButton in the six main
// colours, three sizes, and a toggle group whose selection the controller
// keeps. The sample buttons do nothing when pressed. Labels and glyphs are
// drawn in the very colours the page shows.
GalleryPage {
    id: screen
    objectName: "ButtonsScreen"

    readonly property ButtonsController controller:
        ControllerRegistry.put("ButtonsController", "buttons_controller") as ButtonsController
    readonly property color primary: "#275AC5"
    readonly property var samples: [["Primary", "#275AC5"], ["Secondary", "#6C757D"], ["Success", "#17A497"],
                                    ["Warning", "#FEC20D"], ["Info", "#33B2DF"], ["Danger", "#D4526E"]]

    // The ten styles: what each builder gives MyButton for a colour.
    function elevatedBtn(c: color): var { return solid(c, 2, 4) }
    function elevatedRoundedBtn(c: color): var { return solid(c, 2, 20) }
    function buildFlatButton(c: color): var { return solid(c, 0, 4) }
    function roundedBtn(c: color): var { return solid(c, 0, 20) }
    function outLinedBtn(c: color): var { return outlined(c, 4) }
    function outlinedRoundedBtn(c: color): var { return outlined(c, 20) }
    function softBtn(c: color): var { return soft(c, 4) }
    function softRoundedBtn(c: color): var { return soft(c, 20) }
    function textBtn(c: color): var { return bare(c, 4) }
    function textRoundedBtn(c: color): var { return bare(c, 20) }

    function solid(c: color, elevation: real, radius: real): var {
        return { "form": "elevated", "elevation": elevation, "radius": radius, "background": c,
                 "label": "#FFFFFF", "border": "transparent", "splash": undefined }
    }
    function outlined(c: color, radius: real): var {
        return { "form": "outlined", "elevation": 0, "radius": radius, "background": undefined,
                 "label": c, "border": c, "splash": Qt.alpha(c, 0.1) }
    }
    function soft(c: color, radius: real): var {
        return { "form": "elevated", "elevation": 0, "radius": radius, "background": Qt.alpha(c, 0.12),
                 "label": c, "border": c, "splash": Qt.alpha(c, 0.2) }
    }
    function bare(c: color, radius: real): var {
        return { "form": "text", "elevation": 0, "radius": radius, "background": undefined,
                 "label": c, "border": "transparent", "splash": Qt.alpha(c, 0.1) }
    }
    function styleOf(builder: string, c: color): var {
        switch (builder) {
        case "elevatedBtn": return screen.elevatedBtn(c)
        case "elevatedRoundedBtn": return screen.elevatedRoundedBtn(c)
        case "buildFlatButton": return screen.buildFlatButton(c)
        case "roundedBtn": return screen.roundedBtn(c)
        case "outLinedBtn": return screen.outLinedBtn(c)
        case "outlinedRoundedBtn": return screen.outlinedRoundedBtn(c)
        case "softBtn": return screen.softBtn(c)
        case "softRoundedBtn": return screen.softRoundedBtn(c)
        case "textBtn": return screen.textBtn(c)
        default: return screen.textRoundedBtn(c)
        }
    }
    title: "Buttons"
    crumbActive: true

    // The page's section card: the title, a divider, the body.
    component ButtonCard: GallerySection {
        id: buttonCard
        property string title
        property real dividerHeight: 32
        sizes: "lg-6 md-12"
        paddingAll: 0
        elevation: 0.5
        groupName: buttonCard.title
        MyText {
            Layout.fillWidth: true
            Layout.leftMargin: 23
            Layout.topMargin: 20
            text: buttonCard.title
            type: "titleMedium"
            fontWeight: 600
        }
        MyDivider {
            Layout.fillWidth: true
            Layout.preferredHeight: buttonCard.dividerHeight
            height: buttonCard.dividerHeight
        }
    }
    // The toggle group's icons: the Material outlined sun, crescent moon and half-filled brightness icons.
    component ThemeGlyph: MyIcon {
        id: glyph
        property string kind
        objectName: "themeGlyph:" + glyph.kind
        set: "materialOutlined"
        name: glyph.kind === "dark" ? "dark_mode" : glyph.kind === "system" ? "brightness_medium" : "light_mode"
        size: 24
        color: screen.primary
    }
    component LabelledGlyph: Row {
        id: labelled
        property string kind
        leftPadding: 16
        rightPadding: 16
        spacing: 12
        ThemeGlyph { kind: labelled.kind; anchors.verticalCenter: parent.verticalCenter }
        MyText {
            anchors.verticalCenter: parent.verticalCenter
            text: labelled.kind
            type: "labelLarge"
            fontWeight: 600
            color: screen.primary
            softWrap: false
        }
    }
    component SampleButton: MyButton {
        id: sample
        property var style
        property string label
        form: sample.style.form
        elevation: sample.style.elevation
        borderRadiusAll: sample.style.radius
        backgroundColor: sample.style.background !== undefined ? sample.style.background
                                                               : Theme.contentTheme.primary
        borderColor: sample.style.border
        splashColor: sample.style.splash !== undefined ? sample.style.splash : Qt.alpha("#FFFFFF", 36 / 255)
        padding: MySpacing.xy(20, 16)
        onClicked: {}
        MyText {
            text: sample.label
            type: "bodySmall"
            fontWeight: 600
            color: sample.style.label
            softWrap: false
        }
    }

    Repeater {
        model: [["Elevated Button", "elevatedBtn"], ["Elevated Rounded Button", "elevatedRoundedBtn"],
                ["Flat Button", "buildFlatButton"], ["Rounded Button", "roundedBtn"],
                ["Outline Button", "outLinedBtn"], ["Outline Rounded Button", "outlinedRoundedBtn"],
                ["Soft Button", "softBtn"], ["Soft Rounded Button", "softRoundedBtn"],
                ["Text Button", "textBtn"], ["Text Rounded Button", "textRoundedBtn"]]
        delegate: ButtonCard {
            id: styleCard
            required property var modelData
            objectName: styleCard.modelData[1]
            title: styleCard.modelData[0]
            Flow {
                Layout.fillWidth: true
                Layout.leftMargin: 23
                Layout.rightMargin: 23
                Layout.bottomMargin: 20
                spacing: 12
                Repeater {
                    model: screen.samples
                    delegate: SampleButton {
                        required property var modelData
                        objectName: "sampleButton"
                        label: modelData[0]
                        style: screen.styleOf(styleCard.modelData[1], modelData[1])
                    }
                }
            }
        }
    }

    ButtonCard {
        title: "Sized Button"
        Flow {
            id: sizedRow
            // Each button centred across the row: in a slot as high as the tallest.
            readonly property real tallest: {
                let most = 0
                for (let i = 0; i < sizedRow.children.length; ++i)
                    most = Math.max(most, sizedRow.children[i].buttonHeight ?? 0)
                return most
            }
            Layout.fillWidth: true
            Layout.leftMargin: 23
            Layout.rightMargin: 23
            Layout.bottomMargin: 20
            spacing: 12
            Repeater {
                model: [["Small", "labelSmall", null], ["Medium", "bodySmall", [20, 16]],
                        ["Large", "bodySmall", [40, 24]]]
                delegate: Item {
                    id: slot
                    required property var modelData
                    readonly property real buttonHeight: sized.implicitHeight
                    implicitWidth: sized.implicitWidth
                    implicitHeight: sizedRow.tallest
                    MyButton {
                        id: sized
                        objectName: "sizedButton"
                        anchors.verticalCenter: parent.verticalCenter
                        elevation: 0
                        borderRadiusAll: 8
                        backgroundColor: screen.primary
                        padding: slot.modelData[2] ? MySpacing.xy(slot.modelData[2][0], slot.modelData[2][1])
                                                   : undefined
                        onClicked: {}
                        MyText {
                            text: slot.modelData[0]
                            type: slot.modelData[1]
                            fontWeight: 600
                            color: "white"
                            softWrap: false
                        }
                    }
                }
            }
        }
    }

    ButtonCard {
        title: "Button Group"
        dividerHeight: 44
        MyToggleButtons {
            objectName: "iconToggles"
            Accessible.name: "Icon toggle buttons"
            Layout.leftMargin: 23
            Layout.bottomMargin: 20
            selected: screen.controller.selectedToggles
            onToggled: index => screen.controller.onSelect(index)
            toolTips: ["Light", "Dark", "System"]
            ThemeGlyph { kind: "light" }
            ThemeGlyph { kind: "dark" }
            ThemeGlyph { kind: "system" }
        }
        // Where the card is narrower than the row (390 wide), the row scrolls
        // sideways inside it; the focus ring's 3 kept inside the view.
        Flickable {
            id: labelTogglesView
            objectName: "labelTogglesView"
            Layout.fillWidth: true
            Layout.topMargin: -3
            Layout.leftMargin: 20
            Layout.bottomMargin: 17
            implicitHeight: labelToggles.implicitHeight + 6
            contentWidth: labelToggles.implicitWidth + 6
            contentHeight: labelToggles.implicitHeight + 6
            clip: true
            interactive: labelTogglesView.contentWidth > labelTogglesView.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            MyToggleButtons {
                id: labelToggles
                objectName: "labelToggles"
                Accessible.name: "Labelled toggle buttons"
                x: 3
                y: 3
                selected: screen.controller.selectedToggles
                onToggled: index => screen.controller.onSelect(index)
                LabelledGlyph { kind: "light" }
                LabelledGlyph { kind: "dark" }
                LabelledGlyph { kind: "system" }
            }
        }
    }
}
