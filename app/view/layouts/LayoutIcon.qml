import QtQuick

// A glyph of one of the two icon fonts, addressed by code point.
//   code: the code point; set: "outline" (lucide) or "line" (remixicon)
//   size: pixel size; color
Text {
    property int code
    property string set: "outline"
    property real size: 20

    text: String.fromCodePoint(code)
    font.family: set === "line" ? "remixicon" : "lucide"
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
}
