import QtQuick
import Norvia.Core

// MyShadow: the soft shadow of a MyCard, worked out from elevation and
// position.
//   elevation   default 3 (most pages: 0.7)
//   position    "topLeft", "top", "topRight", "centerLeft", "center",
//               "centerRight", "bottomLeft", "bottom" (default), "bottomRight"
//   read-only:  alpha (25), spreadRadius (0.125 × elevation), blurRadius
//               (2 × elevation), offsetX, offsetY
//   color, darkShadow   kept for completeness; the card does not read them
QtObject {
    property real elevation: 3
    property string position: "bottom"
    property var color
    property bool darkShadow: false

    readonly property var _data: MyKit.shadow(elevation, position)
    readonly property int alpha: _data.alpha
    readonly property real spreadRadius: _data.spreadRadius
    readonly property real blurRadius: _data.blurRadius
    readonly property real offsetX: _data.offsetX
    readonly property real offsetY: _data.offsetY
}
