import QtQuick
import Norvia.Core

// CircleImage: a picture of the asset bundle clipped to a circle, or to a
// rounded rectangle.
//   source   the asset key ("assets/images/users/avatar-1.jpg"); empty draws
//            an empty shape in `placeholderColor`
//   size     the circle's diameter (default 44); a rounded rectangle sets
//            width and height instead
//   radius   the corners' radius; negative (default) clips to a circle
//            (an ellipse when width and height differ)
//   placeholderColor  the circle while there is no picture (default the
//            theme's divider colour)
Item {
    id: root

    property string source
    property real size: 44
    property real radius: -1
    property color placeholderColor: Theme.theme.dividerColor
    readonly property url _url: root.source.length > 0 ? Assets.url(root.source) : ""

    implicitWidth: root.size
    implicitHeight: root.size

    Rectangle {
        anchors.fill: parent
        radius: root.radius < 0 ? Math.min(width, height) / 2 : root.radius
        color: root.placeholderColor
        visible: !canvas.drawn
    }

    Canvas {
        id: canvas
        property bool drawn: false
        anchors.fill: parent
        onImageLoaded: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            canvas.drawn = root.source.length > 0 && isImageLoaded(root._url)
            if (!canvas.drawn)
                return
            ctx.save()
            ctx.beginPath()
            if (root.radius < 0) {
                ctx.ellipse(0, 0, width, height)
            } else {
                const r = Math.min(root.radius, width / 2, height / 2)
                ctx.roundedRect(0, 0, width, height, r, r)
            }
            ctx.closePath()
            ctx.clip()
            ctx.drawImage(root._url, 0, 0, width, height)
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
