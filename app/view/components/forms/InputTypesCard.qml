pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// "Input Types" of the form elements page: text fields in their variants on
// the left; a select, a multiple select, a file input, a date, a colour and a
// range on the right. The halves stand side by side from the lg class up.
GallerySection {
    id: card

    required property BasicElementController controller

    heading: "Input Types"
    headingType: "bodyMedium"

    signal colorDialogRequested()

    component EntryLabel: MyText {
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        type: "labelMedium"
        fontWeight: 600
        muted: true
    }

    component Heading: MyText {
        Layout.fillWidth: true
        type: "bodyMedium"
        fontWeight: 600
    }

    MyFlex {
        Layout.fillWidth: true
        contentPadding: false

        MyFlexItem {
            sizes: "lg-6"
            ColumnLayout {
                spacing: 0

                EntryLabel { text: "Text" }
                SampleField { objectName: "textInput"; Layout.fillWidth: true; Accessible.name: "Text" }

                EntryLabel { text: "Email"; Layout.topMargin: 20 }
                SampleField { Layout.fillWidth: true; placeholderText: "Email"; textSize: 12; inputMethodHints: Qt.ImhEmailCharactersOnly }

                EntryLabel { text: "Password"; Layout.topMargin: 20 }
                SampleField {
                    objectName: "passwordInput"
                    Layout.fillWidth: true
                    placeholderText: "Password"
                    textSize: 12
                    password: true
                    controller: card.controller.passwordController
                }

                EntryLabel { text: "Show/Hide Password"; Layout.topMargin: 20 }
                SampleField {
                    id: showHide
                    objectName: "showHidePassword"
                    Layout.fillWidth: true
                    label: "Show/Hide Password"
                    placeholderText: "Password"
                    textSize: 12
                    inset: 16
                    rightPadding: 16 + 22 + 8
                    password: card.controller.hidePassword
                    controller: card.controller.showHidePasswordController

                    PasswordEye {
                        objectName: "showHideEye"
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        shown: !card.controller.hidePassword
                        // The eye open while the text is hidden: it shows it.
                        glyph: card.controller.hidePassword ? "eye" : "eyeOff"
                        onToggled: card.controller.onTogglePassword()
                    }
                }

                EntryLabel { text: "Placeholder"; Layout.topMargin: 20 }
                SampleField { Layout.fillWidth: true; placeholderText: "Placeholder"; textSize: 12 }

                EntryLabel { text: "TextArea"; Layout.topMargin: 20 }
                KitTextArea {
                    id: textArea
                    cursorDelegate: FieldCursor {}
                    objectName: "textArea"
                    Layout.fillWidth: true
                    // Four lines high, however much is typed.
                    Layout.preferredHeight: Math.ceil(areaMetrics.lineSpacing * 4) + textArea.topPadding + textArea.bottomPadding
                    placeholderText: "Text Area"
                    Accessible.name: "TextArea"
                    placeholderTextColor: Theme.placeholderText
                    font.pixelSize: 12
                    wrapMode: TextEdit.Wrap
                    padding: 12
                    selectByMouse: true
                    background: FieldOutline { implicitHeight: 0; focused: textArea.activeFocus }
                    FontMetrics { id: areaMetrics; font.pixelSize: 12 }
                }

                EntryLabel { text: "Read Only"; Layout.topMargin: 20 }
                SampleField { objectName: "readOnlyInput"; Layout.fillWidth: true; placeholderText: "Read Only"; textSize: 12; readOnly: true }

                EntryLabel { text: "Disable"; Layout.topMargin: 20 }
                SampleField { objectName: "disabledInput"; Layout.fillWidth: true; label: "Disable"; placeholderText: "Disable Value"; textSize: 12; enabled: false }

                EntryLabel { text: "Helping text"; Layout.topMargin: 20 }
                SampleField { Layout.fillWidth: true; placeholderText: "Helping text"; textSize: 12 }
                MyText {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    text: "A block of help text that breaks onto a new line and may extend beyond one line."
                    type: "bodySmall"
                    fontWeight: 600
                }
            }
        }

        MyFlexItem {
            sizes: "lg-6"
            ColumnLayout {
                spacing: 0

                Heading { text: "Input Select"; Layout.bottomMargin: 8 }
                SearchableDropDown {
                    objectName: "inputSelect"
                    Layout.fillWidth: true
                    searchable: false
                    choices: ["1", "2", "3", "4", "5"]
                    value: card.controller.selectedValue
                    placeholderText: "Select an option"
                    // Named by the label drawn above it, not by its placeholder.
                    accessibleName: "Input Select"
                    onActivated: value => card.controller.onSelectValue(value)
                }

                EntryLabel { text: "Multiple Select"; Layout.topMargin: 20; muted: false }
                MultiSelectList {
                    objectName: "multipleSelect"
                    accessibleName: "Multiple Select"
                    Layout.fillWidth: true
                    model: card.controller.multipleOptionsModel
                    textRole: "text"
                    valueRole: "text"
                    selected: card.controller.selectedOptions
                    // 100 high: two rows, then it scrolls.
                    visibleRows: 2
                    rowHeight: 49
                    onToggled: value => card.controller.toggleSelection(value)
                }

                EntryLabel { text: "Default file input"; Layout.topMargin: 20; muted: false }
                Flow {
                    Layout.fillWidth: true
                    spacing: 8

                    SampleButton {
                        objectName: "selectFile"
                        label: "Select File"
                        padding: MySpacing.xy(16, 10)
                        onClicked: card.controller.pickFile()
                    }
                    MyText {
                        objectName: "selectedFile"
                        width: Math.min(implicitWidth, parent.width)
                        visible: card.controller.selectedFileName.length > 0
                        text: "Selected File: " + card.controller.selectedFileName
                        type: "bodyMedium"
                        maxLines: 2
                        overflow: "ellipsis"
                    }
                }

                Heading { text: "Date"; Layout.topMargin: 20; Layout.bottomMargin: 20 }
                MyButton {
                    objectName: "pickDate"
                    form: "outlined"
                    borderColor: Theme.theme.primaryColor
                    padding: 16
                    // Named by the label drawn above it; the date picked, or
                    // "Select Date", is what it holds.
                    Accessible.name: "Date"
                    Accessible.description: card.controller.pickedDateText
                    onClicked: card.controller.pickDate()

                    RowLayout {
                        spacing: 10
                        MyIcon { name: "calendar"; size: 16; color: Theme.theme.primaryColor }
                        MyText {
                            objectName: "pickedDate"
                            text: card.controller.pickedDateText
                            type: "labelMedium"
                            fontWeight: 600
                            // The theme's primary, 0xFF275AC5, in both themes.
                            color: Theme.theme.primaryColor
                        }
                    }
                }

                Heading { text: "Color"; Layout.topMargin: 20; Layout.bottomMargin: 20 }
                MyContainer {
                    id: colorBox
                    objectName: "pickColor"
                    Layout.fillWidth: true
                    paddingAll: 12
                    color: card.controller.pickedColor
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    function accessiblePressAction(): void { card.colorDialogRequested() }
                    Accessible.name: "Pick Color"
                    Keys.onReturnPressed: card.colorDialogRequested()
                    Keys.onSpacePressed: card.colorDialogRequested()
                    onTap: card.colorDialogRequested()

                    MyText {
                        width: parent.width
                        text: "Pick Color"
                        type: "bodyMedium"
                        textAlign: "center"
                        // White, taken darker only where the picked colour is too light for it.
                        color: GalleryInk.readable(Theme.contentTheme.primaryForeground, card.controller.pickedColor, 4.5)
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    FocusRing { parent: colorBox; shown: colorBox.activeFocus; radius: 6 }
                }

                MyText {
                    Layout.fillWidth: true
                    Layout.topMargin: 20
                    Layout.bottomMargin: 20
                    text: "Range"
                    type: "titleMedium"
                    fontWeight: 600
                }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: range.implicitHeight

                    Slider {
                        id: range
                        objectName: "range"
                        from: 0
                        to: 100
                        stepSize: 1
                        snapMode: Slider.SnapAlways
                        value: card.controller.rangeValue
                        Accessible.name: "Range"
                        onMoved: card.controller.onChangeRangeValue(range.value)
                        width: parent.width
                        // The kit's ring around the thumb while the keys have it.
                        FocusRing {
                            id: rangeRing
                            parent: range.handle
                            shown: rangeRing.keyFocus(range)
                            gap: 4
                            radius: height / 2
                            halo: Theme.theme.cardColor
                        }
                    }

                    // The value over the thumb while it is dragged, pointed at or focused.
                    Rectangle {
                        objectName: "rangeLabel"
                        visible: range.pressed || range.hovered || range.activeFocus
                        x: range.leftPadding + range.visualPosition * range.availableWidth - 14
                        y: range.topPadding + range.availableHeight / 2 - 40
                        width: 28
                        height: 22
                        radius: 4
                        color: Theme.contentTheme.primary

                        MyText {
                            id: rangeText
                            anchors.centerIn: parent
                            text: Math.round(card.controller.rangeValue).toString()
                            type: "labelSmall"
                            color: Theme.contentTheme.primaryForeground
                        }
                    }
                }
            }
        }
    }
}
