pragma ComponentBehavior: Bound
import QtQuick
import Norvia.Core

// MyStarRating: five stars side by side, no gap.
//   rating        a real; its whole part lights that many stars and a
//                 fraction adds a half star
//   size          each star's size (default 20)
//   activeIcon, halfIcon, inactiveIcon   code points in `iconSet` (defaults:
//                 the line set's star-fill, star-half-line and star-line)
//   iconSet       "line" (default) or "outline"
// Lit stars are red up to 1, orange for 2 and 3, green for 4 and 5 (above 5
// the icon's own colour); unlit stars are black.
Row {
    id: root

    property real rating: 0
    property real size: 20
    property int activeIcon: AppIcons.glyph("starFill", "line")
    property int halfIcon: AppIcons.glyph("starHalfLine", "line")
    property int inactiveIcon: AppIcons.glyph("starLine", "line")
    property string iconSet: "line"

    readonly property var _data: MyKit.starRating(root.rating)

    spacing: 0

    Repeater {
        model: root._data.stars
        MyIcon {
            id: star
            required property string modelData
            set: root.iconSet
            size: root.size
            code: star.modelData === "active" ? root.activeIcon : star.modelData === "half" ? root.halfIcon : root.inactiveIcon
            color: star.modelData === "inactive" ? "black"
                 : (root._data.litColor !== undefined && root._data.litColor !== null ? root._data.litColor
                                                                                       : Theme.theme.colorScheme.onSurface)
        }
    }
}
