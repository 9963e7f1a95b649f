import QtQuick
import Norvia.Core

// The lock page's sample avatar, cropped to a circle.
Item {
    id: avatar

    property real size: 52
    readonly property url source: Assets.url("assets/images/users/avatar-1.jpg")

    implicitWidth: avatar.size
    implicitHeight: avatar.size
    Accessible.role: Accessible.Graphic

    Canvas {
        id: canvas
        anchors.fill: parent
        Component.onCompleted: canvas.loadImage(avatar.source)
        onImageLoaded: canvas.requestPaint()
        onPaint: {
            const ctx = canvas.getContext("2d")
            ctx.reset()
            if (!canvas.isImageLoaded(avatar.source))
                return
            ctx.save()
            ctx.beginPath()
            ctx.arc(canvas.width / 2, canvas.height / 2, Math.min(canvas.width, canvas.height) / 2, 0, 2 * Math.PI)
            ctx.closePath()
            ctx.clip()
            ctx.drawImage(avatar.source, 0, 0, canvas.width, canvas.height)
            ctx.restore()
        }
    }
}
