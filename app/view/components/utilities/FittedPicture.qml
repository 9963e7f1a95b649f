import QtQuick
import Norvia.Core

// A picture of the asset bundle placed in its box by a fit mode that Image
// lacks in part ("none", "cover", "fill", "contain", "fitHeight", "fitWidth",
// "scaleDown"; PictureFit.fittedRect), cut off at the box, with
// rounded corners painted in the colour around it.
//   source       the asset key ("assets/images/small/small-1.jpg")
//   fit          the fit mode (default "cover")
//   radii        the corners {topLeft, topRight, bottomRight, bottomLeft}
//   background   the colour outside the corners (default the theme's card)
//   borderWidth, borderColor   an outline along the rounded edge (none by default)
Item {
    id: picture

    property string source
    property string fit: "cover"
    property var radii: ({ "topLeft": 0, "topRight": 0, "bottomRight": 0, "bottomLeft": 0 })
    property color background: Theme.theme.cardColor
    property real borderWidth: 0
    property color borderColor: Theme.theme.dividerColor
    readonly property alias image: image
    readonly property rect placed: PictureFit.fittedRect(Qt.size(image.implicitWidth, image.implicitHeight),
                                                                 Qt.size(picture.width, picture.height), picture.fit)

    clip: true

    Image {
        id: image
        x: picture.placed.x
        y: picture.placed.y
        width: picture.placed.width
        height: picture.placed.height
        fillMode: Image.Stretch
        smooth: true
        source: picture.source.length > 0 ? Assets.url(picture.source) : ""
    }

    Canvas {
        id: corners
        anchors.fill: parent
        antialiasing: true
        onWidthChanged: corners.requestPaint()
        onHeightChanged: corners.requestPaint()
        Connections {
            target: picture
            function onRadiiChanged(): void { corners.requestPaint() }
            function onBackgroundChanged(): void { corners.requestPaint() }
            function onBorderWidthChanged(): void { corners.requestPaint() }
            function onBorderColorChanged(): void { corners.requestPaint() }
        }
        onPaint: {
            const ctx = corners.getContext("2d")
            ctx.reset()
            const w = corners.width
            const h = corners.height
            const limit = Math.min(w, h) / 2
            const r = name => Math.max(0, Math.min(picture.radii[name] || 0, limit))
            const tl = r("topLeft"), tr = r("topRight"), br = r("bottomRight"), bl = r("bottomLeft")
            const inset = picture.borderWidth / 2
            const outline = () => {
                ctx.beginPath()
                ctx.moveTo(tl, inset)
                ctx.lineTo(w - tr, inset)
                ctx.arcTo(w - inset, inset, w - inset, tr, Math.max(0, tr - inset))
                ctx.lineTo(w - inset, h - br)
                ctx.arcTo(w - inset, h - inset, w - br, h - inset, Math.max(0, br - inset))
                ctx.lineTo(bl, h - inset)
                ctx.arcTo(inset, h - inset, inset, h - bl, Math.max(0, bl - inset))
                ctx.lineTo(inset, tl)
                ctx.arcTo(inset, inset, tl, inset, Math.max(0, tl - inset))
                ctx.closePath()
            }
            if (tl + tr + br + bl > 0) {
                // The box less its rounded outline, in the colour around it.
                ctx.fillStyle = picture.background
                ctx.beginPath()
                ctx.rect(0, 0, w, h)
                ctx.moveTo(tl, 0)
                ctx.lineTo(w - tr, 0)
                ctx.arcTo(w, 0, w, tr, tr)
                ctx.lineTo(w, h - br)
                ctx.arcTo(w, h, w - br, h, br)
                ctx.lineTo(bl, h)
                ctx.arcTo(0, h, 0, h - bl, bl)
                ctx.lineTo(0, tl)
                ctx.arcTo(0, 0, tl, 0, tl)
                ctx.closePath()
                ctx.fillRule = Qt.OddEvenFill
                ctx.fill()
            }
            if (picture.borderWidth > 0) {
                ctx.strokeStyle = picture.borderColor
                ctx.lineWidth = picture.borderWidth
                outline()
                ctx.stroke()
            }
        }
    }
}
