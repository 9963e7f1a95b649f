import QtQuick
import Norvia.Core

// MyFlexItem: one cell of a MyFlex.
//   sizes     columns out of 12 per screen class, e.g. "lg-6 md-12" or
//             "xxl-2.4 xl-2.4 lg-2.4 md-6 sm-6 xs-12"; a class without a value
//             takes the next smaller class's, xs defaults to 12
//   displays  "md-none" hides the cell for a class (default: shown)
//   child     the one item in the cell (written as the cell's child); it is
//             given the cell's width less the gutters
//   flex      read-only: the column count for every class
Item {
    id: cell

    property string sizes
    property string displays
    default property Item child
    readonly property var flex: MyScreenMedia.flexedData(cell.sizes)

    // Set by the grid.
    property real leftGutter: 0
    property real rightGutter: 0
    property bool flexHidden: false

    visible: !cell.flexHidden
    implicitHeight: cell.child ? cell.child.height : 0

    function _place(): void {
        if (!cell.child)
            return
        cell.child.parent = cell
        cell.child.x = Qt.binding(() => cell.leftGutter)
        cell.child.width = Qt.binding(() => Math.max(0, cell.width - cell.leftGutter - cell.rightGutter))
    }

    onChildChanged: cell._place()
    Component.onCompleted: cell._place()
}
