import QtQuick
import Norvia.Core

// MyResponsive: tells its children the screen class of the window's width.
//   screenMediaType  "xs" (< 576), "sm" (< 769), "md" (< 1200), "lg" (< 1400),
//                    "xl" (< 1800) or "xxl"; read-only
//   windowWidth      the window's width; read-only
//   atLeast(cls)     whether the class is `cls` or a larger one
//   builder          optional Component shown in place of the children; it
//                    reads `screenMediaType` from this item
// It sizes itself to its children unless width/height are set.
Item {
    id: root

    readonly property real windowWidth: Window.width
    readonly property string screenMediaType: MyScreenMedia.typeFromWidth(root.windowWidth)
    property Component builder

    function atLeast(cls: string): bool {
        return MyScreenMedia.typeIndex(root.screenMediaType) >= MyScreenMedia.typeIndex(cls)
    }

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height

    Loader {
        active: root.builder !== null
        sourceComponent: root.builder
        width: root.width
    }
}
