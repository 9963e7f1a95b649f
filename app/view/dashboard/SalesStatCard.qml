import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A statistic of the sales dashboard: its title, value and change pill (green
// when the statistic rose, red otherwise) beside its icon on a square of its
// palette colour.
//   stat   the DashboardStat's roles (title, value, changeGlyph, changeText,
//          glyph, glyphSet, colorName, rising)
MyCard {
    id: card

    required property var stat

    height: 140
    paddingAll: 24
    shadow: MyShadow { elevation: 0.7 }

    RowLayout {
        width: parent.width
        height: parent.height
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            // The title and the value are read whole: where six cards share a
            // row they are drawn smaller rather than cut.
            MyText {
                objectName: "statTitle"
                Layout.fillWidth: true
                text: card.stat.title
                type: "bodySmall"
                fontWeight: 600
                muted: true
                maxLines: 1
                softWrap: false
                overflow: "ellipsis"
                label.fontSizeMode: Text.HorizontalFit
                label.minimumPixelSize: 9
            }
            Item { Layout.fillHeight: true }
            MyText {
                objectName: "statValue:" + card.stat.title
                Layout.fillWidth: true
                text: card.stat.value
                type: "titleLarge"
                fontWeight: 700
                xMuted: true
                maxLines: 1
                softWrap: false
                overflow: "ellipsis"
                label.fontSizeMode: Text.HorizontalFit
                label.minimumPixelSize: 14
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Rectangle {
                    objectName: "statPill:" + card.stat.title
                    readonly property bool rising: card.stat.rising
                    implicitWidth: pill.implicitWidth + 6
                    implicitHeight: pill.implicitHeight + 6
                    radius: 2
                    color: card.stat.rising ? Theme.contentTheme.success : Theme.contentTheme.danger
                    Row {
                        id: pill
                        x: 3
                        y: 3
                        spacing: 3
                        MyIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            code: card.stat.changeGlyph
                            size: 12
                            color: "white"
                        }
                        MyText {
                            objectName: "statChange:" + card.stat.title
                            anchors.verticalCenter: parent.verticalCenter
                            text: card.stat.changeText
                            type: "bodySmall"
                            fontSize: 10
                            fontWeight: 600
                            color: "white"
                            softWrap: false
                        }
                    }
                }
                MyText {
                    Layout.fillWidth: true
                    text: "Since last month"
                    type: "bodySmall"
                    muted: true
                    maxLines: 1
                    softWrap: false
                    overflow: "ellipsis"
                }
            }
        }

        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Layout.alignment: Qt.AlignVCenter
            radius: 8
            color: Theme.color(card.stat.colorName)
            MyIcon {
                anchors.centerIn: parent
                set: card.stat.glyphSet
                code: card.stat.glyph
                size: 20
                // White, except on the warning yellow, where it would not read.
                color: Theme.onColor(card.stat.colorName)
            }
        }
    }
}
