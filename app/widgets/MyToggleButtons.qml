pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Norvia.Core

// MyToggleButtons: a row of joined toggle buttons sharing one frame. The
// children are the buttons' contents, in order; the owner keeps the
// selection and answers `toggled`.
//   selected          one flag per child: which buttons show as selected
//   radius            the frame's outer corners (default 4)
//   selectedColor     fill of a selected button (default primary at alpha 32)
//   selectedBorderColor  its border (default primary at alpha 48)
//   splashColor       the pressed overlay (default primary at alpha 48)
//   borderColor       the frame and the lines between buttons
//   toolTips          one text per child: a glyph-only button's words, shown
//                     while it is hovered or focused and its name for a
//                     screen reader (a button with a text is named by it)
//   signal toggled(int index)   a button was pressed (Space or Enter too)
Item {
    id: group

    property list<bool> selected
    property list<string> toolTips
    property real radius: 4
    property color selectedColor: Qt.alpha(Theme.contentTheme.primary, 32 / 255)
    property color selectedBorderColor: Qt.alpha(Theme.contentTheme.primary, 48 / 255)
    property color splashColor: Qt.alpha(Theme.contentTheme.primary, 48 / 255)
    property color borderColor: Qt.alpha(Theme.theme.colorScheme.surfaceForeground, 0.12)
    default property list<Item> buttons

    signal toggled(int index)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    // The buttons stand together for a reader, apart from another group's.
    Accessible.role: Accessible.Grouping

    Row {
        id: row
        Repeater {
            model: group.buttons.length
            delegate: AbstractButton {
                id: button
                function accessiblePressAction(): void { MyKit.click(button) }
                required property int index
                readonly property bool first: button.index === 0
                readonly property bool last: button.index === group.buttons.length - 1
                readonly property bool isSelected: group.selected[button.index] ?? false
                objectName: "toggleButton" + button.index
                implicitWidth: Math.max(48, group.buttons[button.index].implicitWidth + 2)
                implicitHeight: Math.max(48, group.buttons[button.index].implicitHeight + 2)
                focusPolicy: Qt.StrongFocus
                // On or off for a reader (a check box: Qt 6.4's bridge has no
                // toggle button); the owner keeps the selection, which the
                // button shows again after each click.
                checkable: true
                checked: button.isSelected
                readonly property string toolTip: group.toolTips[button.index] ?? ""
                Accessible.name: FaceText.of(group.buttons[button.index]) || button.toolTip
                ToolTip.text: button.toolTip
                ToolTip.visible: button.toolTip.length > 0 && (button.hovered || button.visualFocus)
                ToolTip.delay: 400
                onClicked: {
                    group.toggled(button.index)
                    button.checked = Qt.binding(() => button.isSelected)
                }
                Keys.onReturnPressed: group.toggled(button.index)

                contentItem: Item {
                    data: [group.buttons[button.index]]
                }
                Component.onCompleted: group.buttons[button.index].anchors.centerIn = button.contentItem
                background: Item {
                    // The fill and the pressed overlay: rounded only on the group's outer ends.
                    Item {
                        anchors.fill: parent
                        clip: true
                        // One rounded box reaching past the inner sides, so only the outer corners round.
                        Rectangle {
                            x: button.first ? 0 : -group.radius
                            width: parent.width + (button.first ? 0 : group.radius) + (button.last ? 0 : group.radius)
                            height: parent.height
                            radius: group.radius
                            color: button.isSelected ? group.selectedColor : "transparent"
                        }
                    }
                    Item {
                        anchors.fill: parent
                        clip: true
                        Rectangle {
                            x: button.first ? 0 : -group.radius
                            width: parent.width + (button.first ? 0 : group.radius) + (button.last ? 0 : group.radius)
                            height: parent.height
                            radius: group.radius
                            color: button.down ? group.splashColor : "transparent"
                        }
                    }
                    // A selected button's own border.
                    Rectangle {
                        visible: button.isSelected
                        anchors.fill: parent
                        radius: button.first || button.last ? group.radius : 0
                        color: "transparent"
                        border.width: 1
                        border.color: group.selectedBorderColor
                    }
                    // The line to the next button.
                    Rectangle {
                        visible: !button.last
                        x: parent.width - 1
                        width: 1
                        height: parent.height
                        color: group.borderColor
                    }
                }
                FocusRing {}
            }
        }
    }
    // The outer frame.
    Rectangle {
        anchors.fill: row
        radius: group.radius
        color: "transparent"
        border.width: 1
        border.color: group.borderColor
    }
}
