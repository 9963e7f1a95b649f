pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A vertical timeline: one tile per entry, in order, each with an outlined dot
// on the line and dashed connectors above and below it. Entries at even
// positions lie right of the line with their text aligned to the start, those
// at odd positions left of it with their text aligned to the end, so the text
// always faces the line. The view is as tall as its tiles.
//   model   rows with "title", "date", "description" and "likes" ([{emoji, count}])
// objectNames: "timelineEntry:<position>", "timelineTitle:<position>",
// "timelineDescription:<position>", "timelineLikes:<position>",
// "timelineDot:<position>".
Column {
    id: timeline

    property var model
    // The gap between the line and a card.
    readonly property real gutter: 28

    spacing: 0

    Repeater {
        model: timeline.model
        delegate: Item {
            id: tile
            required property int index
            required property string title
            required property string date
            required property string description
            required property var likes
            readonly property bool startSide: tile.index % 2 === 0
            readonly property real centre: Math.round(timeline.width / 2)
            readonly property real cardWidth: Math.max(0, timeline.width / 2 - timeline.gutter)

            objectName: "timelineEntry:" + tile.index
            width: timeline.width
            height: card.height + 32

            // Connector above the dot.
            DashedLine {
                x: tile.centre - 1
                y: 0
                height: dot.y
            }
            Rectangle {
                id: dot
                objectName: "timelineDot:" + tile.index
                x: tile.centre - width / 2
                y: 28
                width: 16
                height: 16
                radius: 8
                color: Theme.contentTheme.background
                border.width: 2
                border.color: Theme.primaryColor
            }
            // Connector below the dot.
            DashedLine {
                x: tile.centre - 1
                y: dot.y + dot.height
                height: tile.height - y
            }

            MyCard {
                id: card
                x: tile.startSide ? tile.centre + timeline.gutter - 8 : tile.centre - timeline.gutter + 8 - width
                y: 16
                width: tile.cardWidth - 8
                borderRadiusAll: 8
                paddingAll: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 12

                    MyText {
                        objectName: "timelineTitle:" + tile.index
                        Layout.fillWidth: true
                        text: tile.title
                        fontWeight: 600
                        textAlign: tile.startSide ? "start" : "end"
                        maxLines: 1
                        softWrap: false
                        overflow: "ellipsis"
                    }
                    MyText {
                        Layout.fillWidth: true
                        text: tile.date
                        type: "bodySmall"
                        muted: true
                        textAlign: tile.startSide ? "start" : "end"
                        maxLines: 1
                        softWrap: false
                        overflow: "ellipsis"
                    }
                    MyText {
                        objectName: "timelineDescription:" + tile.index
                        Layout.fillWidth: true
                        text: tile.description
                        type: "bodySmall"
                        fontWeight: 600
                        muted: true
                        textAlign: tile.startSide ? "start" : "end"
                    }
                    Flow {
                        objectName: "timelineLikes:" + tile.index
                        Layout.fillWidth: true
                        visible: tile.likes.length > 0
                        spacing: 16
                        layoutDirection: tile.startSide ? Qt.LeftToRight : Qt.RightToLeft

                        Repeater {
                            model: tile.likes
                            delegate: Rectangle {
                                id: chip
                                required property var modelData
                                width: chipRow.implicitWidth + 20
                                height: chipRow.implicitHeight + 8
                                radius: height / 2
                                color: Theme.withAlpha(Theme.contentTheme.secondary, 30)

                                Row {
                                    id: chipRow
                                    anchors.centerIn: parent
                                    spacing: 8
                                    MyText {
                                        text: chip.modelData.emoji
                                        type: "bodySmall"
                                        softWrap: false
                                    }
                                    MyText {
                                        text: chip.modelData.count
                                        type: "bodySmall"
                                        fontWeight: 600
                                        softWrap: false
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // A vertical dashed line 2 wide.
    component DashedLine: Item {
        id: dashes
        width: 2
        clip: true

        Repeater {
            model: Math.max(0, Math.ceil(dashes.height / 8))
            delegate: Rectangle {
                required property int index
                y: index * 8
                width: 2
                height: 4
                color: Theme.withAlpha(Theme.primaryColor, 120)
            }
        }
    }
}
