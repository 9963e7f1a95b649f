import QtQuick
import QtQuick.Controls

// MyTabIndicator: the mark under the selected tab of a TabBar (it draws
// itself over the tab bar it is given).
//   tabBar           the TabBar
//   indicatorHeight  default 2      indicatorWidth  default 20
//   yOffset          default 40     radius          default 4
//   indicatorColor   default 0xFF275AC5
//   indicatorStyle   "rectangle" (default) or "circle"
// A rectangle is indicatorWidth × indicatorHeight, centred under the tab,
// its top yOffset below the top of the tab bar; a circle is a dot of
// `radius` centred at (tab centre − 2, tab top + yOffset).
Item {
    id: root

    property TabBar tabBar
    property real indicatorHeight: 2
    property real indicatorWidth: 20
    property real yOffset: 40
    property real radius: 4
    property color indicatorColor: "#275AC5"
    property string indicatorStyle: "rectangle"

    readonly property Item _tab: root.tabBar ? root.tabBar.currentItem : null

    parent: root.tabBar
    z: 1
    visible: root._tab !== null
    x: 0
    y: 0

    Rectangle {
        visible: root.indicatorStyle !== "circle"
        x: root._tab ? root._tab.x + root._tab.width / 2 - root.indicatorWidth / 2 : 0
        y: root.yOffset
        width: root.indicatorWidth
        height: root.indicatorHeight
        radius: Math.min(root.radius, root.indicatorHeight / 2)
        color: root.indicatorColor
    }

    Rectangle {
        visible: root.indicatorStyle === "circle"
        x: root._tab ? root._tab.x + root._tab.width / 2 - 2 - root.radius : 0
        y: root._tab ? root._tab.y + root.yOffset - root.radius : 0
        width: 2 * root.radius
        height: 2 * root.radius
        radius: root.radius
        color: root.indicatorColor
    }
}
