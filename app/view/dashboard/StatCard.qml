import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// One statistic of the home dashboard: its name and its icon on a tinted
// square, its count below them; a tap anywhere opens the statistic's page.
//   label, value    the texts shown
//   iconSet, glyph  the icon ("outline" or "line", code point)
//   accent          the icon's colour, and its square's at 10 %
//   signal tap()
// Tab reaches the card (a link named by its label and count); Enter or Space
// opens its page.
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

    // A link to the statistic's page: Tab reaches it, Enter or Space opens it.
    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: card.label + ": " + card.value
    function accessiblePressAction(): void { card.tap() }
    Keys.onReturnPressed: card.tap()
    Keys.onEnterPressed: card.tap()
    Keys.onSpacePressed: card.tap()

    HoverHandler { cursorShape: Qt.PointingHandCursor }
    FocusRing { parent: card; radius: Theme.cardRadius + 3 }

    // The name beside the icon (on up to three lines when it needs them: a
    // long name of three words stands whole beside the icon at 1280), the
    // count under both, across the whole card, so that long counts show whole.
    ColumnLayout {
        width: parent.width
        height: parent.height
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            MyText {
                objectName: "statLabel"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                text: card.label
                type: "bodySmall"
                fontWeight: 600
                muted: true
                maxLines: 3
                overflow: "ellipsis"
            }

            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.alignment: Qt.AlignTop
                radius: 8
                color: Theme.withAlpha(card.accent, 26)

                MyIcon {
                    anchors.centerIn: parent
                    set: card.iconSet
                    code: card.glyph
                    size: 20
                    // A shade of the accent that reads on its tint: lighter on
                    // the dark card, darker on the light one.
                    color: Theme.dark ? Qt.lighter(card.accent, 1.5) : Qt.darker(card.accent, 1.5)
                }
            }
        }

        Item { Layout.fillHeight: true }

        MyText {
            objectName: "statValue"
            Layout.fillWidth: true
            text: card.value
            type: "titleLarge"
            fontWeight: 700
            xMuted: true
            maxLines: 1
            softWrap: false
            overflow: "ellipsis"
        }
    }
}
