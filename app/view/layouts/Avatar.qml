import QtQuick
import Norvia.Core

// The account picture, cropped to a circle.
Item {
    id: avatar
    property real size: 28
    readonly property url source: Assets.url("assets/images/users/avatar-11.jpg")
    implicitWidth: size
    implicitHeight: size

    Canvas {
        id: canvas
        anchors.fill: parent
        Component.onCompleted: loadImage(avatar.source)
        onImageLoaded: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            if (!isImageLoaded(avatar.source))
                return
            ctx.save()
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, Math.min(width, height) / 2, 0, 2 * Math.PI)
            ctx.closePath()
            ctx.clip()
            ctx.drawImage(avatar.source, 0, 0, width, height)
            ctx.restore()
        }
    }
}
