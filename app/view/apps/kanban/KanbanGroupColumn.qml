pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// One group of the kanban board: its header (dragging it moves the group), its
// cards and a footer space; as tall as its content.
Rectangle {
    id: column

    required property int index
    required property string groupId
    required property string name
    required property KanbanGroupItems items
    property KanbanDragState dragState

    // The place among the cards before which a card let go at this height lands.
    function insertionAt(y: real): int {
        for (let i = 0; i < cards.count; ++i) {
            const slot = cards.itemAt(i)
            if (slot && y < slot.y + cardColumn.y + slot.height / 2)
                return i
        }
        return cards.count
    }

    // Gives the card of this title the keyboard focus; false when it is not here.
    function focusCard(title: string): bool {
        for (let i = 0; i < cards.count; ++i) {
            const slot = cards.itemAt(i) as KanbanCardSlot
            if (slot && slot.title === title) {
                slot.forceActiveFocus()
                return true
            }
        }
        return false
    }

    objectName: "kanbanGroup:" + column.name
    width: column.dragState ? column.dragState.groupWidth : 400
    height: cardColumn.implicitHeight
    radius: 6
    color: Theme.withAlpha(Theme.primaryColor, 20)
    border.width: column.dragState && column.dragState.dragKind === 2 && column.dragState.dropGroup === column.index
                  && column.dragState.dragGroup !== column.index ? 2 : 0
    border.color: Theme.primaryColor

    Column {
        id: cardColumn
        width: parent.width

        Item {
            id: header
            objectName: "kanbanHeader:" + column.name
            width: parent.width
            height: 40
            activeFocusOnTab: true
            Accessible.role: Accessible.ColumnHeader
            Accessible.name: column.name
            Keys.onPressed: event => {
                if (!(event.modifiers & Qt.ControlModifier) || !column.dragState)
                    return
                if (event.key === Qt.Key_Left)
                    column.dragState.moveGroup(column.index, column.index - 1)
                else if (event.key === Qt.Key_Right)
                    column.dragState.moveGroup(column.index, column.index + 1)
                else
                    return
                event.accepted = true
            }
            FocusRing { radius: 6 }

            MouseArea {
                id: headerDrag
                anchors.fill: parent
                cursorShape: headerDrag.drag.active ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                preventStealing: true
                drag.target: column.dragState ? column.dragState.ghost : null
                drag.threshold: 6
                drag.smoothed: false
                onPressed: column.dragState.beginDrag(column.index, -1, header, column.name)
                drag.onActiveChanged: if (headerDrag.drag.active) column.dragState.dragKind = 2
                onPositionChanged: if (headerDrag.drag.active) column.dragState.followRequested()
                onReleased: if (column.dragState.dragKind === 2) column.dragState.endDrag()
                onCanceled: column.dragState.dragKind = 0
            }
            MyText {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: column.name
                type: "bodyMedium"
                fontSize: 16
                fontWeight: 600
                muted: true
                maxLines: 1
                softWrap: false
                overflow: "ellipsis"
            }
        }

        Repeater {
            id: cards
            model: column.items
            delegate: KanbanCardSlot {
                groupIndex: column.index
                dragState: column.dragState
            }
        }

        // The footer.
        Item {
            width: parent.width
            height: 16
        }
    }

    // Where a dragged card would land.
    Rectangle {
        id: dropMark
        readonly property bool shown: column.dragState !== null && column.dragState.dragKind === 1
                                      && column.dragState.dropGroup === column.index
        readonly property Item before: dropMark.shown ? cards.itemAt(column.dragState.dropIndex) : null
        objectName: dropMark.shown ? "kanbanDropMark" : ""
        visible: dropMark.shown
        x: 8
        width: parent.width - 16
        height: 3
        radius: 1.5
        color: Theme.primaryColor
        y: dropMark.before ? cardColumn.y + dropMark.before.y : cardColumn.height - 16
    }
}
