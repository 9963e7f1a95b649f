pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's list group page: twelve ways of drawing a list. The two
// checkboxes, the radio pair and the custom-content boxes keep their state
// in the controller; every other row is inert or does nothing when pressed.
// Rows in a palette colour draw their texts and glyphs in that very colour.
GalleryPage {
    id: screen
    objectName: "ListGroupScreen"

    readonly property ListGroupController controller:
        ControllerRegistry.put("ListGroupController", "") as ListGroupController
    readonly property color primary: "#275AC5"
    readonly property color lightColour: "#EBEBF1"
    readonly property color secondary: "#6C757D"
    readonly property color darkColour: "#49526B"
    readonly property color card: Theme.theme.cardColor
    readonly property var coloured: [["Dapibus ac facilisis in", "#EBEBF1"],
        ["A simple primary list group item", "#275AC5"], ["A simple secondary list group item", "#6C757D"],
        ["A simple success list group item", "#17A497"], ["A simple danger list group item", "#D4526E"],
        ["A simple warning list group item", "#FEC20D"], ["A simple info list group item", "#33B2DF"],
        ["A simple light list group item", "#EBEBF1"], ["A simple dark list group item", "#49526B"]]

    title: "List Group"

    component Section: GallerySection {
        sizes: "lg-4 md-6"
        headingType: "bodyMedium"
    }
    component TitleText: MyText {
        type: "bodyMedium"
        muted: true
        fontWeight: 600
        maxLines: 1
        overflow: "ellipsis"
    }
    // A checkbox or radio row's title, clear of the indicator at its end.
    component ChoiceTitle: Item {
        id: choice
        property string text
        implicitHeight: choiceText.implicitHeight
        TitleText {
            id: choiceText
            anchors.verticalCenter: parent.verticalCenter
            width: choice.width - 40
            text: choice.text
        }
    }
    // An icon and a title.
    component IconRow: RowLayout {
        id: iconRow
        property var item
        property color ink: Theme.theme.colorScheme.surfaceForeground
        property bool inked: false
        spacing: 16
        MyIcon {
            set: "line"
            code: iconRow.item.icon
            size: 16
            color: iconRow.ink
        }
        TitleText {
            Layout.fillWidth: true
            text: iconRow.item.title
            color: iconRow.inked ? iconRow.ink : Theme.theme.colorScheme.surfaceForeground
            muted: !iconRow.inked
        }
    }
    // Rows of `listItems` in a bordered frame, divided by lines; `kind` is
    // "plain", "active", "disabled" (plain rows), "link" or "badge" (button rows).
    component Framed: MyContainer {
        id: frame
        property string kind: "plain"
        objectName: "framedList"
        readonly property bool buttons: frame.kind === "link" || frame.kind === "badge"
        Layout.fillWidth: true
        // The rows stand inside the border, which leaves it showing round their fill.
        paddingAll: 0
        bordered: true
        ColumnLayout {
            width: parent.width
            spacing: 0
            Repeater {
                model: screen.controller.listItems
                delegate: ColumnLayout {
                    id: framedRow
                    required property var modelData
                    required property int index
                    readonly property bool marked: framedRow.index === 0
                        && (frame.kind === "active" || frame.kind === "disabled")
                    readonly property color fill: !framedRow.marked ? Theme.theme.cardColor
                        : frame.kind === "active" ? screen.primary : screen.lightColour
                    Layout.fillWidth: true
                    spacing: 0
                    MyDivider { visible: framedRow.index > 0; Layout.fillWidth: true; Layout.preferredHeight: 0 }
                    MyContainer {
                        id: plain
                        visible: !frame.buttons
                        Layout.fillWidth: true
                        borderRadiusAll: 0
                        color: framedRow.fill
                        IconRow {
                            width: plain.width - 32
                            item: framedRow.modelData
                            inked: framedRow.marked
                            ink: framedRow.marked && frame.kind === "active" ? "white"
                                : framedRow.marked ? screen.secondary
                                : Theme.theme.colorScheme.surfaceForeground
                        }
                    }
                    MyButton {
                        id: buttonRow
                        objectName: frame.kind + "Row"
                        visible: frame.buttons
                        Layout.fillWidth: true
                        padding: 16
                        backgroundColor: Qt.alpha(Theme.theme.colorScheme.surface, 5 / 255)
                        splashColor: Qt.alpha(Theme.theme.colorScheme.surfaceForeground, 10 / 255)
                        onClicked: {}
                        Item {
                            implicitWidth: buttonRow.width - 32
                            implicitHeight: Math.max(linkRow.implicitHeight, badgeRow.implicitHeight)
                            IconRow {
                                id: linkRow
                                visible: frame.kind === "link"
                                width: parent.width
                                item: framedRow.modelData
                                ink: screen.darkColour
                            }
                            RowLayout {
                                id: badgeRow
                                visible: frame.kind === "badge"
                                width: parent.width
                                spacing: 20
                                TitleText { Layout.fillWidth: true; text: framedRow.modelData.title }
                                MyContainer {
                                    paddingAll: 4
                                    color: screen.primary
                                    MyText {
                                        objectName: frame.kind === "badge" ? "countBadge" : ""
                                        text: String(framedRow.modelData.badge)
                                        type: "bodySmall"
                                        color: "white"
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    component ColouredRow: MyContainer {
        id: colouredRow
        property var entry
        property bool outlined: false
        objectName: colouredRow.outlined ? "linkedRow" : "colouredRow"
        Layout.fillWidth: true
        borderRadiusAll: 0
        // An outlined row is 11 inside its 1-wide border: both kinds keep the
        // same outer size.
        paddingAll: colouredRow.outlined ? 11 : 12
        bordered: colouredRow.outlined
        borderColor: colouredRow.entry[1]
        color: Qt.tint(screen.card, Qt.alpha(colouredRow.entry[1], 36 / 255))
        MyText {
            width: parent.width
            text: colouredRow.entry[0]
            type: "bodySmall"
            color: colouredRow.entry[1]
        }
    }

    Section {
        heading: "Basic Example"
        Framed { kind: "plain" }
    }
    Section {
        heading: "Active Items"
        Framed { kind: "active" }
    }
    Section {
        heading: "Disable Items"
        Framed { kind: "disabled" }
    }
    Section {
        heading: "Link and Button"
        Framed { kind: "link" }
    }
    Section {
        heading: "Flush"
        Repeater {
            model: screen.controller.listItems
            delegate: ColumnLayout {
                id: flushRow
                required property var modelData
                required property int index
                Layout.fillWidth: true
                spacing: 0
                MyDivider { visible: flushRow.index > 0; Layout.fillWidth: true; Layout.preferredHeight: 29 }
                TitleText { Layout.fillWidth: true; text: flushRow.modelData.title }
            }
        }
    }
    Section {
        heading: "Horizontal"
        ListView {
            objectName: "horizontalList"
            Layout.fillWidth: true
            Layout.preferredHeight: 55
            implicitHeight: 55
            orientation: ListView.Horizontal
            spacing: 20
            clip: true
            model: screen.controller.listItems
            delegate: MyContainer {
                id: chip
                required property var modelData
                objectName: "horizontalItem"
                width: implicitWidth
                height: 55
                bordered: true
                TitleText { text: chip.modelData.title; maxLines: 1; softWrap: false }
            }
        }
    }
    Section {
        heading: "Contextual classes"
        MyText {
            Layout.fillWidth: true
            Layout.bottomMargin: 20
            text: "Use contextual classes to style list items with a stateful background and color."
            type: "bodySmall"
            fontWeight: 600
        }
        Repeater {
            model: screen.coloured
            delegate: ColouredRow { required property var modelData; entry: modelData }
        }
    }
    Section {
        heading: "Contextual classes with Link"
        MyText {
            Layout.fillWidth: true
            Layout.bottomMargin: 20
            text: "Use contextual classes to style list items with a stateful background and color."
            type: "bodySmall"
            fontWeight: 600
        }
        Repeater {
            model: screen.coloured
            delegate: ColouredRow { required property var modelData; entry: modelData; outlined: true }
        }
    }
    Section {
        heading: "Custom content"
        MyText {
            Layout.fillWidth: true
            Layout.bottomMargin: 20
            text: "Add nearly any HTML within, even for linked list groups like the one below, with the help of flexbox utilities."
            type: "bodySmall"
            fontWeight: 600
        }
        Repeater {
            model: screen.controller.contentItems
            delegate: MyContainer {
                id: content
                required property var modelData
                required property int index
                readonly property bool selected: content.index === screen.controller.selectedContent
                readonly property color textInk: content.selected ? "white" : Theme.theme.colorScheme.surfaceForeground
                objectName: "contentBox"
                // The sample repeats one entry: a reader tells them apart by their number.
                accessibleName: content.modelData.heading + " " + (content.index + 1)
                Layout.fillWidth: true
                height: 112
                color: content.selected ? screen.primary : Theme.theme.cardColor
                bordered: !content.selected
                onTap: screen.controller.onSelectContent(content.index)
                ColumnLayout {
                    width: parent.width
                    height: parent.height
                    spacing: 0
                    RowLayout {
                        Layout.fillWidth: true
                        MyText {
                            Layout.fillWidth: true
                            text: content.modelData.heading
                            type: "bodyMedium"; fontWeight: 600; maxLines: 1; overflow: "ellipsis"
                            color: content.textInk
                        }
                        MyText {
                            text: content.modelData.timestamp
                            type: "bodySmall"; muted: !content.selected; fontWeight: 600; maxLines: 1; overflow: "ellipsis"
                            color: content.textInk
                        }
                    }
                    Item { Layout.fillHeight: true }
                    MyText {
                        Layout.fillWidth: true
                        text: content.modelData.description
                        type: "bodySmall"; muted: !content.selected; fontWeight: 600; maxLines: 1; overflow: "ellipsis"
                        color: content.textInk
                    }
                    Item { Layout.fillHeight: true }
                    MyText {
                        Layout.fillWidth: true
                        text: content.modelData.footer
                        type: "bodyMedium"; muted: !content.selected; fontWeight: 600; maxLines: 1; overflow: "ellipsis"
                        color: content.textInk
                    }
                }
            }
        }
    }
    Section {
        heading: "With badges"
        Framed { kind: "badge" }
    }
    Section {
        heading: "Checkboxes and radios"
        spacing: 20
        MyContainer {
            objectName: "choiceBox"
            Layout.fillWidth: true
            paddingAll: 12
            bordered: true
            ColumnLayout {
                width: parent.width
                spacing: 0
                CheckDelegate {
                    id: firstBox
                    function accessiblePressAction(): void { MyKit.click(firstBox) }
                    function accessibleToggleAction(): void { MyKit.click(firstBox) }
                    // Reached by Tab (a delegate takes no focus of its own).
                    focusPolicy: Qt.StrongFocus
                    FocusRing { id: firstBoxRing; shown: firstBoxRing.keyFocus(firstBox); gap: -2 }
                    objectName: "firstCheckbox"
                    Layout.fillWidth: true
                    leftPadding: 4; rightPadding: 4
                    checked: screen.controller.firstChecked
                    onToggled: screen.controller.onFirstCheckBox(firstBox.checked)
                    text: "First checkbox"
                    contentItem: ChoiceTitle { text: "First checkbox" }
                }
                MyDivider { Layout.fillWidth: true; Layout.preferredHeight: 0 }
                CheckDelegate {
                    id: secondBox
                    function accessiblePressAction(): void { MyKit.click(secondBox) }
                    function accessibleToggleAction(): void { MyKit.click(secondBox) }
                    // Reached by Tab (a delegate takes no focus of its own).
                    focusPolicy: Qt.StrongFocus
                    FocusRing { id: secondBoxRing; shown: secondBoxRing.keyFocus(secondBox); gap: -2 }
                    objectName: "secondCheckbox"
                    Layout.fillWidth: true
                    leftPadding: 4; rightPadding: 4
                    checked: screen.controller.secondChecked
                    onToggled: screen.controller.onSecondCheckBox(secondBox.checked)
                    text: "Second checkbox"
                    contentItem: ChoiceTitle { text: "Second checkbox" }
                }
            }
        }
        MyContainer {
            objectName: "choiceBox"
            Layout.fillWidth: true
            paddingAll: 12
            bordered: true
            ColumnLayout {
                width: parent.width
                spacing: 0
                RadioDelegate {
                    id: firstRadio
                    function accessiblePressAction(): void { MyKit.click(firstRadio) }
                    function accessibleToggleAction(): void { MyKit.click(firstRadio) }
                    // Reached by Tab (a delegate takes no focus of its own).
                    focusPolicy: Qt.StrongFocus
                    FocusRing { id: firstRadioRing; shown: firstRadioRing.keyFocus(firstRadio); gap: -2 }
                    objectName: "firstRadio"
                    Layout.fillWidth: true
                    leftPadding: 4; rightPadding: 4
                    checked: screen.controller.selectedRadio === "first"
                    onClicked: screen.controller.onRadioChange("first")
                    text: "First radio"
                    contentItem: ChoiceTitle { text: "First radio" }
                }
                MyDivider { Layout.fillWidth: true; Layout.preferredHeight: 0 }
                RadioDelegate {
                    id: secondRadio
                    function accessiblePressAction(): void { MyKit.click(secondRadio) }
                    function accessibleToggleAction(): void { MyKit.click(secondRadio) }
                    // Reached by Tab (a delegate takes no focus of its own).
                    focusPolicy: Qt.StrongFocus
                    FocusRing { id: secondRadioRing; shown: secondRadioRing.keyFocus(secondRadio); gap: -2 }
                    objectName: "secondRadio"
                    Layout.fillWidth: true
                    leftPadding: 4; rightPadding: 4
                    checked: screen.controller.selectedRadio === "second"
                    onClicked: screen.controller.onRadioChange("second")
                    text: "Second radio"
                    contentItem: ChoiceTitle { text: "Second radio" }
                }
            }
        }
    }
    Section {
        heading: "Numbered"
        spacing: 20
        Repeater {
            model: [["1.", "norvia Admin", "865"], ["2.", "norvia React Admin", "140"], ["3.", "Angular Version", "85"]]
            delegate: MyContainer {
                id: numbered
                required property var modelData
                objectName: "numberedRow"
                Layout.fillWidth: true
                bordered: true
                RowLayout {
                    width: parent.width
                    spacing: 20
                    MyText { Layout.alignment: Qt.AlignTop; text: numbered.modelData[0]; type: "bodySmall"; fontWeight: 600 }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        MyText {
                            Layout.fillWidth: true
                            text: numbered.modelData[1]
                            type: "bodyMedium"; fontWeight: 600; maxLines: 1; overflow: "ellipsis"
                        }
                        MyText {
                            Layout.fillWidth: true
                            text: numbered.modelData[1]
                            type: "bodySmall"; muted: true; fontWeight: 600; maxLines: 1; overflow: "ellipsis"
                        }
                    }
                    MyContainer {
                        Layout.alignment: Qt.AlignTop
                        padding: MySpacing.xy(6, 4)
                        borderRadiusAll: 100
                        color: screen.primary
                        MyText { text: numbered.modelData[2]; type: "bodySmall"; color: "white" }
                    }
                }
            }
        }
    }
}
