pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's form elements page: text fields in their variants, floating
// labels, selects, a multiple select, file, date, colour and range inputs,
// checkboxes, radios, sizes and small sample forms. Nothing is validated or
// sent; the sample forms' buttons do nothing. What the user changes is kept
// by the page's controller until the page is left.
GalleryPage {
    id: screen
    objectName: "BasicElementScreen"

    readonly property BasicElementController controller:
        ControllerRegistry.put("BasicElementController", "") as BasicElementController

    title: "Form Elements"
    section: "Forms"

    component Label: MyText {
        Layout.fillWidth: true
        type: "bodyMedium"
        fontWeight: 600
        muted: true
    }

    InputTypesCard {
        controller: screen.controller
        onColorDialogRequested: colorDialog.open()
    }

    FloatingLabelsCard {
        controller: screen.controller
    }

    CheckboxesCard {
        sizes: "lg-6"
        controller: screen.controller
    }

    RadiosCard {
        sizes: "lg-6"
        controller: screen.controller
    }

    GallerySection {
        sizes: "lg-6"
        heading: "Input Size"
        headingType: "bodyMedium"
        spacing: 8

        Label { text: "Small"; muted: false }
        SampleField { Layout.fillWidth: true; label: "Small"; placeholderText: ".input-sm"; inset: 8; textSize: 12 }
        Label { text: "Normal"; muted: false; Layout.topMargin: 8 }
        SampleField { Layout.fillWidth: true; label: "Normal"; placeholderText: "Normal"; inset: 12; textSize: 16 }
        Label { text: "Large"; muted: false; Layout.topMargin: 8 }
        SampleField { Layout.fillWidth: true; label: "Large"; placeholderText: ".input-lg"; inset: 16; textSize: 16; font.weight: Font.Medium }
        Label { text: "Grid Sizes"; muted: false; Layout.topMargin: 8 }
        SampleField { Layout.fillWidth: true; label: "Grid Sizes"; placeholderText: ".col-sm-4"; inset: 16; textSize: 22 }
    }

    GallerySection {
        sizes: "lg-6"
        heading: "Basic Element"
        headingType: "bodyMedium"

        Label { text: "Email Address"; Layout.bottomMargin: 8 }
        SampleField {
            objectName: "basicEmail"
            Layout.fillWidth: true
            label: "Email Address"
            placeholderText: "Enter email"
            inputMethodHints: Qt.ImhEmailCharactersOnly
            controller: screen.controller.basicEmailController
        }
        MyText {
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: "We'll never share your email with anyone else."
            type: "bodySmall"
            muted: true
        }
        Label { text: "Password"; Layout.topMargin: 20; Layout.bottomMargin: 8 }
        SampleField {
            Layout.fillWidth: true
            placeholderText: "Password"
            password: true
            controller: screen.controller.basicPasswordController
        }
        SampleCheck {
            objectName: "basicCheck"
            Layout.fillWidth: true
            Layout.topMargin: 16
            text: "Check me out!"
            checked: screen.controller.basicCheck
            onToggled: value => screen.controller.onCheck(value)
        }
        SampleButton {
            Layout.topMargin: 16
            label: "Submit"
            padding: MySpacing.xy(16, 10)
            onClicked: {}
        }
    }

    GallerySection {
        heading: "Inline Form"
        headingType: "bodyMedium"

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            FloatingField {
                objectName: "inlineEmail"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "Email"
                placeholderText: "amani@example.com"
                readOnly: true
            }
            FloatingField {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "Password"
                placeholderText: "Password"
                password: true
            }
        }
        SampleButton {
            Layout.topMargin: 8
            label: "Confirm identity"
            padding: MySpacing.xy(16, 10)
            onClicked: {}
        }
        Label { text: "Auto-sizing"; Layout.topMargin: 24; Layout.bottomMargin: 8 }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            FloatingField {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "Name"
                inset: 10
                glyph: "user"
            }
            FloatingField {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "Username"
                inset: 10
                glyph: "users"
            }
        }
        Flow {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 8
            // Its change is not kept: it stays unticked.
            SampleCheck {
                objectName: "rememberMe"
                width: Math.min(implicitWidth, parent.width)
                height: 48
                text: "Remember me"
                checked: false
            }
            SampleButton {
                label: "Submit"
                padding: MySpacing.xy(16, 10)
                onClicked: {}
            }
        }
    }

    GallerySection {
        heading: "Horizontal form label sizing"
        headingType: "bodyMedium"
        spacing: 8

        Label { text: "Email"; type: "labelSmall" }
        SampleField { Layout.fillWidth: true; label: "Email (small)"; placeholderText: "col-form-label-sm"; inset: 8; textSize: 12; inputMethodHints: Qt.ImhEmailCharactersOnly }
        Label { text: "Email"; type: "bodyMedium"; Layout.topMargin: 12 }
        SampleField { Layout.fillWidth: true; label: "Email (normal)"; placeholderText: "col-form-label"; inset: 12; textSize: 14; inputMethodHints: Qt.ImhEmailCharactersOnly }
        Label { text: "Email"; type: "titleMedium"; Layout.topMargin: 12 }
        SampleField { Layout.fillWidth: true; label: "Email (large)"; placeholderText: "col-form-label-lg"; inset: 16; textSize: 16; inputMethodHints: Qt.ImhEmailCharactersOnly }
    }

    GallerySection {
        heading: "Form Row"
        headingType: "bodyMedium"

        RowLayout {
            Layout.fillWidth: true
            spacing: 20
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 4
                Label { text: "Email" }
                SampleField { Layout.fillWidth: true; placeholderText: "Email"; inputMethodHints: Qt.ImhEmailCharactersOnly }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 4
                Label { text: "Password" }
                SampleField { Layout.fillWidth: true; placeholderText: "Password"; password: true }
            }
        }
        Label { text: "Address"; Layout.topMargin: 20; Layout.bottomMargin: 4 }
        SampleField { Layout.fillWidth: true; placeholderText: "Address"; textSize: 12 }
        Label { text: "Address 2"; Layout.topMargin: 20; Layout.bottomMargin: 4 }
        SampleField { Layout.fillWidth: true; placeholderText: "Address 2"; textSize: 12 }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 20
            spacing: 20
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 4
                Label { text: "City" }
                SampleField { Layout.fillWidth: true; placeholderText: "City"; textSize: 12 }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 4
                Label { text: "State" }
                SearchableDropDown {
                    objectName: "stateSelect"
                    Layout.fillWidth: true
                    searchable: false
                    // Every entry, the hint and the shown one in weight 600, on
                    // a white menu with corners of 12.
                    textWeight: 600
                    lightMenu: true
                    menuRadius: 12
                    choices: screen.controller.stateNames
                    value: screen.controller.selectedState
                    placeholderText: "States"
                    accessibleName: "State"
                    onActivated: value => screen.controller.onSelectState(value)
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 4
                Label { text: "Zip" }
                SampleField { Layout.fillWidth: true; label: "Zip"; placeholderText: "ZIP"; textSize: 12 }
            }
        }
    }

    GallerySection {
        sizes: "lg-6"
        heading: "Horizontal Form"
        headingType: "bodyMedium"
        spacing: 16

        Repeater {
            model: [
                { "label": "Email", "field": "horizontalEmail", "obscured": false,
                  "text": screen.controller.horizontalEmailController },
                { "label": "Password", "field": "horizontalPassword", "obscured": true,
                  "text": screen.controller.horizontalPasswordController },
                { "label": "Re Password", "field": "horizontalRePassword", "obscured": true,
                  "text": screen.controller.horizontalRePasswordController }
            ]

            // The label three twelfths of the row (16 of it kept clear on its right), the field nine.
            Item {
                id: horizontalRow
                required property var modelData
                Layout.fillWidth: true
                implicitHeight: Math.max(horizontalLabel.implicitHeight, horizontalField.implicitHeight)

                Label {
                    id: horizontalLabel
                    objectName: horizontalRow.modelData.field + "Label"
                    width: horizontalRow.width * 3 / 12 - 16
                    anchors.verticalCenter: horizontalRow.verticalCenter
                    text: horizontalRow.modelData.label
                }
                SampleField {
                    id: horizontalField
                    objectName: horizontalRow.modelData.field
                    x: horizontalRow.width * 3 / 12
                    width: horizontalRow.width * 9 / 12
                    anchors.verticalCenter: horizontalRow.verticalCenter
                    placeholderText: horizontalRow.modelData.label
                    password: horizontalRow.modelData.obscured
                    inset: 16
                    controller: horizontalRow.modelData.text
                }
            }
        }
        SampleCheck {
            objectName: "horizontalCheck"
            // At the row's end (a layout fills the width unless told not to).
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignRight
            text: "Check me out!"
            checked: screen.controller.horizontalCheck
            onToggled: value => screen.controller.onHorizontalFormCheck(value)
        }
        SampleButton {
            Layout.alignment: Qt.AlignRight
            label: "Sign in"
            padding: MySpacing.xy(16, 10)
            onClicked: {}
        }
    }

    // "Pick a color!": the picker recolours the "Pick Color" box at once;
    // however it closes, the last colour stays.
    RoutePopup {
        id: colorDialog
        objectName: "colorDialog"
        accessibleName: "Pick a color!"
        minWidth: 0
        maxWidth: 380
        radius: 8

        ColumnLayout {
            width: parent ? parent.width : 0
            spacing: 0

            MyText {
                Layout.fillWidth: true
                Layout.margins: 24
                Layout.bottomMargin: 16
                text: "Pick a color!"
                type: "bodyMedium"
                fontWeight: 600
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(picker.implicitHeight, (screen.Window.height || 600) - 240)
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                contentWidth: availableWidth

                MyColorPicker {
                    id: picker
                    objectName: "colorPicker"
                    width: Math.min(300, parent ? parent.width : 300)
                    areaSize: Math.min(300, parent ? parent.width : 300)
                    color: screen.controller.pickedColor
                    onMoved: value => screen.controller.changeColor(value)
                }
            }
            MyButton {
                objectName: "colorDialogDone"
                Layout.alignment: Qt.AlignRight
                Layout.margins: 24
                Layout.topMargin: 16
                form: "rounded"
                elevation: 0
                borderRadiusAll: 4
                backgroundColor: Theme.contentTheme.primary
                onClicked: {
                    screen.controller.update()
                    colorDialog.finish()
                }
                MyText { text: "Got it"; type: "bodyMedium"; fontWeight: 600; color: Theme.contentTheme.primaryForeground }
            }
        }
    }
}
