import QtQuick
import Norvia.Core

// MyIcon: one glyph of the bundled icon fonts, by code point.
//   code    the code point (see app/helpers/theme/app_icons.h, e.g. 0xE17B)
//   set     "outline" (the outline set, default) or "line" (the line set)
//   size    the glyph's size in pixels (default 20)
//   color   default: the theme's on-surface colour
Text {
    id: root

    property int code: 0
    property string set: "outline"
    property real size: 20

    text: root.code > 0 ? String.fromCodePoint(root.code) : ""
    color: Theme.theme.colorScheme.onSurface
    font.family: root.set === "line" ? "remixicon" : "lucide"
    font.pixelSize: root.size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    width: root.size
    height: root.size
}
