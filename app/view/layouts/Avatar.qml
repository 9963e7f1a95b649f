import QtQuick
import Qt5Compat.GraphicalEffects
import Norvia.Core

// The account picture, cropped to a circle.
Item {
    id: avatar
    property real size: 28
    implicitWidth: size
    implicitHeight: size

    Image {
        id: picture
        anchors.fill: parent
        source: Assets.url("assets/images/users/avatar-11.jpg")
        sourceSize: Qt.size(avatar.size * 2, avatar.size * 2)
        fillMode: Image.PreserveAspectCrop
        visible: false
    }
    Rectangle {
        id: mask
        anchors.fill: parent
        radius: width / 2
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        source: picture
        maskSource: mask
    }
}
