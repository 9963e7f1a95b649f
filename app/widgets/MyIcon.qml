import QtQuick
import Norvia.Core

// MyIcon: one glyph of the bundled icon fonts, by name.
//   name    the glyph's name in its set (see app/helpers/theme/app_icons.h, e.g. "sun")
//   set     "outline" (the outline set, default), "line" (the line set), or
//           the Material icons by their names ("arrow_upward"): "material"
//           (filled) and "materialOutlined"
//   code    the code point, when a value carries one (the menu's rows); taken from name otherwise
//   size    the glyph's size in pixels (default 20)
//   color   default: the theme's on-surface colour
Text {
    id: root

    property string name: ""
    property string set: "outline"
    property int code: root.name.length > 0 ? AppIcons.glyph(root.name, root.set) : 0
    property real size: 20

    text: root.code > 0 ? String.fromCodePoint(root.code) : ""
    color: Theme.theme.colorScheme.surfaceForeground
    font.family: root.set === "line" ? "remixicon" : root.set === "outline" ? "lucide" : AppIcons.family(root.set)
    font.pixelSize: root.size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    width: root.size
    height: root.size
    Accessible.ignored: true
    // A glyph is drawn as it is, never read as markup.
    textFormat: Text.PlainText
}
