pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// One card of the kanban board: the date and the priority badge, the title,
// the project tag and the comments, the people's pictures (overlapping) and
// the card's menu ("Edit", "Delete", "Add People", "Leave", which only close it).
//   title, priority, priorityColor, priorityInk, dateText, projectTag,
//   commentsText, avatars   the card's fields
// objectNames: "cardDate:<title>", "cardPriority:<title>", "cardComments:<title>",
// "cardAvatar:<title>:<n>", "cardMenuButton:<title>", "cardMenu:<title>".
// A plain frame rather than MyCard: the kit card's tap handler takes the
// press that the board's drag area under the card needs.
Rectangle {
    id: card

    property string title
    property string priority
    property color priorityColor
    property color priorityInk
    property string dateText
    property string projectTag
    property string commentsText
    property var avatars: []

    color: Theme.theme.cardColor
    radius: 8
    implicitHeight: Math.max(40, content.implicitHeight + 24)

    ColumnLayout {
        id: content
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            MyText {
                objectName: "cardDate:" + card.title
                Layout.fillWidth: true
                text: card.dateText
                type: "bodySmall"
                muted: true
                maxLines: 1
                softWrap: false
                overflow: "ellipsis"
            }
            Rectangle {
                objectName: "cardPriority:" + card.title
                readonly property string label: card.priority
                implicitWidth: badge.implicitWidth + 12
                implicitHeight: badge.implicitHeight + 4
                radius: 4
                color: card.priorityColor
                MyText {
                    id: badge
                    anchors.centerIn: parent
                    text: card.priority
                    type: "bodySmall"
                    fontSize: 12
                    color: card.priorityInk
                    softWrap: false
                }
            }
        }

        MyText {
            Layout.fillWidth: true
            text: card.title
            fontWeight: 600
            maxLines: 2
            overflow: "ellipsis"
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            MyIcon {
                set: "line"
                name: "briefcase4Line"
                size: 16
                color: Theme.contentTheme.muted
            }
            MyText {
                Layout.maximumWidth: 140
                text: card.projectTag
                muted: true
                fontWeight: 600
                maxLines: 1
                softWrap: false
                overflow: "ellipsis"
            }
            MyIcon {
                Layout.leftMargin: 10
                set: "line"
                name: "discussLine"
                size: 16
                color: Theme.contentTheme.muted
            }
            MyText {
                objectName: "cardComments:" + card.title
                Layout.fillWidth: true
                text: card.commentsText
                muted: true
                fontWeight: 600
                maxLines: 1
                softWrap: false
                overflow: "ellipsis"
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Item {
                Layout.fillWidth: true
                implicitHeight: 32
                Repeater {
                    model: card.avatars
                    delegate: Rectangle {
                        id: ring
                        required property int index
                        required property string modelData
                        objectName: "cardAvatar:" + card.title + ":" + ring.index
                        readonly property string source: ring.modelData
                        x: 20 * ring.index
                        width: 32
                        height: 32
                        radius: 16
                        color: Theme.theme.cardColor
                        CircleImage {
                            anchors.centerIn: parent
                            size: 28
                            source: ring.modelData
                        }
                    }
                }
            }
            MyIcon {
                id: menuButton
                objectName: "cardMenuButton:" + card.title
                name: "ellipsisVertical"
                size: 16
                activeFocusOnTab: true
                // A glyph is no part of a reader's tree; this one is a button.
                Accessible.ignored: false
                Accessible.role: Accessible.ButtonMenu
                function accessiblePressAction(): void { menu.open() }
                Accessible.name: qsTrId("more") + " " + card.title
                ReaderState.expanded: menu.visible
                Keys.onReturnPressed: menu.open()
                Keys.onSpacePressed: menu.open()
                FocusRing {}
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8
                    cursorShape: Qt.PointingHandCursor
                    onClicked: menu.open()
                }

                Menu {
                    id: menu
                    objectName: "cardMenu:" + card.title
                    title: menuButton.Accessible.name
                    x: -140
                    y: 30
                    width: 160
                    Material.theme: Theme.dark ? Material.Dark : Material.Light
                    Material.background: Theme.theme.colorScheme.surface

                    KanbanMenuEntry { label: qsTrId("edit"); glyph: "editBoxLine" }
                    KanbanMenuEntry { label: qsTrId("delete"); glyph: "deleteBin6Line" }
                    KanbanMenuEntry { label: qsTrId("add_people"); glyph: "userAddLine" }
                    KanbanMenuEntry { label: qsTrId("leave"); glyph: "logoutCircleLine" }
                }
            }
        }
    }
}
