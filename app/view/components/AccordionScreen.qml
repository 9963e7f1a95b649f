pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The gallery's accordion page: four accordions of three panels each. A tap
// on a header opens or closes that panel alone (any number may be open) over
// 500 ms; the page writes the open flags into its controller.
GalleryPage {
    id: screen
    objectName: "AccordionScreen"

    readonly property AccordionController controller:
        ControllerRegistry.put("AccordionController", "accordion_controller") as AccordionController
    // The filler texts and each accordion's open flags (by section), read once
    // per change for every panel.
    readonly property var texts: screen.controller.dummyTexts
    readonly property var expanded: [screen.controller.defaultExpanded, screen.controller.flushExpanded,
                                     screen.controller.simpleCardExpanded, screen.controller.alwaysOpenExpanded]
    readonly property var sections: [
        { "name": "defaultAccordions", "title": "Default Accordions", "section": AccordionController.Default },
        { "name": "flushAccordions", "title": "Flash Accordions", "section": AccordionController.Flush },
        { "name": "simpleCardAccordions", "title": "Simple Accordions", "section": AccordionController.SimpleCard },
        { "name": "alwaysOpenAccordions", "title": "Always Open Accordions", "section": AccordionController.AlwaysOpen }
    ]

    title: "Accordion"
    contentPadding: false

    Repeater {
        model: screen.sections
        // The grid lays out visible children: the delegates, not the Repeater.
        visible: false
        delegate: GallerySection {
            id: accordion
            required property var modelData
            readonly property var flags: screen.expanded[accordion.modelData.section]
            objectName: accordion.modelData.name
            sizes: "lg-6"
            heading: accordion.modelData.title
            headingGap: 12

            Repeater {
                model: 3
                delegate: ColumnLayout {
                    id: panel
                    required property int index
                    readonly property bool open: accordion.flags[panel.index] === true
                    readonly property string prefix: accordion.modelData.name + ":" + panel.index
                    Layout.fillWidth: true
                    spacing: 0

                    MyDivider {
                        Layout.fillWidth: true
                        visible: panel.index > 0
                        implicitHeight: 1
                    }
                    // The header: the whole row opens and closes the panel.
                    Item {
                        id: header
                        objectName: panel.prefix + ":header"
                        Layout.fillWidth: true
                        implicitHeight: Math.max(56, headerText.implicitHeight + 16)
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        function accessiblePressAction(): void { screen.toggle(accordion.modelData.section, panel.index) }
                        Accessible.name: headerText.text
                        ReaderState.expanded: panel.open
                        Keys.onReturnPressed: screen.toggle(accordion.modelData.section, panel.index)
                        Keys.onSpacePressed: screen.toggle(accordion.modelData.section, panel.index)

                        MyText {
                            id: headerText
                            objectName: panel.prefix + ":title"
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.right: expandIcon.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Accordions Item #" + (panel.index + 1)
                            type: "bodyMedium"
                            fontWeight: panel.open ? 600 : 500
                            color: panel.open ? Theme.theme.colorScheme.primary : Theme.theme.colorScheme.surfaceForeground
                        }
                        MyIcon {
                            id: expandIcon
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            name: "chevronDown"
                            size: 20
                            color: Theme.theme.colorScheme.surfaceForeground
                            rotation: panel.open ? 180 : 0
                            Behavior on rotation {
                                NumberAnimation { duration: 500; easing.type: Easing.InOutCubic }
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: screen.toggle(accordion.modelData.section, panel.index)
                        }
                        FocusRing { parent: header; shown: header.activeFocus; gap: -2 }
                    }
                    // The body, opened and closed over 500 ms.
                    Item {
                        id: body
                        objectName: panel.prefix + ":body"
                        Layout.fillWidth: true
                        // 0 closed, 1 open: only a tap moves it, so a text
                        // that wraps anew resizes the body at once.
                        property real openness: panel.open ? 1 : 0
                        implicitHeight: body.openness * (bodyText.implicitHeight + 40)
                        clip: true
                        visible: body.openness > 0
                        Behavior on openness {
                            NumberAnimation { duration: 500; easing.type: Easing.InOutCubic }
                        }
                        MyText {
                            id: bodyText
                            x: 20
                            y: 20
                            width: body.width - 40
                            text: screen.texts[1]
                            type: "bodyMedium"
                            xMuted: true
                        }
                    }
                }
            }
        }
    }

    // Opens or closes one panel; no other panel changes.
    function toggle(section: int, panel: int): void {
        screen.controller.setExpanded(section, panel, !screen.controller.isExpanded(section, panel))
    }
}
