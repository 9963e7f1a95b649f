import QtQuick
import Norvia.Core

// The play arrow or the pause bars, drawn in the on-surface colour.
//   paused  true: the play arrow; false: the pause bars
//   size    the glyph's box (default 24)
Item {
    id: glyph

    property bool paused: true
    property real size: 24
    property color color: Theme.theme.colorScheme.surfaceForeground

    implicitWidth: glyph.size
    implicitHeight: glyph.size

    Canvas {
        id: arrow
        objectName: "playArrow"
        anchors.fill: parent
        visible: glyph.paused
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.fillStyle = glyph.color
            ctx.beginPath()
            ctx.moveTo(width * 0.33, height * 0.21)
            ctx.lineTo(width * 0.79, height * 0.5)
            ctx.lineTo(width * 0.33, height * 0.79)
            ctx.closePath()
            ctx.fill()
        }
        Connections {
            target: glyph
            function onColorChanged() { arrow.requestPaint() }
        }
    }
    Item {
        objectName: "pauseBars"
        anchors.fill: parent
        visible: !glyph.paused
        Rectangle { x: glyph.size * 0.25; y: glyph.size * 0.21; width: glyph.size * 0.17; height: glyph.size * 0.58; color: glyph.color }
        Rectangle { x: glyph.size * 0.58; y: glyph.size * 0.21; width: glyph.size * 0.17; height: glyph.size * 0.58; color: glyph.color }
    }
}
