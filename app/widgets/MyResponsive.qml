import QtQuick
import Norvia.Core

// MyResponsive: tells its children the screen class of the window's width.
//   screenMediaType  "xs" (< 576), "sm" (< 769), "md" (< 1200), "lg" (< 1400),
//                    "xl" (< 1800) or "xxl"; read-only
//   windowWidth      the window's width; read-only
//   atLeast(cls)     whether the class is `cls` or a larger one
//   builder          optional Component shown in place of the children; it
//                    reads `screenMediaType` from this item
// Unless width/height are set it takes its children's widest implicit width
// and tallest height.
Item {
    id: root

    readonly property real windowWidth: Window.width
    readonly property string screenMediaType: MyScreenMedia.typeFromWidth(root.windowWidth)
    property Component builder

    function atLeast(cls: string): bool {
        return MyScreenMedia.typeIndex(root.screenMediaType) >= MyScreenMedia.typeIndex(cls)
    }

    implicitWidth: {
        let widest = 0
        for (let i = 0; i < root.children.length; ++i)
            widest = Math.max(widest, root.children[i].implicitWidth)
        return widest
    }
    implicitHeight: {
        let tallest = 0
        for (let i = 0; i < root.children.length; ++i)
            tallest = Math.max(tallest, root.children[i].height)
        return tallest
    }

    Loader {
        active: root.builder !== null
        sourceComponent: root.builder
        width: root.width
    }
}
