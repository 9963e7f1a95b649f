import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A file the user picked, before it is sent: its picture, or, for a file this
// machine cannot draw (no picture, or one too large to decode), an image
// glyph over its name. The controller says which (PickedFile::showsAsPicture);
// a picture that still fails to load shows its name too.
//   url, name     the file's address and its own name
//   picture       whether to draw it as a picture
//   nameTileName  the objectName of the name tile ("<nameTileName>" and its
//                 text "pickedName")
Item {
    id: tile

    property string url
    property string name
    property bool picture: true
    property string nameTileName
    property real radius: 8

    Image {
        id: image
        anchors.fill: parent
        visible: tile.picture && image.status !== Image.Error
        source: tile.picture ? tile.url : ""
        sourceSize.width: tile.width * 2
        sourceSize.height: tile.height * 2
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        clip: true
    }
    Rectangle {
        objectName: tile.nameTileName
        anchors.fill: parent
        visible: !image.visible
        radius: tile.radius
        color: Theme.withAlpha(Theme.contentTheme.secondary, 30)
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Math.min(10, tile.width / 10)
            anchors.topMargin: Math.min(28, tile.height / 4)
            spacing: 6
            MyIcon {
                Layout.alignment: Qt.AlignHCenter
                name: "image"
                size: 24
                color: Theme.contentTheme.muted
            }
            MyText {
                objectName: "pickedName"
                Layout.fillWidth: true
                text: tile.name
                type: "bodySmall"
                textAlign: "center"
                maxLines: 2
                overflow: "ellipsis"
            }
        }
    }
}
