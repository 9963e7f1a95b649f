import QtQuick
import QtQuick.Layouts
import Norvia.Core

// A picture at an address the gateway names, covering the item (scaled,
// centred, the rest cut off) with rounded corners; see GatewayImages for how
// it is fetched. The item holds its picture while it lives: fetched once, and
// made again from the same bytes for each size it takes; a fetch under way
// ends with the item (its page left). While it loads, and when it cannot be
// had, a quiet box with a picture glyph stands in its place.
//   url            the picture's address (absolute http or https)
//   radius         the corner radius (default 8)
//   fit            the picture whole instead, at the left, as wide as it is
//                  and no wider than the item; the item's implicit height
//                  follows it (a plot)
//   failureShown   the box says why a picture that cannot be had failed
//   failureText    why it failed (empty while it loads or once it came)
Item {
    id: picture

    property string url
    property real radius: 8
    property bool fit: false
    property bool failureShown: false
    readonly property alias status: image.status
    readonly property string failureText: image.status === Image.Error ? GatewayImages.failureOf(picture.url) : ""

    GatewayPicture {
        url: picture.url
    }

    implicitHeight: !picture.fit ? 0
                    : image.status === Image.Ready ? image.implicitHeight / Screen.devicePixelRatio
                    : failure.visible ? failure.implicitHeight + 32 : 120

    // The picture is made at the size shown (from the bytes held); a window
    // being resized asks once it has settled.
    property int _width: 0
    property int _height: 0
    function _measure(): void {
        picture._width = Math.round(picture.width * Screen.devicePixelRatio)
        picture._height = Math.round(picture.height * Screen.devicePixelRatio)
    }
    onWidthChanged: settle.restart()
    onHeightChanged: if (!picture.fit) settle.restart()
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
            visible: !failure.visible
            name: "image"
            size: 28
            color: Theme.contentTheme.muted
        }
        ColumnLayout {
            id: failure
            x: 16
            width: parent.width - 32
            anchors.verticalCenter: parent.verticalCenter
            visible: picture.failureShown && picture.failureText.length > 0
            spacing: 4
            MyText {
                Layout.fillWidth: true
                text: qsTrId("picture_not_loaded")
                textAlign: "center"
                fontWeight: 600
                color: Theme.contentTheme.danger
            }
            MyText {
                objectName: "pictureFailureText"
                Layout.fillWidth: true
                text: picture.failureText
                textAlign: "center"
                color: Theme.contentTheme.danger
            }
        }
    }

    Image {
        id: image
        width: picture.fit ? Math.min(picture.width, image.implicitWidth / Screen.devicePixelRatio) : picture.width
        height: picture.fit ? image.implicitHeight / Screen.devicePixelRatio : picture.height
        asynchronous: true
        cache: true
        fillMode: picture.fit ? Image.PreserveAspectFit : Image.PreserveAspectCrop
        source: picture.fit ? (picture._width > 0 ? GatewayImages.fittedSource(picture.url) : "")
                : picture._width > 0 && picture._height > 0
                ? GatewayImages.source(picture.url, picture.radius * Screen.devicePixelRatio) : ""
        sourceSize.width: picture._width
        sourceSize.height: picture.fit ? 0 : picture._height
    }
}
