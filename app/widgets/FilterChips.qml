pragma ComponentBehavior: Bound
import QtQuick
import Norvia.Core

// A wrapping row of filter chips, one per choice, of which any number can be
// chosen: a chip shows its text, outlined while it is not chosen and on the
// primary colour's tint with a check mark while it is. Each chip takes the
// keyboard focus (Tab); Space or Enter chooses it or lets it go, as a click
// does. Each chip's objectName is the row's objectName + ":" + its value, and
// its `checked` says whether it is chosen. However many the choices (a
// business's permissions come from the gateway), only the chips in sight are
// built (RowsInSight): the row stands as high as all of them. A chip is as
// wide as its text and the room for its check mark, checked or not.
//   model        the choices (a RecordListModelBase)
//   textRole     the role a chip shows (default "name")
//   valueRole    the role that identifies a choice (default "recordId")
//   selected     the chosen values (an array, in any order)
//   spacing      between the chips, across and down (default 8)
//   signal toggled(var value)   a chip was chosen or let go
Item {
    id: chips

    property RecordListModelBase model
    property string textRole: "name"
    property string valueRole: "recordId"
    property var selected: []
    property real spacing: 8

    signal toggled(var value)

    implicitHeight: Math.max(0, inSight.contentHeight - chips.spacing)

    // The chips' words, measured in their font.
    MyText {
        id: probe
        visible: false
        type: "labelLarge"
        fontWeight: 500
    }

    RowsInSight {
        id: inSight
        width: chips.width
        height: inSight.contentHeight
        model: chips.model
        flow: true
        textRole: chips.textRole
        font: probe.label.font
        // Padding, the check mark and its gap.
        chipPadding: 24 + 16 + 6
        spacing: chips.spacing
        rowHeight: 32 + chips.spacing
    }

    Repeater {
        model: inSight.rows
        delegate: Rectangle {
            id: chip

            required property var model
            required property real cellX
            required property real cellY
            required property real cellWidth
            readonly property var value: chip.model[chips.valueRole]
            readonly property bool checked: chips.selected.indexOf(chip.value) >= 0
            readonly property color ink: chip.checked ? Theme.primaryText : Theme.theme.colorScheme.surfaceForeground

            objectName: chips.objectName + ":" + chip.value
            x: chip.cellX
            y: chip.cellY
            width: Math.min(chips.width, chip.cellWidth)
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
                                    chip.width - 24 - (chip.checked ? mark.width + face.spacing : 0))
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
