pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Norvia.Core

// The whole text of a MyText cut with an ellipsis, shown while the pointer
// rests on it (MyText makes it the first time it cuts its text). The tip draws
// the text as its MyText does: plain unless that one says otherwise. Its
// bubble, a pop-up, is built the first time the pointer comes: a text cut
// while its page is laid out, or taken down (a condensed menu's entries),
// builds no pop-up then.
Item {
    id: tip

    required property MyText target
    property ToolTip _bubble: null

    anchors.fill: parent

    HoverHandler {
        id: hover
        enabled: tip.target._elided
        onHoveredChanged: {
            if (hover.hovered && tip._bubble === null && MyKit.canBuildIn(tip))
                tip._bubble = bubbleComponent.createObject(tip) as ToolTip
        }
    }

    Component {
        id: bubbleComponent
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
}
