import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia.Core

// A picture at an address the gateway names, covering the item (scaled,
// centred, the rest cut off) with rounded corners; see GatewayImages for how
// it is fetched. The item holds its picture while it lives: fetched once, and
// made again from the same bytes for each size it takes; a fetch under way
// ends with the item (its page left). While it loads a quiet box with a
// picture glyph stands in its place; one that cannot be had says so and why
// there (a broken picture and the reason on a small item, the sentence and the
// reason on a large one), heard as one sentence, and is asked for again when
// the item comes back into sight or is made again (its list reloaded).
//   url            the picture's address (absolute http or https)
//   radius         the corner radius (default 8)
//   fit            the picture whole instead, at the left, as wide as it is
//                  and no wider than the item; the item's implicit height
//                  follows it (a plot)
//   failed         it could not be had
//   failureText    why (empty while it loads or once it came)
Item {
    id: picture

    property string url
    property real radius: 8
    property bool fit: false
    readonly property alias status: image.status
    readonly property bool failed: held.failed || image.status === Image.Error
    // A picture that came but cannot be read is known as an error of the
    // image a moment before its holder hears of it.
    readonly property string failureText: !picture.failed ? ""
                                          : held.failureText.length > 0 ? held.failureText : qsTrId("picture_unreadable")
    // Room for the sentence as well as the reason.
    readonly property bool _roomy: picture.width >= 200 && (picture.fit || picture.height >= 100)

    GatewayPicture {
        id: held
        url: picture.url
        item: picture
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
        id: box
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
            objectName: "pictureFailure"
            x: picture._roomy ? 16 : 8
            width: parent.width - 2 * failure.x
            anchors.verticalCenter: parent.verticalCenter
            // On a small picture, above its foot, where pages lay a caption.
            anchors.verticalCenterOffset: picture._roomy ? 0 : -10
            visible: picture.failed
            spacing: picture._roomy ? 4 : 2
            // The danger colour, in a shade that reads on the box (over a card).
            readonly property color ink: Theme.readableOn(Theme.contentTheme.danger,
                                                          Theme.tintOver(Theme.contentTheme.secondary, 30, Theme.theme.cardColor), 4.5)
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTrId("picture_not_loaded_because").arg(picture.failureText)
            // A reason cut on a small picture shows whole under the pointer.
            HoverHandler {
                id: failureHover
            }
            ToolTip.visible: failureHover.hovered && reason.label.truncated
            ToolTip.text: picture.failureText
            ToolTip.delay: 400
            MyIcon {
                Layout.alignment: Qt.AlignHCenter
                visible: !picture._roomy
                name: "broken_image"
                set: "material"
                size: 24
                color: Theme.contentTheme.danger
            }
            MyText {
                Layout.fillWidth: true
                visible: picture._roomy
                text: qsTrId("picture_not_loaded")
                textAlign: "center"
                fontWeight: 600
                color: failure.ink
                Accessible.ignored: true
            }
            MyText {
                id: reason
                objectName: "pictureFailureText"
                Layout.fillWidth: true
                text: picture.failureText
                type: picture._roomy ? "" : "bodySmall"
                textAlign: "center"
                maxLines: picture._roomy ? 0 : 3
                overflow: picture._roomy ? "clip" : "ellipsis"
                color: failure.ink
                Accessible.ignored: true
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
        source: picture.fit ? (picture._width > 0 ? GatewayImages.fittedSource(picture.url, held.attempt) : "")
                : picture._width > 0 && picture._height > 0
                ? GatewayImages.source(picture.url, picture.radius * Screen.devicePixelRatio, held.attempt) : ""
        sourceSize.width: picture._width
        sourceSize.height: picture.fit ? 0 : picture._height
    }
}
