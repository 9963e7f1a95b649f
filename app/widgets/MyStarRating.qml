pragma ComponentBehavior: Bound
import QtQuick
import Norvia.Core

// MyStarRating: a row of stars side by side, no gap.
//   rating        a real; its whole part lights that many stars and a
//                 fraction adds a half star
//   count         how many stars (default 5)
//   size          each star's size (default 20)
//   activeIcon, halfIcon, inactiveIcon   code points in `iconSet` (defaults:
//                 the line set's star-fill, star-half-line and star-line)
//   iconSet       "line" (default) or "outline"
//   starColor     every star in this colour, lit or not (default: unset)
//   interactive   each star is a button: a click, or Space or Enter while it
//                 has the focus (Tab reaches it), reports starTapped(index);
//                 `enabled: false` makes them ignore both
// Without a starColor, lit stars are red up to 1, orange for 2 and 3, green
// for 4 and 5 (above 5 the icon's own colour); unlit stars are black. Every
// colour is shaded just enough to read on `backdrop` (default the theme's
// card colour): black turns grey on a dark card, amber darkens on a white one.
// `layoutDirection: Qt.RightToLeft` puts the first star on the right. Given a
// width (Layout.fillWidth), a long row wraps onto more lines.
// A reader hears the row as "<accessibleName>: <lit> of <count>", the stars
// it sees lit (a half star drawn with the lit glyph counts whole, one drawn
// apart counts a half); an interactive row's stars are radio buttons, the
// last lit one checked.
//   accessibleName   what the row is called (default "Rating")
// objectNames (for "x"): "xStar" + the star's index.
Flow {
    id: root

    property real rating: 0
    property int count: 5
    property real size: 20
    property int activeIcon: AppIcons.glyph("starFill", "line")
    property int halfIcon: AppIcons.glyph("starHalfLine", "line")
    property int inactiveIcon: AppIcons.glyph("starLine", "line")
    property string iconSet: "line"
    property color starColor: "transparent"
    property bool interactive: false
    property color backdrop: Theme.theme.cardColor
    property string accessibleName: "Rating"

    signal starTapped(int index)

    readonly property var _data: MyKit.starRating(root.rating, root.count)
    // How many stars the eye sees lit: the whole ones, and the half one as a
    // half where its glyph tells it apart, else as a whole one.
    readonly property real _seen: {
        const stars = root._data.stars
        let seen = 0
        for (const star of stars)
            seen += star === "active" ? 1 : star === "half" ? (root.halfIcon === root.activeIcon ? 1 : 0.5) : 0
        return seen
    }

    spacing: 0
    Accessible.role: root.interactive ? Accessible.Grouping : Accessible.StaticText
    Accessible.name: root.accessibleName + ": " + root._seen + " of " + root.count

    Repeater {
        model: root._data.stars
        MyIcon {
            id: star
            required property string modelData
            required property int index
            objectName: root.objectName.length > 0 ? root.objectName + "Star" + star.index : ""
            set: root.iconSet
            size: root.size
            code: star.modelData === "active" ? root.activeIcon : star.modelData === "half" ? root.halfIcon : root.inactiveIcon
            readonly property color ink: root.starColor.a > 0 ? root.starColor
                 : star.modelData === "inactive" ? "black"
                 : (root._data.litColor !== undefined && root._data.litColor !== null ? root._data.litColor
                                                                                       : Theme.theme.colorScheme.surfaceForeground)
            color: GalleryInk.readable(star.ink, root.backdrop, 3)
            opacity: root.interactive && !root.enabled ? 0.5 : 1
            activeFocusOnTab: root.interactive && root.enabled
            // One of the row's values: the last lit star is the one chosen.
            Accessible.role: Accessible.RadioButton
            function accessiblePressAction(): void { root.starTapped(star.index) }
            function accessibleToggleAction(): void { root.starTapped(star.index) }
            Accessible.name: (star.index + 1) + " of " + root.count
            Accessible.checkable: true
            Accessible.checked: star.index === Math.ceil(root._seen) - 1
            Accessible.ignored: !root.interactive
            Keys.onSpacePressed: root.starTapped(star.index)
            Keys.onReturnPressed: root.starTapped(star.index)
            Keys.onEnterPressed: root.starTapped(star.index)

            FocusRing {
                visible: root.interactive && star.activeFocus
            }
            MouseArea {
                anchors.fill: parent
                enabled: root.interactive
                cursorShape: root.interactive && root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: root.starTapped(star.index)
            }
        }
    }
}
