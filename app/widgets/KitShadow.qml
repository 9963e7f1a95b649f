import QtQuick
import Norvia.Core

// The drawn shadow of a box: translucent rounded layers that grow from
// inside the box to `blurRadius` beyond it, so the shadow fades out as a
// blurred one does. Used by MyCard (through KitBox) and MyButton.
//   target       the box that casts it
//   radius       the box's corner radius
//   spread, blur, offsetX, offsetY   as MyShadow gives them
//   color        the shadow colour; alpha is its total strength (0…255)
Item {
    id: root

    property Item target
    property real radius: 0
    property real spread: 0
    property real blur: 0
    property real offsetX: 0
    property real offsetY: 0
    property color color: "black"
    property int alpha: 25

    readonly property int layers: Math.max(1, Math.min(6, Math.ceil(root.blur)))

    x: target ? target.x + offsetX - spread : 0
    y: target ? target.y + offsetY - spread : 0
    width: target ? target.width + 2 * spread : 0
    height: target ? target.height + 2 * spread : 0
    visible: root.alpha > 0 && root.target !== null

    Repeater {
        model: root.layers
        Rectangle {
            required property int index
            // From blur inside the edge to blur outside it.
            readonly property real grow: root.blur * ((2 * index + 1) / root.layers - 1)
            x: -grow
            y: -grow
            width: Math.max(0, root.width + 2 * grow)
            height: Math.max(0, root.height + 2 * grow)
            radius: Math.max(0, root.radius + grow)
            color: Theme.withAlpha(root.color, Math.max(1, Math.round(root.alpha / root.layers)))
        }
    }
}
