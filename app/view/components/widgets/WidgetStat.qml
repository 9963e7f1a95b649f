pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A statistic card of the dashboard widgets page (150 high): on the left the
// title, the value and the trend line, spread over the card's height; on the
// right the glyph tile. Three looks (`kind`):
//   "first"   filled by `fill` (white texts, a translucent badge) or the card
//             colour (a success badge); the badge holds the trend glyph and
//             text; the tile is `tile` (translucent white on a filled card)
//   "second"  a badge of the trend text (info, or translucent white on a
//             filled card); the tile is `tile` (the card colour when unset)
//             with corners `tileRadius`, its glyph in `glyphColor`
//   "third"   trend glyph and text in success (rise) or danger (fall); the
//             tile is `tile` with corners 2
GallerySection {
    id: stat

    property string kind: "first"
    property string title
    property string value
    property bool rise: true
    property bool trendGlyph: true
    property string trend
    property string glyph
    property color fill: "transparent"
    property color tile: "transparent"
    property color glyphColor: "white"
    property real tileRadius: 4

    readonly property bool filled: stat.fill.a > 0
    readonly property color ink: stat.filled ? "white" : Theme.theme.colorScheme.surfaceForeground
    readonly property color trendColor: stat.rise ? Theme.contentTheme.success : Theme.contentTheme.danger
    // The tile's colour as drawn over the card.
    readonly property color tileShown: stat.kind === "first" && stat.filled ? Qt.tint(stat.fill, Qt.rgba(1, 1, 1, 70 / 255))
                                     : stat.kind === "second" && stat.tile.a === 0 ? Theme.theme.cardColor : stat.tile

    color: stat.filled ? stat.fill : Theme.theme.cardColor

    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 102
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            MyText {
                objectName: "statTitle"
                Layout.fillWidth: true
                text: stat.title
                type: "bodyMedium"
                muted: !stat.filled
                fontWeight: stat.kind === "second" ? 500 : 600
                color: stat.ink
                maxLines: 1
                softWrap: false
                overflow: "ellipsis"
                // The title and the value are read whole: in a narrow card
                // they are drawn smaller rather than cut.
                label.fontSizeMode: Text.HorizontalFit
                label.minimumPixelSize: 10
            }
            Item { Layout.fillHeight: true }
            MyText {
                objectName: "statValue"
                Layout.fillWidth: true
                text: stat.value
                type: "titleLarge"
                fontWeight: stat.kind === "third" ? 700 : 600
                muted: stat.kind === "second" && !stat.filled
                xMuted: stat.kind === "third"
                color: stat.ink
                maxLines: 1
                softWrap: false
                overflow: "ellipsis"
                label.fontSizeMode: Text.HorizontalFit
                label.minimumPixelSize: 14
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                Layout.fillWidth: true
                spacing: 4

                // The badge of the first and second looks.
                MyContainer {
                    visible: stat.kind !== "third"
                    padding: stat.kind === "first" ? MySpacing.all(2) : MySpacing.xy(4, 3)
                    // On a filled card white at alpha 36 over the card's fill.
                    color: stat.filled ? Qt.tint(stat.fill, Qt.rgba(1, 1, 1, 36 / 255))
                                       : (stat.kind === "first" ? Theme.contentTheme.success : Theme.contentTheme.info)
                    Row {
                        spacing: 4
                        MyIcon {
                            visible: stat.kind === "first"
                            anchors.verticalCenter: parent.verticalCenter
                            name: stat.rise ? "arrowUpLine" : "arrowDownLine"
                            set: "line"
                            size: 12
                            color: "white"
                        }
                        MyText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: stat.trend
                            type: "labelSmall"
                            fontWeight: 600
                            color: "white"
                            softWrap: false
                        }
                    }
                }
                // The trend of the third look.
                MyIcon {
                    visible: stat.kind === "third"
                    name: stat.rise ? "arrowUpLine" : "arrowDownLine"
                    set: "line"
                    size: 12
                    color: stat.trendColor
                }
                MyText {
                    visible: stat.kind === "third"
                    text: stat.trend
                    type: "bodyMedium"
                    color: stat.trendColor
                    muted: true
                    softWrap: false
                }
                MyText {
                    Layout.fillWidth: true
                    text: "Since last month"
                    type: stat.kind === "first" ? "labelSmall" : "bodyMedium"
                    muted: !stat.filled
                    xMuted: stat.kind === "second" && !stat.filled
                    color: stat.ink
                    maxLines: 1
                    overflow: "ellipsis"
                }
            }
        }

        // The glyph tile.
        MyContainer {
            Layout.alignment: Qt.AlignTop
            padding: 8
            borderRadiusAll: stat.kind === "first" ? 8 : stat.kind === "second" ? stat.tileRadius : 2
            color: stat.tileShown
            MyIcon {
                name: stat.glyph
                set: "line"
                size: 20
                color: stat.kind === "second" ? stat.glyphColor : "white"
            }
        }
    }
}
