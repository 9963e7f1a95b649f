pragma ComponentBehavior: Bound
import QtQuick

// A grid whose cards are reordered by dragging: a pressed card that moves is
// dragged at once (no long press), drawn at 1.05 times its size over the
// others; on release `reordered(from, to)` reports the card's old and new
// positions (the card goes to position `to` of the new order). Cards glide to
// their places. While a card is dragged near the top or bottom edge of
// `flickable`, it scrolls. The grid is as high as its rows.
//   model          the cards (a list)
//   columns, columnSpacing, rowSpacing, cellHeight
//   flickable      the Flickable the grid scrolls in (optional)
//   delegate       a Component drawing one card; its root declares
//                  `modelData` and `index` (required or not), given when it
//                  is made; it may be declared in a file with bound components
//   moveLabel      the cards' accessible name, followed by each card's first text
// Keyboard: Tab reaches each card; the arrow keys move it one place left,
// right, up or down (reported as a drag would be), and it keeps the focus.
Item {
    id: grid

    property var model: []
    property int columns: 4
    property real columnSpacing: 24
    property real rowSpacing: 24
    property real cellHeight: 230
    property Flickable flickable: null
    property Component delegate
    property string moveLabel: qsTrId("reorder_move")
    signal reordered(int from, int to)

    // The card that takes the focus when the cards are made anew.
    property int _focusAfterMove: -1
    // Cards glide to new places, but take their first places at once (they
    // would glide in from the left edge when the grid first gets its width).
    property bool _placed: false

    Timer {
        id: placedLater
        interval: 0
        running: grid.width > 0 && !grid._placed
        onTriggered: grid._placed = true
    }

    function moveByKey(index: int, to: int): void {
        if (to < 0 || to >= cards.count || to === index)
            return
        grid._focusAfterMove = to
        grid.reordered(index, to)
    }

    readonly property real cellWidth: Math.max(0, (grid.width - (grid.columns - 1) * grid.columnSpacing) / grid.columns)
    readonly property int rowCount: Math.ceil(cards.count / grid.columns)

    implicitHeight: grid.rowCount > 0 ? grid.rowCount * grid.cellHeight + (grid.rowCount - 1) * grid.rowSpacing : 0

    function cellAt(px: real, py: real): int {
        const col = Math.max(0, Math.min(grid.columns - 1, Math.floor(px / (grid.cellWidth + grid.columnSpacing))));
        const row = Math.max(0, Math.min(grid.rowCount - 1, Math.floor(py / (grid.cellHeight + grid.rowSpacing))));
        return Math.min(cards.count - 1, row * grid.columns + col);
    }

    Timer {
        id: edgeScroll
        property real step: 0
        interval: 16
        repeat: true
        running: edgeScroll.step !== 0 && grid.flickable !== null
        onTriggered: {
            const view = grid.flickable;
            if (view === null)
                return;
            view.contentY = Math.max(0, Math.min(view.contentHeight - view.height, view.contentY + edgeScroll.step));
        }
    }

    Repeater {
        id: cards
        model: grid.model
        // Once in the scene (not while being made), the moved card takes the focus.
        onItemAdded: (index, item) => {
            if (index !== grid._focusAfterMove)
                return
            grid._focusAfterMove = -1
            item.forceActiveFocus()
        }

        Item {
            id: card
            required property var modelData
            required property int index
            readonly property real homeX: (card.index % grid.columns) * (grid.cellWidth + grid.columnSpacing)
            readonly property real homeY: Math.floor(card.index / grid.columns) * (grid.cellHeight + grid.rowSpacing)
            objectName: "reorderCard" + card.index
            width: grid.cellWidth
            height: grid.cellHeight
            x: card.homeX
            y: card.homeY
            z: grab.active ? 10 : 0
            scale: grab.active ? 1.05 : 1
            activeFocusOnTab: true
            // Moved by the arrows, not pressed.
            Accessible.role: Accessible.ListItem
            Accessible.name: (grid.moveLabel + " " + FaceText.of(card)).trim()
            Keys.onLeftPressed: grid.moveByKey(card.index, card.index - 1)
            Keys.onRightPressed: grid.moveByKey(card.index, card.index + 1)
            Keys.onUpPressed: grid.moveByKey(card.index, card.index - grid.columns)
            Keys.onDownPressed: grid.moveByKey(card.index, card.index + grid.columns)

            Behavior on x { enabled: grid._placed && !grab.active; NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
            Behavior on y { enabled: grid._placed && !grab.active; NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

            LazyLoader {
                anchors.fill: parent
                component: grid.delegate
                initialProperties: ({ "modelData": card.modelData, "index": card.index })
            }
            FocusRing { shown: card.activeFocus; radius: 10 }

            DragHandler {
                id: grab
                dragThreshold: 2
                // The page's Flickable must not take a drag over once it has begun.
                grabPermissions: PointerHandler.CanTakeOverFromAnything
                onActiveChanged: {
                    if (grab.active)
                        return;
                    edgeScroll.step = 0;
                    const to = grid.cellAt(card.x + card.width / 2, card.y + card.height / 2);
                    card.x = Qt.binding(() => card.homeX);
                    card.y = Qt.binding(() => card.homeY);
                    if (to !== card.index)
                        grid.reordered(card.index, to);
                }
                onCentroidChanged: {
                    const view = grid.flickable;
                    if (!grab.active || view === null)
                        return;
                    const inView = card.mapToItem(view, 0, card.height / 2).y;
                    edgeScroll.step = inView < 48 ? -8 : inView > view.height - 48 ? 8 : 0;
                }
            }
        }
    }
}
