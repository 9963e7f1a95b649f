import QtQuick
import Norvia

// The chart layer's tooltip: a small dark box with its text (lines split on
// "\n"), placed above a point of its parent and kept inside it. show(text, at)
// shows it; it hides after `duration` ms or on hide().
Rectangle {
    id: tip

    property int duration: 2500
    property string text

    function show(text: string, at: point) {
        tip.text = text
        const w = tip.width
        const h = tip.height
        tip.x = Math.max(0, Math.min(at.x - w / 2, tip.parent.width - w))
        tip.y = at.y - h - 10 >= 0 ? at.y - h - 10 : Math.min(at.y + 14, tip.parent.height - h)
        tip.visible = true
        hideTimer.restart()
    }
    function hide() {
        tip.visible = false
        hideTimer.stop()
    }

    objectName: "chartTip"
    visible: false
    z: 50
    width: Math.min(label.implicitWidth + 20, tip.parent ? tip.parent.width : 240)
    height: label.implicitHeight + 12
    radius: 6
    color: ChartTheme.tipColor

    MyText {
        id: label
        objectName: "chartTipText"
        x: 10
        y: 6
        width: tip.width - 20
        text: tip.text
        type: "bodySmall"
        fontWeight: 500
        color: ChartTheme.tipTextColor
    }

    Timer {
        id: hideTimer
        interval: tip.duration
        onTriggered: tip.visible = false
    }
}
