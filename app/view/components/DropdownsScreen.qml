pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's dropdowns page: eleven drop-down fields offering the same
// three choices, in plain, coloured and sized forms. The controller keeps
// each field's choice while the page is open.
GalleryPage {
    id: screen
    objectName: "DropdownsScreen"

    readonly property DropdownsController controller:
        ControllerRegistry.put("DropdownsController", "") as DropdownsController
    readonly property var choices: screen.controller.choices
    readonly property var variants: [
        { "label": "Primary", "color": "primary", "field": DropdownsController.Primary },
        { "label": "Secondary", "color": "secondary", "field": DropdownsController.Secondary },
        { "label": "Success", "color": "success", "field": DropdownsController.Success },
        { "label": "Warning", "color": "warning", "field": DropdownsController.Warning },
        { "label": "Danger", "color": "danger", "field": DropdownsController.Danger }
    ]
    readonly property var sizes: [
        { "name": "largeButton1", "type": "bodyLarge", "entry": 70, "max": 0, "field": DropdownsController.Large1, "place": 1 },
        { "name": "largeButton2", "type": "bodyMedium", "entry": 60, "max": 0, "field": DropdownsController.Large2, "place": 2 },
        { "name": "smallButton1", "type": "bodySmall", "entry": 48, "max": 160, "field": DropdownsController.Small1, "place": 1 },
        { "name": "smallButton2", "type": "labelSmall", "entry": 48, "max": 0, "field": DropdownsController.Small2, "place": 2 }
    ]

    title: "Dropdowns"

    // A field's value, read again on every rebuild.
    function valueOf(field: int): int {
        return screen.controller.revision >= 0 ? screen.controller.value(field) : 0
    }

    GallerySection {
        objectName: "singleButtonDropdowns"
        sizes: "lg-6"
        heading: "Single button dropdowns"

        // Two columns of equal width, 16 apart.
        Item {
            id: singles
            Layout.fillWidth: true
            implicitHeight: Math.max(buttonColumn.height, linkColumn.height)
            Column {
                id: buttonColumn
                width: (singles.width - 16) / 2
                spacing: 20
                MyText {
                    width: parent.width
                    text: "Dropdown Button"
                    type: "titleSmall"
                    fontWeight: 600
                }
                GalleryDropdownField {
                    objectName: "singleButtonDropdowns1"
                    width: parent.width
                    label: "Select button"
                    choices: screen.choices
                    value: screen.valueOf(DropdownsController.SingleButton1)
                    onActivated: value => screen.controller.onSelectSingleButtonDropdowns1(value)
                }
            }
            Column {
                id: linkColumn
                x: buttonColumn.width + 16
                width: buttonColumn.width
                spacing: 20
                MyText {
                    width: parent.width
                    text: "Dropdown Link"
                    type: "titleSmall"
                    fontWeight: 600
                }
                GalleryDropdownField {
                    objectName: "singleButtonDropdowns2"
                    width: parent.width
                    label: "Select button link"
                    floatingLabel: true
                    dense: true
                    choices: screen.choices
                    value: screen.valueOf(DropdownsController.SingleButton2)
                    onActivated: value => screen.controller.onSelectSingleButtonDropdowns2(value)
                }
            }
        }
    }

    GallerySection {
        objectName: "variant"
        sizes: "lg-6"
        heading: "Variant"

        Flow {
            Layout.fillWidth: true
            spacing: 20
            Repeater {
                model: screen.variants
                delegate: GalleryDropdownField {
                    id: variant
                    required property var modelData
                    objectName: "single" + variant.modelData.label + "Button"
                    width: 170
                    label: variant.modelData.label
                    choices: screen.choices
                    value: screen.valueOf(variant.modelData.field)
                    fill: Theme.color(variant.modelData.color)
                    // White on every colour, the warning's yellow too.
                    ink: "white"
                    menuColor: variant.fill
                    onActivated: value => screen.controller.select(variant.modelData.field, value)
                }
            }
        }
    }

    GallerySection {
        id: sizingSection
        objectName: "sizing"
        sizes: "lg-6"
        heading: "Sizing"

        Flow {
            Layout.fillWidth: true
            spacing: 20
            Repeater {
                model: screen.sizes
                delegate: GalleryDropdownField {
                    id: sized
                    required property var modelData
                    objectName: sized.modelData.name
                    // Never wider than the card's inside.
                    width: Math.min(sized.implicitWidth, sizingSection.card.width - 48)
                    label: sized.modelData.field === DropdownsController.Small1 || sized.modelData.field === DropdownsController.Small2
                           ? "Small Button" : "Large Button"
                    // The two of a size differ by their text's size: a reader
                    // tells them apart by their places.
                    Accessible.name: sized.label + " " + sized.modelData.place
                    choices: screen.choices
                    value: screen.valueOf(sized.modelData.field)
                    textType: sized.modelData.type
                    entryHeight: sized.modelData.entry
                    menuMaxHeight: sized.modelData.max
                    onActivated: value => screen.controller.select(sized.modelData.field, value)
                }
            }
        }
    }
}
