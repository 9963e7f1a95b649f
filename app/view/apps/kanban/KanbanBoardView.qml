pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Norvia
import Norvia.Core

// A kanban board: its groups side by side (scrolling sideways when they do not
// fit), each a header, its cards and a footer space, as tall as its content.
// A card dragged by the mouse lands where it is let go, in its group or in
// another; a group dragged by its header takes the place it is let go on. The
// board data moves them and reports the moves.
// A drag held past the board's left or right edge scrolls it that way, so a
// card reaches a group out of sight.
// Keyboard: Tab reaches the headers and the cards; on a card, Ctrl+Up and
// Ctrl+Down move it inside its group, Ctrl+Left and Ctrl+Right into the group
// beside; on a header, Ctrl+Left and Ctrl+Right move the group.
//   boardData     the groups and their cards
//   groupWidth    every group's width (400)
// objectNames: "kanbanGroup:<name>", "kanbanHeader:<name>",
// "kanbanCard:<title>", "kanbanDropMark", "kanbanGhost".
Item {
    id: board

    property KanbanBoardData boardData
    property real groupWidth: 400
    readonly property real groupSpacing: 16

    implicitHeight: flick.height
    // -1, 0 or 1: the way the board scrolls while a drag is held past its edge.
    property int edgeDirection: 0

    function groupAt(x: real): int {
        if (x < 0 || x > lane.width)
            return -1
        return Math.min(groups.count - 1, Math.floor(x / (board.groupWidth + board.groupSpacing)))
    }

    // Where the dragged thing would land, from the middle of the ghost's top.
    function follow(): void {
        board.edgeDirection = shared.dragKind === 0 ? 0
                            : ghost.x + ghost.width > board.width + 8 ? 1
                            : ghost.x < -8 ? -1 : 0
        const centre = board.mapToItem(lane, ghost.x + ghost.width / 2, ghost.y + Math.min(ghost.height, 40) / 2)
        const group = board.groupAt(centre.x)
        shared.dropGroup = group
        if (shared.dragKind === 1 && group >= 0) {
            const column = groups.itemAt(group) as KanbanGroupColumn
            shared.dropIndex = column ? column.insertionAt(lane.mapToItem(column, centre.x, centre.y).y) : 0
        }
    }

    function refocus(title: string): void {
        for (let g = 0; g < groups.count; ++g) {
            const column = groups.itemAt(g) as KanbanGroupColumn
            if (column && column.focusCard(title))
                return
        }
    }

    KanbanDragState {
        id: shared
        boardData: board.boardData
        ghost: ghost
        groupCount: groups.count
        groupWidth: board.groupWidth
        onFollowRequested: board.follow()
        onDragKindChanged: if (shared.dragKind === 0) board.edgeDirection = 0
        // The card's item is made anew in its new place: after it is there.
        onRefocusRequested: title => Qt.callLater(board.refocus, title)
    }

    Timer {
        interval: 16
        repeat: true
        running: shared.dragKind !== 0 && board.edgeDirection !== 0
        onTriggered: {
            const end = Math.max(0, flick.contentWidth - flick.width)
            flick.contentX = Math.max(0, Math.min(end, flick.contentX + 14 * board.edgeDirection))
            board.follow()
        }
    }

    Flickable {
        id: flick
        width: board.width
        height: lane.height + (flick.contentWidth > flick.width ? 14 : 0)
        contentWidth: lane.width
        contentHeight: lane.height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: shared.dragKind === 0
        clip: true
        ScrollBar.horizontal: ScrollBar {
            policy: flick.contentWidth > flick.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Row {
            id: lane
            spacing: board.groupSpacing

            Repeater {
                id: groups
                model: board.boardData
                delegate: KanbanGroupColumn {
                    dragState: shared
                }
            }
        }
    }

    KanbanGhost {
        id: ghost
        objectName: "kanbanGhost"
        visible: shared.dragKind !== 0
        z: 100
    }
}
