import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The form elements page's floating labels: three fields whose label moves
// onto the border ("Example"), and two selects whose label stands on it
// ("Selects"; the second shows its chosen value under it).
GallerySection {
    id: card

    required property BasicElementController controller
    readonly property var floatingChoices: [{ "text": "One", "value": "1" }, { "text": "Two", "value": "2" },
                                            { "text": "Three", "value": "3" }]

    component Heading: MyText {
        Layout.fillWidth: true
        Layout.bottomMargin: 20
        type: "bodyMedium"
        fontWeight: 600
    }

    // A select with its label on the top border.
    component FloatingSelect: Item {
        id: select
        property string label
        property string accessibleName: select.label
        property var value
        property var choices
        property alias dropDown: dropDown
        signal activated(var value)
        Layout.fillWidth: true
        implicitHeight: dropDown.implicitHeight

        SearchableDropDown {
            id: dropDown
            objectName: select.objectName
            width: select.width
            searchable: false
            choices: select.choices
            value: select.value
            placeholderText: "Open this select menu"
            // Named by the label floating over it.
            accessibleName: select.accessibleName
            onActivated: value => select.activated(value)
        }
        Rectangle {
            x: 8
            y: -labelText.implicitHeight / 2
            width: labelText.implicitWidth + 8
            height: labelText.implicitHeight
            color: Theme.theme.cardColor
            MyText {
                id: labelText
                x: 4
                text: select.label
                fontSize: 12
                xMuted: true
                softWrap: false
            }
        }
    }

    MyFlex {
        Layout.fillWidth: true
        contentPadding: false

        MyFlexItem {
            sizes: "lg-6"
            ColumnLayout {
                spacing: 20

                Heading { text: "Example"; Layout.bottomMargin: 0 }
                FloatingField {
                    objectName: "floatingEmail"
                    Layout.fillWidth: true
                    label: "Email address"
                    placeholderText: "amani@example.com"
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                }
                FloatingField {
                    objectName: "floatingPassword"
                    Layout.fillWidth: true
                    label: "Password"
                    placeholderText: "Password"
                    password: true
                }
                FloatingField {
                    objectName: "floatingComments"
                    Layout.fillWidth: true
                    label: "Comments"
                    placeholderText: "Leave a comment here"
                    lines: 5
                }
            }
        }

        MyFlexItem {
            sizes: "lg-6"
            ColumnLayout {
                spacing: 0

                Heading { text: "Selects" }
                FloatingSelect {
                    objectName: "floatingSelect1"
                    label: "Works with selects"
                    // Both carry that label: a reader tells them apart by their number.
                    accessibleName: "Works with selects 1"
                    choices: card.floatingChoices
                    value: card.controller.floatingSelect1
                    onActivated: value => card.controller.onFloatingSelect1(value)
                }
                FloatingSelect {
                    objectName: "floatingSelect2"
                    Layout.topMargin: 20
                    label: "Works with selects"
                    accessibleName: "Works with selects 2"
                    choices: card.floatingChoices
                    value: card.controller.floatingSelect2
                    onActivated: value => card.controller.onFloatingSelect2(value)
                }
                MyText {
                    objectName: "floatingSelected"
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    visible: card.controller.floatingSelect2.length > 0
                    text: "Selected: " + card.controller.floatingSelect2
                    type: "bodyMedium"
                    fontWeight: 600
                }
            }
        }
    }
}
