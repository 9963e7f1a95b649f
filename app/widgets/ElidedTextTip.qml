import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The whole text of a MyText cut with an ellipsis, shown while the pointer
// rests on it (MyText makes it the first time it cuts its text). The tip draws
// the text as its MyText does: plain unless that one says otherwise.
Item {
    id: tip

    required property MyText target

    anchors.fill: parent

    HoverHandler {
        id: hover
        enabled: tip.target._elided
    }

    ToolTip {
        id: bubble
        text: tip.target.text
        visible: hover.hovered && tip.target._elided
        delay: 400
        contentItem: Text {
            text: bubble.text
            textFormat: tip.target.textFormat
            font: bubble.font
            wrapMode: Text.Wrap
            color: bubble.Material.foreground
        }
    }
}
