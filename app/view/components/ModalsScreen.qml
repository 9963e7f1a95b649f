pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's modals page: seven cards of trigger buttons opening 29
// sample dialogs (sizes, forms, alerts, positions, a static one, coloured
// headers and fills). Each dialog is built when it opens and is a route while
// it is open.
GalleryPage {
    id: screen
    objectName: "ModalsScreen"

    readonly property ModalsController controller: ControllerRegistry.put("ModalsController", "") as ModalsController
    // The dialog this page opened, while it is open.
    property GalleryModal openModal: null

    title: "Modals"

    // The navigator's back step: it closes the top route, the open dialog.
    function closeTopRouteCallback(): void {
        NavigationService.back()
    }
    // Closes the dialog this page opened.
    function popOwnContextCallback(): void {
        if (screen.openModal)
            screen.openModal.finish()
    }

    function filler(index: int): string {
        return screen.controller.dummyTexts[index]
    }

    function build(builder: string): GalleryModal {
        const texts = screen.controller.dummyTexts
        const base = { objectName: builder, texts: texts }
        const sized = (heading, props) => sizeModal.createObject(screen, Object.assign({ heading: heading }, base, props))
        // The far inset follows the window's size when the dialog is built.
        const placed = (edge, heading, entry) => positionedModal.createObject(screen, Object.assign({
            edge: edge, heading: heading, filler: screen.filler(entry),
            farInset: screen.controller.positionedInset(edge === "top" || edge === "bottom" ? screen.Window.height
                                                                                           : screen.Window.width) }, base))
        const alert = (props) => alertModal.createObject(screen, Object.assign({ filler: screen.filler(1) }, base, props))
        const colored = (tint, heading, filled) => colorModal.createObject(screen, Object.assign({
            tintName: tint, heading: heading, filled: filled, filler: screen.filler(0) }, base))
        switch (builder) {
        case "standardModal": return sized("Modal Heading", { headingGap: 40, minWidth: 250, maxWidth: 450 })
        case "largeModal": return sized("Large Modal", { body: "dots", minWidth: 250, maxWidth: 600 })
        case "smallModal": return sized("Small Modal", { body: "dots", minWidth: 250, maxWidth: 400 })
        case "fullWidthModal": return sized("Model Heading", { headingGap: 40, minWidth: 250, maxWidth: 1000000 })
        case "scrollableModal": return sized("Modal Title", { body: "scroll", minWidth: 250, maxWidth: 450 })
        case "centerModal": return sized("Center Modal", { headingGap: 40, minWidth: 250, maxWidth: 450 })
        case "signUpModal": return signUpModal.createObject(screen, base)
        case "loginModal": return loginModal.createObject(screen, base)
        case "successModal": return alert({ fillName: "success", tintName: "success", glyph: "checkLine", heading: "Well Done!" })
        case "infoModal": return alert({ tintName: "info", glyph: "informationLine", heading: "Heads Up!" })
        case "warningModal": return alert({ tintName: "warning", glyph: "alertLine", heading: "Incorrect Information" })
        case "dangerModal": return alert({ fillName: "danger", tintName: "danger", glyph: "closeCircleLine", heading: "Oh Snap!" })
        case "pinkModal": return alert({ fillName: "pink", tintName: "pink", glyph: "closeCircleLine", heading: "Oh Snap!" })
        case "purpleModal": return alert({ fillName: "purple", tintName: "purple", glyph: "closeCircleLine", heading: "Oh Snap!" })
        case "topModal": return placed("top", "Top Modal", 4)
        case "bottomModal": return placed("bottom", "Bottom Modal", 3)
        case "rightModal": return placed("right", "Right Modal", 2)
        case "leftModal": return placed("left", "Left Modal", 5)
        case "staticModal": return staticModal.createObject(screen, Object.assign({ filler: screen.filler(0) }, base))
        case "primaryHeading": return colored("primary", "Primary Background", false)
        case "successHeader": return colored("success", "Success Background", false)
        case "infoHeader": return colored("info", "Info Background", false)
        case "warningHeader": return colored("warning", "Warning Background", false)
        case "dangerHeader": return colored("danger", "Danger Background", false)
        case "primaryFill": return colored("primary", "Primary Background", true)
        case "successFill": return colored("success", "Success Background", true)
        case "infoFill": return colored("info", "Info Background", true)
        case "warningFill": return colored("warning", "Warning Background", true)
        case "dangerFill": return colored("danger", "Danger Background", true)
        }
        return null
    }

    function show(builder: string): void {
        const modal = screen.build(builder)
        if (!modal)
            return
        modal.closeTopRoute.connect(screen.closeTopRouteCallback)
        modal.popOwnContext.connect(screen.popOwnContextCallback)
        modal.closed.connect(() => {
            if (screen !== null && screen.openModal === modal)
                screen.openModal = null
        })
        screen.openModal = modal
        modal.open()
    }

    // One card of trigger buttons, 20 apart in a wrapping row.
    component TriggerCard: GallerySection {
        id: card
        // [{ label, tint, builder }]; tint "soft" for the soft secondary look
        property var triggers: []

        signal triggered(builder: string)

        sizes: "lg-6"
        headingType: "bodyMedium"

        Flow {
            Layout.fillWidth: true
            spacing: 20
            Repeater {
                model: card.triggers
                delegate: MyButton {
                    id: trigger
                    required property var modelData
                    readonly property bool soft: trigger.modelData.tint === "soft"
                    objectName: "trigger:" + trigger.modelData.builder
                    form: "rounded"
                    backgroundColor: trigger.soft ? Theme.withAlpha(Theme.color("secondary"), 36)
                                                  : Theme.color(trigger.modelData.tint)
                    onClicked: card.triggered(trigger.modelData.builder)
                    MyText {
                        text: trigger.modelData.label
                        fontWeight: 600
                        softWrap: false
                        // White on its colour; the soft look's text in the secondary colour.
                        color: trigger.soft ? Theme.color("secondary") : "white"
                    }
                }
            }
        }
    }

    TriggerCard {
        onTriggered: builder => screen.show(builder)
        heading: "Vantor Modals"
        triggers: [
            { "label": "Standard Modal", "tint": "primary", "builder": "standardModal" },
            { "label": "Large Modal", "tint": "info", "builder": "largeModal" },
            { "label": "Small Modal", "tint": "success", "builder": "smallModal" },
            { "label": "Full Width Modal", "tint": "primary", "builder": "fullWidthModal" },
            { "label": "Scrollable Modal", "tint": "secondary", "builder": "scrollableModal" }
        ]
    }
    TriggerCard {
        onTriggered: builder => screen.show(builder)
        heading: "Modal with Pages"
        triggers: [
            { "label": "Sign Up Modal", "tint": "primary", "builder": "signUpModal" },
            { "label": "Login Modal", "tint": "info", "builder": "loginModal" }
        ]
    }
    TriggerCard {
        onTriggered: builder => screen.show(builder)
        heading: "Modal Base Alert"
        triggers: [
            { "label": "Success Alert", "tint": "success", "builder": "successModal" },
            { "label": "Info Alert", "tint": "info", "builder": "infoModal" },
            { "label": "Warning Alert", "tint": "warning", "builder": "warningModal" },
            { "label": "Danger Alert", "tint": "danger", "builder": "dangerModal" },
            { "label": "Pink Alert", "tint": "pink", "builder": "pinkModal" },
            { "label": "Purple Alert", "tint": "purple", "builder": "purpleModal" }
        ]
    }
    TriggerCard {
        onTriggered: builder => screen.show(builder)
        heading: "Modal Position"
        triggers: [
            { "label": "Top Modal", "tint": "secondary", "builder": "topModal" },
            { "label": "Bottom Modal", "tint": "secondary", "builder": "bottomModal" },
            { "label": "Center Modal", "tint": "secondary", "builder": "centerModal" },
            { "label": "Right Modal", "tint": "secondary", "builder": "rightModal" },
            { "label": "Left Modal", "tint": "secondary", "builder": "leftModal" }
        ]
    }
    TriggerCard {
        onTriggered: builder => screen.show(builder)
        heading: "Static Modal"
        triggers: [{ "label": "Static", "tint": "soft", "builder": "staticModal" }]
    }
    TriggerCard {
        onTriggered: builder => screen.show(builder)
        heading: "Color Header Modal"
        paddingAll: 20
        triggers: [
            { "label": "Primary Modal", "tint": "primary", "builder": "primaryHeading" },
            { "label": "Success Modal", "tint": "success", "builder": "successHeader" },
            { "label": "Info Modal", "tint": "info", "builder": "infoHeader" },
            { "label": "Warning Modal", "tint": "warning", "builder": "warningHeader" },
            { "label": "Danger Modal", "tint": "danger", "builder": "dangerHeader" }
        ]
    }
    TriggerCard {
        onTriggered: builder => screen.show(builder)
        heading: "Filled Modal"
        triggers: [
            { "label": "Primary Modal", "tint": "primary", "builder": "primaryFill" },
            { "label": "Success Modal", "tint": "success", "builder": "successFill" },
            { "label": "Info Modal", "tint": "info", "builder": "infoFill" },
            { "label": "Warning Modal", "tint": "warning", "builder": "warningFill" },
            { "label": "Danger Modal", "tint": "danger", "builder": "dangerFill" }
        ]
    }

    Component { id: sizeModal; SizeModal {} }
    Component { id: positionedModal; PositionedModal {} }
    Component { id: staticModal; StaticModal {} }
    Component { id: alertModal; AlertModal {} }
    Component { id: colorModal; ColorModal {} }
    Component { id: signUpModal; SignUpModal {} }
    Component { id: loginModal; LoginModal {} }
}
