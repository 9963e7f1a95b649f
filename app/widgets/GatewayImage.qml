import QtQuick
import Norvia.Core

// A picture at an address the gateway names, covering the item (scaled,
// centred, the rest cut off) with rounded corners; see GatewayImages for how
// it is fetched. While it loads, and when it cannot be had, a quiet box with
// a picture glyph stands in its place.
//   url      the picture's address (absolute http or https)
//   radius   the corner radius (default 8)
Item {
    id: picture

    property string url
    property real radius: 8
    readonly property alias status: image.status

    // The picture is asked for at the size shown; a window being resized asks
    // once it has settled.
    property int _width: 0
    property int _height: 0
    function _measure(): void {
        picture._width = Math.round(picture.width * Screen.devicePixelRatio)
        picture._height = Math.round(picture.height * Screen.devicePixelRatio)
    }
    onWidthChanged: settle.restart()
    onHeightChanged: settle.restart()
    Component.onCompleted: picture._measure()
    Timer {
        id: settle
        interval: 150
        onTriggered: picture._measure()
    }

    Rectangle {
        anchors.fill: parent
        visible: image.status !== Image.Ready
        radius: picture.radius
        color: Theme.withAlpha(Theme.contentTheme.secondary, 30)

        MyIcon {
            anchors.centerIn: parent
            name: "image"
            size: 28
            color: Theme.contentTheme.muted
        }
    }

    Image {
        id: image
        anchors.fill: parent
        asynchronous: true
        cache: true
        fillMode: Image.PreserveAspectCrop
        source: picture._width > 0 && picture._height > 0
                ? GatewayImages.source(picture.url, picture.radius * Screen.devicePixelRatio) : ""
        sourceSize.width: picture._width
        sourceSize.height: picture._height
    }
}
