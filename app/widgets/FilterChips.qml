pragma ComponentBehavior: Bound
import QtQuick
import Norvia.Core

// A wrapping row of filter chips, one per choice, of which any number can be
// chosen: a chip shows its text, outlined while it is not chosen and on the
// primary colour's tint with a check mark while it is. Each chip takes the
// keyboard focus (Tab); Space or Enter chooses it or lets it go, as a click
// does. Each chip's objectName is the row's objectName + ":" + its value, and
// its `checked` says whether it is chosen. For a short catalogue (a role's
// permissions): every chip is made at once.
//   model        the choices (a RecordListModelBase)
//   textRole     the role a chip shows (default "name")
//   valueRole    the role that identifies a choice (default "recordId")
//   selected     the chosen values (an array, in any order)
//   spacing      between the chips, across and down (default 8)
//   signal toggled(var value)   a chip was chosen or let go
Flow {
    id: chips

    property RecordListModelBase model
    property string textRole: "name"
    property string valueRole: "recordId"
    property var selected: []

    signal toggled(var value)

    spacing: 8

    Repeater {
        model: chips.model
        delegate: Rectangle {
            id: chip

            required property var model
            readonly property var value: chip.model[chips.valueRole]
            readonly property bool checked: chips.selected.indexOf(chip.value) >= 0
            readonly property color ink: chip.checked ? Theme.primaryText : Theme.theme.colorScheme.surfaceForeground

            objectName: chips.objectName + ":" + chip.value
            width: Math.min(chips.width, face.implicitWidth + 24)
            height: 32
            radius: 8
            color: chip.checked ? Theme.withAlpha(Theme.primaryColor, hover.hovered ? 56 : 36)
                 : hover.hovered ? Theme.withAlpha(Theme.theme.colorScheme.surfaceForeground, 14) : "transparent"
            border.width: chip.checked ? 0 : 1
            border.color: Theme.withAlpha(Theme.theme.colorScheme.surfaceForeground, 90)
            activeFocusOnTab: true
            Accessible.role: Accessible.CheckBox
            Accessible.name: label.text
            Accessible.checkable: true
            Accessible.checked: chip.checked
            function accessibleToggleAction(): void { chips.toggled(chip.value) }
            function accessiblePressAction(): void { chips.toggled(chip.value) }
            Keys.onSpacePressed: chips.toggled(chip.value)
            Keys.onReturnPressed: chips.toggled(chip.value)
            Keys.onEnterPressed: chips.toggled(chip.value)

            Row {
                id: face
                anchors.centerIn: parent
                spacing: 6
                MyIcon {
                    id: mark
                    anchors.verticalCenter: parent.verticalCenter
                    visible: chip.checked
                    name: "check"
                    size: 16
                    color: chip.ink
                }
                MyText {
                    id: label
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(label.implicitWidth,
                                    chips.width - 24 - (chip.checked ? mark.width + face.spacing : 0))
                    text: chip.model[chips.textRole] ?? ""
                    type: "labelLarge"
                    fontWeight: 500
                    color: chip.ink
                    maxLines: 1
                    softWrap: false
                    overflow: "ellipsis"
                }
            }
            HoverHandler {
                id: hover
                cursorShape: Qt.PointingHandCursor
            }
            TapHandler {
                onTapped: {
                    chip.forceActiveFocus(Qt.MouseFocusReason)
                    chips.toggled(chip.value)
                }
            }
            FocusRing {
                parent: chip
                shown: chip.activeFocus
                radius: chip.radius + 3
            }
        }
    }
}
