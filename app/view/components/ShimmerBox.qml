import QtQuick

// A grey box of a loading placeholder that shimmers: a band of the highlight
// colour sweeps across its base colour from left to right. The sweep is the
// page's `phase` (0 to 1, one pass), so every box of a page sweeps together.
//   base, highlight   the two colours
//   phase             where the sweep stands
//   radius            the corners (default 4)
Rectangle {
    id: box

    property color base
    property color highlight
    property real phase: 0

    readonly property real _band: Math.max(box.width * 0.4, 60)

    radius: 4
    color: box.base
    clip: true

    Rectangle {
        objectName: "shimmerBand"
        x: -box._band + box.phase * (box.width + box._band)
        width: box._band
        height: box.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(box.highlight.r, box.highlight.g, box.highlight.b, 0) }
            GradientStop { position: 0.5; color: box.highlight }
            GradientStop { position: 1; color: Qt.rgba(box.highlight.r, box.highlight.g, box.highlight.b, 0) }
        }
    }
}
