import QtQuick
import Norvia.Core

// A picture of the asset bundle clipped to a rounded rectangle or a circle
// (CircleImage's drawing, with corners and a fit).
//   source     the asset key ("assets/images/users/avatar-1.jpg")
//   radius     the corner radius (default 4); `circle` rounds it to a circle
//   circle     a circle of the item's smaller side
//   fit        "cover" (default: the picture fills the shape, cropped to its
//              proportions) or "fill" (stretched to the shape)
//   sourceRect the part of the picture drawn (read-only, once drawn)
Item {
    id: root

    property string source
    property real radius: 4
    property bool circle: false
    property string fit: "cover"
    property rect sourceRect
    readonly property url _url: root.source.length > 0 ? Assets.url(root.source) : ""

    Rectangle {
        anchors.fill: parent
        radius: root.circle ? Math.min(width, height) / 2 : root.radius
        color: Theme.theme.dividerColor
        visible: !canvas.drawn
    }

    // The picture's own size, for the cover crop (the pixmap is shared).
    Image {
        id: probe
        visible: false
        source: root._url
        onStatusChanged: canvas.requestPaint()
    }

    Canvas {
        id: canvas
        property bool drawn: false
        anchors.fill: parent
        onImageLoaded: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            canvas.drawn = root.source.length > 0 && isImageLoaded(root._url) && width > 0 && height > 0
                           && probe.status === Image.Ready
            if (!canvas.drawn)
                return
            const pw = probe.implicitWidth
            const ph = probe.implicitHeight
            let sx = 0, sy = 0, sw = pw, sh = ph
            if (root.fit === "cover" && pw > 0 && ph > 0) {
                const scale = Math.max(width / pw, height / ph)
                sw = width / scale
                sh = height / scale
                sx = (pw - sw) / 2
                sy = (ph - sh) / 2
            }
            root.sourceRect = Qt.rect(sx, sy, sw, sh)
            const r = root.circle ? Math.min(width, height) / 2 : Math.min(root.radius, width / 2, height / 2)
            ctx.save()
            ctx.beginPath()
            ctx.roundedRect(0, 0, width, height, r, r)
            ctx.closePath()
            ctx.clip()
            ctx.drawImage(root._url, sx, sy, sw, sh, 0, 0, width, height)
            ctx.restore()
        }
    }

    on_UrlChanged: {
        if (root.source.length > 0)
            canvas.loadImage(root._url)
        canvas.requestPaint()
    }
    Component.onCompleted: {
        if (root.source.length > 0)
            canvas.loadImage(root._url)
        canvas.requestPaint()
    }
}
