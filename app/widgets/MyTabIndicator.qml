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

    // The selected tab, looked up by index: the bar's currentItem is not
    // announced when its tabs are first added, which left the mark at the
    // bar's corner until a tap.
    readonly property Item _tab: root.tabBar && root.tabBar.count > 0 && root.tabBar.currentIndex >= 0
                                 ? root.tabBar.itemAt(root.tabBar.currentIndex) : null
    // Where the tabs' strip stands in the bar, less how far it is scrolled.
    readonly property Flickable _strip: root.tabBar ? root.tabBar.contentItem as Flickable : null
    readonly property real _shift: root._strip ? root._strip.x - root._strip.contentX : 0

    parent: root.tabBar
    z: 1
    visible: root._tab !== null
    x: 0
    y: 0

    Rectangle {
        objectName: "tabIndicatorBar"
        visible: root.indicatorStyle !== "circle"
        x: root._tab ? root._shift + root._tab.x + root._tab.width / 2 - root.indicatorWidth / 2 : 0
        y: root.yOffset
        width: root.indicatorWidth
        height: root.indicatorHeight
        radius: Math.min(root.radius, root.indicatorHeight / 2)
        color: root.indicatorColor
    }

    Rectangle {
        objectName: "tabIndicatorDot"
        visible: root.indicatorStyle === "circle"
        x: root._tab ? root._shift + root._tab.x + root._tab.width / 2 - 2 - root.radius : 0
        y: root._tab ? root._tab.y + root.yOffset - root.radius : 0
        width: 2 * root.radius
        height: 2 * root.radius
        radius: root.radius
        color: root.indicatorColor
    }
}
