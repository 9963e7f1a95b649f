pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// "Checkboxes" of the form elements page: two stacked boxes, two inline ones
// (a tap on their text toggles too), two disabled ones and seven coloured.
GallerySection {
    id: card

    required property BasicElementController controller
    readonly property string sampleText: "Check this custom checkbox"
    // Six boxes carry that text: a reader tells them apart by their number.

    heading: "Checkboxes"
    headingType: "bodyMedium"

    component Heading: MyText {
        Layout.fillWidth: true
        type: "bodyMedium"
        fontWeight: 600
    }

    SampleCheck {
        objectName: "checkbox1"
        accessibleName: card.sampleText + " 1"
        Layout.fillWidth: true
        text: card.sampleText
        muted: true
        checked: card.controller.checkbox1
        onToggled: value => card.controller.onCheckbox1(value)
    }
    SampleCheck {
        objectName: "checkbox2"
        accessibleName: card.sampleText + " 2"
        Layout.fillWidth: true
        text: card.sampleText
        muted: true
        checked: card.controller.checkbox2
        onToggled: value => card.controller.onCheckbox2(value)
    }

    Heading { text: "Inline"; Layout.topMargin: 20; Layout.bottomMargin: 8 }
    RowLayout {
        Layout.fillWidth: true
        spacing: 20
        SampleCheck {
            objectName: "checkbox3"
            accessibleName: card.sampleText + " 3"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: card.sampleText
            muted: true
            textToggles: true
            checked: card.controller.checkbox3
            onToggled: value => card.controller.onCheckbox3(value)
        }
        SampleCheck {
            objectName: "checkbox4"
            accessibleName: card.sampleText + " 4"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: card.sampleText
            muted: true
            textToggles: true
            checked: card.controller.checkbox4
            onToggled: value => card.controller.onCheckbox4(value)
        }
    }

    Heading { text: "Disabled"; Layout.topMargin: 12; Layout.bottomMargin: 12 }
    Flow {
        Layout.fillWidth: true
        spacing: 20
        SampleCheck { width: Math.min(implicitWidth, parent.width); enabled: false; checked: true; text: card.sampleText; accessibleName: card.sampleText + " 5"; xMuted: true }
        SampleCheck { width: Math.min(implicitWidth, parent.width); enabled: false; checked: false; text: card.sampleText; accessibleName: card.sampleText + " 6"; xMuted: true }
    }

    Heading { text: "Colors"; Layout.topMargin: 20; Layout.bottomMargin: 12 }
    Repeater {
        model: card.controller.colorCheckboxes

        SampleCheck {
            id: colorBox
            required property var modelData
            required property int index
            objectName: "colorCheckbox:" + colorBox.modelData.label
            Layout.fillWidth: true
            text: colorBox.modelData.label
            muted: true
            tint: colorBox.modelData.color
            checked: colorBox.modelData.isChecked
            onToggled: value => card.controller.onColorCheckbox(colorBox.index, value)
        }
    }
}
