import QtQuick
import Norvia
import Norvia.Core

// What the kanban board's groups and cards share while something is dragged
// or moved from the keyboard: what is dragged, where it would land, and the
// moves it asks of the board data.
QtObject {
    id: state

    property KanbanBoardData boardData
    // What follows the pointer (a child of the board).
    property KanbanGhost ghost
    property int groupCount: 0
    property real groupWidth: 400
    // 0 nothing, 1 a card, 2 a group.
    property int dragKind: 0
    property int dragGroup: -1
    property int dragIndex: -1
    // The group it would land in, and for a card its place among that
    // group's cards (before the card of that index).
    property int dropGroup: -1
    property int dropIndex: -1

    // The pointer moved while dragging: the board works out the drop place.
    signal followRequested()
    // A card moved from the keyboard: the board gives it the focus again.
    signal refocusRequested(string title)

    function beginDrag(group: int, index: int, source: Item, label: string): void {
        if (!state.ghost)
            return
        const at = source.mapToItem(state.ghost.parent, 0, 0)
        state.ghost.x = at.x
        state.ghost.y = at.y
        state.ghost.width = source.width
        state.ghost.height = Math.min(source.height, 120)
        state.ghost.label = label
        state.dragGroup = group
        state.dragIndex = index
        state.dropGroup = -1
        state.dropIndex = -1
    }

    function endDrag(): void {
        const kind = state.dragKind
        state.dragKind = 0
        if (state.dropGroup < 0 || !state.boardData)
            return
        if (kind === 2) {
            state.boardData.moveGroup(state.dragGroup, state.dropGroup)
        } else if (kind === 1) {
            let to = state.dropIndex
            if (state.dropGroup === state.dragGroup && to > state.dragIndex)
                to -= 1
            state.boardData.moveItem(state.dragGroup, state.dragIndex, state.dropGroup, to)
        }
    }

    function moveCard(group: int, index: int, toGroup: int, toIndex: int, title: string): void {
        if (!state.boardData || toGroup < 0 || toGroup >= state.groupCount)
            return
        if (state.boardData.moveItem(group, index, toGroup, toIndex))
            state.refocusRequested(title)
    }

    function moveGroup(from: int, to: int): void {
        if (state.boardData && to >= 0 && to < state.groupCount)
            state.boardData.moveGroup(from, to)
    }
}
