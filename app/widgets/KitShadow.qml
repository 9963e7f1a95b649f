import QtQuick
import Norvia.Core

// The drawn shadow of a box: translucent rounded layers that grow from
// inside the box to `blurRadius` beyond it, so the shadow fades out as a
// blurred one does. Drawn from one shared nine-patch image per kind of
// shadow (see ShadowImageProvider). Used by MyCard (through KitBox) and MyButton.
//   target       the box that casts it
//   radius       the box's corner radius
//   spread, blur, offsetX, offsetY   as MyShadow gives them
//   color        the shadow colour; alpha is its total strength (0…255)
BorderImage {
    id: root

    property Item target
    property real radius: 0
    property real spread: 0
    property real blur: 0
    property real offsetX: 0
    property real offsetY: 0
    property color color: "black"
    property int alpha: 25

    readonly property int fade: MyKit.shadowMargin(root.blur)
    readonly property int frame: MyKit.shadowBorder(root.radius, root.blur)

    x: root.target ? root.target.x + root.offsetX - root.spread - root.fade : 0
    y: root.target ? root.target.y + root.offsetY - root.spread - root.fade : 0
    width: root.target ? root.target.width + 2 * (root.spread + root.fade) : 0
    height: root.target ? root.target.height + 2 * (root.spread + root.fade) : 0
    visible: root.alpha > 0 && root.target !== null
    source: root.visible ? "image://shadow/" + root.radius + "/" + root.blur + "/" + root.alpha + "/"
                           + root.color.toString().replace("#", "") : ""
    border.left: root.frame
    border.right: root.frame
    border.top: root.frame
    border.bottom: root.frame
    smooth: false
}
