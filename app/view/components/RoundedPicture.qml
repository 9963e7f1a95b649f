import QtQuick
import Norvia.Core

// A picture of the asset bundle with rounded corners on a plain background:
// the corners outside the radius are painted in the background's colour.
//   source      the asset key ("assets/images/small/small-1.jpg")
//   radius      the corner radius (default 8)
//   fit         "cover" (scaled to cover the item, centred, the rest cut off)
//               or "fill" (stretched to the item)
//   background  the colour around the picture (default the theme's card)
Item {
    id: picture

    property string source
    property real radius: 8
    property string fit: "cover"
    property color background: Theme.theme.cardColor

    Image {
        anchors.fill: parent
        asynchronous: true
        fillMode: picture.fit === "fill" ? Image.Stretch : Image.PreserveAspectCrop
        source: picture.source.length > 0 ? Assets.url(picture.source) : ""
    }

    Canvas {
        id: corners
        anchors.fill: parent
        onWidthChanged: corners.requestPaint()
        onHeightChanged: corners.requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const r = Math.min(picture.radius, width / 2, height / 2)
            if (r <= 0)
                return
            // The item less its rounded rectangle.
            ctx.fillStyle = picture.background
            ctx.fillRule = Qt.OddEvenFill
            ctx.beginPath()
            ctx.rect(0, 0, width, height)
            ctx.roundedRect(0, 0, width, height, r, r)
            ctx.fill()
        }
    }
    Connections {
        target: picture
        function onBackgroundChanged() { corners.requestPaint() }
        function onRadiusChanged() { corners.requestPaint() }
    }
}
