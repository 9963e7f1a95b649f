pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// "Radios" of the form elements page: four groups of radios, each showing the
// radio whose value its field holds (none for 0): stacked, inline, disabled
// and coloured. Only the radio takes taps, not its text.
GallerySection {
    id: card

    required property BasicElementController controller
    readonly property var colorRadios: [
        { "value": 1, "label": "Default Radio", "color": "#FF9E9E9E" },
        { "value": 2, "label": "Success Radio", "color": "#FF4CAF50" },
        { "value": 3, "label": "Info Radio", "color": "#FF2196F3" },
        { "value": 4, "label": "Secondary Radio", "color": "#FFFF9800" },
        { "value": 5, "label": "Warning Radio", "color": "#FFFFC107" },
        { "value": 6, "label": "Danger Radio", "color": "#FFF44336" },
        { "value": 7, "label": "Dark Radio", "color": "#FF000000" }
    ]

    heading: "Radios"
    headingType: "bodyMedium"
    headingGap: 12

    component Heading: MyText {
        Layout.fillWidth: true
        type: "bodyMedium"
        fontWeight: 600
    }

    // One radio and its text: checked while the group holds its value.
    component Choice: RowLayout {
        id: choice
        property int value
        property int group
        property string text
        property color tint: Theme.theme.primaryColor
        signal chosen(int value)
        spacing: 4

        MyRadioButton {
            id: choiceRadio
            objectName: choice.objectName.length > 0 ? choice.objectName + "Radio" : ""
            checkable: false
            checked: choice.group === choice.value
            padding: 0
            Material.accent: choice.tint
            Accessible.name: choice.text
            onClicked: choice.chosen(choice.value)
        }
        MyText {
            objectName: choice.objectName.length > 0 ? choice.objectName + "Text" : ""
            Layout.fillWidth: true
            text: choice.text
            type: "bodyMedium"
            fontWeight: 600
        }
    }

    Choice {
        objectName: "radio1"
        Layout.fillWidth: true
        value: 1
        group: card.controller.radioValue
        text: "Toggle this custom radio"
        onChosen: value => card.controller.onSelectRadio(value)
    }
    Choice {
        objectName: "radio2"
        Layout.fillWidth: true
        value: 2
        group: card.controller.radioValue
        text: "Or toggle this other custom radio"
        onChosen: value => card.controller.onSelectRadio(value)
    }

    Heading { text: "Inline"; Layout.topMargin: 20 }
    Flow {
        Layout.fillWidth: true
        spacing: 20
        // A reader meets the pair under its heading, apart from the others.
        Accessible.role: Accessible.Grouping
        Accessible.name: "Inline"
        Choice {
            objectName: "inlineRadio1"
            width: Math.min(implicitWidth, parent.width)
            value: 1
            group: card.controller.inlineRadioValue
            text: "Toggle this custom radio"
            onChosen: value => card.controller.onSelectInlineRadio(value)
        }
        Choice {
            objectName: "inlineRadio2"
            width: Math.min(implicitWidth, parent.width)
            value: 2
            group: card.controller.inlineRadioValue
            text: "Or toggle this other custom radio"
            onChosen: value => card.controller.onSelectInlineRadio(value)
        }
    }

    Heading { text: "Disabled"; Layout.topMargin: 20; Layout.bottomMargin: 20 }
    Flow {
        Layout.fillWidth: true
        spacing: 20
        Accessible.role: Accessible.Grouping
        Accessible.name: "Disabled"
        Choice {
            objectName: "disabledRadio1"
            width: Math.min(implicitWidth, parent.width)
            enabled: false
            value: 1
            group: card.controller.disabledRadioValue
            text: "Toggle this custom radio"
        }
        Choice {
            objectName: "disabledRadio2"
            width: Math.min(implicitWidth, parent.width)
            enabled: false
            value: 2
            group: card.controller.disabledRadioValue
            text: "Or toggle this other custom radio"
        }
    }

    Heading { text: "Color Radio"; Layout.topMargin: 20; Layout.bottomMargin: 20 }
    Repeater {
        model: card.colorRadios

        Choice {
            id: colorRadio
            required property var modelData
            objectName: "colorRadio:" + colorRadio.modelData.label
            Layout.fillWidth: true
            value: colorRadio.modelData.value
            group: card.controller.colorRadioValue
            text: colorRadio.modelData.label
            tint: colorRadio.modelData.color
            onChosen: value => card.controller.onSelectColorRadio(value)
        }
    }
}
