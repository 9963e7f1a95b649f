import QtQuick
import QtQuick.Controls

// The whole text of a MyText cut with an ellipsis, shown while the pointer
// rests on it (MyText makes it the first time it cuts its text).
Item {
    id: tip

    required property MyText target

    anchors.fill: parent

    HoverHandler {
        id: hover
        enabled: tip.target._elided
    }

    ToolTip.text: tip.target.text
    ToolTip.visible: hover.hovered && tip.target._elided
    ToolTip.delay: 400
}
