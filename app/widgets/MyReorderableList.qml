pragma ComponentBehavior: Bound
import QtQuick

// A list whose rows are reordered by dragging a row's grip: pressing the grip
// and moving starts the drag at once (no long press); the row follows the
// pointer and, on release, `reordered(oldIndex, newIndex)` reports the move,
// newIndex counting positions of the list as it was before the drag (a row
// dropped below the third row reports 3). The list is as high as its rows.
//   model        the rows (a list)
//   rowHeight    every row's height
//   delegate     a Component drawing the rest of a row, right of the grip:
//                its root declares `modelData` and `index` (required or
//                not), given when it is made; it may be declared in a file
//                with bound components
// A dragged row is drawn on a card (elevation 0.5) over the others.
//   The grip (the outline set's grip glyph, 20) leads every row.
// Keyboard: Tab reaches each row's grip; Up and Down move its row one place
// (reported as a drag would be) and the grip keeps the focus at its new place.
//   moveLabel   the grips' accessible name, followed by the row's first text
Item {
    id: list

    property var model: []
    property real rowHeight: 48
    property Component delegate
    property string moveLabel: qsTrId("reorder_move")
    signal reordered(int oldIndex, int newIndex)

    // The row whose grip takes the focus when the rows are made anew.
    property int _focusAfterMove: -1

    function moveByKey(index: int, step: int): void {
        const place = index + step
        if (place < 0 || place >= rows.count)
            return
        list._focusAfterMove = place
        list.reordered(index, step > 0 ? place + 1 : place)
    }

    // Rows are placed by their index rather than by a Column, which skips
    // rows while the list has no width yet and so never gives it a height.
    implicitHeight: rows.count * list.rowHeight

    Repeater {
        id: rows
        model: list.model
        // Once in the scene (not while being made), the moved row's grip takes the focus.
        onItemAdded: (index, item) => {
            if (index !== list._focusAfterMove)
                return
            list._focusAfterMove = -1
            const slotGrip = item["gripItem"] as Item
            slotGrip?.forceActiveFocus()
        }

        Item {
            id: slot
            required property var modelData
            required property int index
            readonly property Item gripItem: grip
            y: slot.index * list.rowHeight
            width: list.width
            height: list.rowHeight
            z: tile.dragging ? 10 : 0

            Item {
                id: tile
                objectName: "reorderRow" + slot.index
                readonly property bool dragging: grab.active
                width: slot.width
                height: slot.height

                MyCard {
                    anchors.fill: parent
                    visible: tile.dragging
                    paddingAll: 0
                    shadow: MyShadow { elevation: 0.5 }
                }

                MyIcon {
                    id: grip
                    objectName: "reorderGrip"
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    name: "gripVertical"
                    size: 20
                    activeFocusOnTab: true
                    // The move, and the row it moves; moved by Up and Down, not
                    // pressed. (A glyph is no part of a reader's tree; this one is.)
                    Accessible.ignored: false
                    Accessible.role: Accessible.ListItem
                    Accessible.name: (list.moveLabel + " " + FaceText.of(tile)).trim()
                    Keys.onUpPressed: list.moveByKey(slot.index, -1)
                    Keys.onDownPressed: list.moveByKey(slot.index, 1)

                    FocusRing { shown: grip.activeFocus; radius: 6 }

                    HoverHandler {
                        cursorShape: Qt.ClosedHandCursor
                    }
                    DragHandler {
                        id: grab
                        target: tile
                        xAxis.enabled: false
                        dragThreshold: 2
                        cursorShape: Qt.ClosedHandCursor
                        // The page's Flickable must not take a drag over once it has begun.
                        grabPermissions: PointerHandler.CanTakeOverFromAnything
                        onActiveChanged: {
                            if (grab.active)
                                return;
                            const count = rows.count;
                            const place = Math.max(0, Math.min(count - 1, slot.index + Math.round(tile.y / list.rowHeight)));
                            tile.y = 0;
                            if (place !== slot.index)
                                list.reordered(slot.index, place > slot.index ? place + 1 : place);
                        }
                    }
                }

                LazyLoader {
                    x: 40
                    width: tile.width - 40
                    height: tile.height
                    component: list.delegate
                    // The Repeater makes new rows for every new model, so
                    // the values are given once.
                    initialProperties: ({ "modelData": slot.modelData, "index": slot.index })
                }
            }
        }
    }
}
