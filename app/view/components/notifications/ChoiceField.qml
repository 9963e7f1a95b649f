pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A choice of the notification customizer: its label, 12 below it a filled
// drop-down 150 wide with the outlined border, "Select Type" while nothing is
// chosen.
//   label
//   options   [{ value, label }]
//   value     the value shown
//   signal chosen(value)   a choice was made (never an empty one)
ColumnLayout {
    id: field

    property string label
    property var options: []
    property var value

    signal chosen(var value)

    spacing: 12

    MyText {
        Layout.preferredWidth: 150
        text: field.label
        type: "bodyMedium"
        fontWeight: 600
        maxLines: 1
        overflow: "ellipsis"
    }
    ComboBox {
        id: box
        objectName: "choice:" + field.label
        Layout.preferredWidth: 150
        implicitHeight: 44
        model: field.options
        textRole: "label"
        valueRole: "value"
        currentIndex: {
            for (let i = 0; i < field.options.length; ++i) {
                if (field.options[i].value === field.value)
                    return i
            }
            return -1
        }
        displayText: currentIndex >= 0 ? currentText : "Select Type"
        font.family: "Poppins"
        font.pixelSize: 14
        leftPadding: 12
        Accessible.name: field.label
        // The box's own text is the box's value, not a field of its own.
        Component.onCompleted: box.contentItem.Accessible.ignored = true
        // The open list is named by the field's label.
        Connections {
            target: box.popup
            function onAboutToShow() {
                FaceText.namePopup(box.popup.contentItem, field.label)
                // A reader meets the options as a list's.
                box.popup.contentItem.Accessible.role = Accessible.List
                box.popup.contentItem.Accessible.name = field.label
            }
        }
        onActivated: index => {
            if (index >= 0)
                field.chosen(field.options[index].value)
        }
        delegate: ItemDelegate {
            id: option
            required property var modelData
            required property int index
            objectName: "option:" + option.modelData.label
            width: box.width
            text: option.modelData.label
            font.family: "Poppins"
            font.pixelSize: 14
            highlighted: box.highlightedIndex === option.index
            // A reader hears the option under the highlight as Up and Down move it.
            Accessible.name: option.modelData.label
            Accessible.selected: option.highlighted
            onHighlightedChanged: {
                if (option.highlighted && box.popup.visible)
                    MyKit.tellHighlight(option)
            }
            // The option Enter takes: the highlight's shade alone is too faint to see.
            FocusRing {
                parent: option
                shown: option.highlighted
                gap: -2
            }
        }
        // The kit field's outline, its focused border 2 wide.
        background: FieldOutline {
            color: Theme.withAlpha(Theme.theme.colorScheme.surfaceForeground, 10)
            focused: box.activeFocus
        }
    }
}
