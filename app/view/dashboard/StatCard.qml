import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// One statistic of the home dashboard: its name above its count, its icon on
// a tinted square; a tap anywhere opens the statistic's page.
//   label, value    the texts shown
//   iconSet, glyph  the icon ("outline" or "line", code point)
//   accent          the icon's colour, and its square's at 10 %
//   signal tap()
MyCard {
    id: card

    property string label
    property string value
    property string iconSet: "outline"
    property int glyph
    property color accent

    height: 150
    paddingAll: 24
    shadow: MyShadow { elevation: 0.7 }

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    RowLayout {
        width: parent.width
        height: parent.height
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 8

            MyText {
                Layout.fillWidth: true
                text: card.label
                type: "bodySmall"
                fontWeight: 600
                muted: true
                maxLines: 1
                overflow: "ellipsis"
            }
            MyText {
                objectName: "statValue"
                Layout.fillWidth: true
                text: card.value
                type: "titleLarge"
                fontWeight: 700
                xMuted: true
                maxLines: 1
                overflow: "ellipsis"
            }
        }

        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Layout.alignment: Qt.AlignVCenter
            radius: 8
            color: Theme.withAlpha(card.accent, 26)

            MyIcon {
                anchors.centerIn: parent
                set: card.iconSet
                code: card.glyph
                size: 20
                color: card.accent
            }
        }
    }
}
