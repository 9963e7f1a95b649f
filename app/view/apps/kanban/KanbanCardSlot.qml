pragma ComponentBehavior: Bound
import QtQuick
import Norvia

// One card of a kanban group in its frame (4 around), keyed by its title:
// dragged by the mouse, or moved with Ctrl and the arrows.
Item {
    id: slot

    required property int index
    required property string title
    required property string priority
    required property color priorityColor
    required property color priorityInk
    required property string dateText
    required property string projectTag
    required property string commentsText
    required property var avatars
    // The group's place on the board, and what the board's groups share.
    property int groupIndex: -1
    property KanbanDragState dragState

    objectName: "kanbanCard:" + slot.title
    width: slot.dragState ? slot.dragState.groupWidth : 400
    height: Math.max(40, card.implicitHeight) + 8
    opacity: slot.dragState && slot.dragState.dragKind === 1 && slot.dragState.dragGroup === slot.groupIndex
             && slot.dragState.dragIndex === slot.index ? 0.4 : 1
    activeFocusOnTab: true
    Accessible.role: Accessible.ListItem
    // A reader hears the card whole, as the eye reads it.
    Accessible.name: FaceText.spoken([slot.title, slot.dateText, slot.priority, slot.projectTag, slot.commentsText])
    Keys.onPressed: event => {
        if (!(event.modifiers & Qt.ControlModifier) || !slot.dragState)
            return
        const group = slot.groupIndex
        if (event.key === Qt.Key_Up)
            slot.dragState.moveCard(group, slot.index, group, slot.index - 1, slot.title)
        else if (event.key === Qt.Key_Down)
            slot.dragState.moveCard(group, slot.index, group, slot.index + 1, slot.title)
        else if (event.key === Qt.Key_Left)
            slot.dragState.moveCard(group, slot.index, group - 1, slot.index, slot.title)
        else if (event.key === Qt.Key_Right)
            slot.dragState.moveCard(group, slot.index, group + 1, slot.index, slot.title)
        else
            return
        event.accepted = true
    }

    MouseArea {
        id: cardDrag
        anchors.fill: parent
        cursorShape: cardDrag.drag.active ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        preventStealing: true
        drag.target: slot.dragState ? slot.dragState.ghost : null
        drag.threshold: 6
        drag.smoothed: false
        onPressed: slot.dragState.beginDrag(slot.groupIndex, slot.index, card, slot.title)
        drag.onActiveChanged: if (cardDrag.drag.active) slot.dragState.dragKind = 1
        onPositionChanged: if (cardDrag.drag.active) slot.dragState.followRequested()
        onReleased: if (slot.dragState.dragKind === 1) slot.dragState.endDrag()
        onCanceled: slot.dragState.dragKind = 0
    }

    KanbanCard {
        id: card
        x: 4
        y: 4
        width: parent.width - 8
        title: slot.title
        priority: slot.priority
        priorityColor: slot.priorityColor
        priorityInk: slot.priorityInk
        dateText: slot.dateText
        projectTag: slot.projectTag
        commentsText: slot.commentsText
        avatars: slot.avatars
    }
    FocusRing {
        radius: 10
        gap: -1
    }
}
