pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The notifications page: the signed-in user's notifications as cards (title,
// text, picture when there is one, sending time, and the "broadcast" mark on
// a tinted card for those sent to everyone), read only. The refresh button
// loads them again; a failed refresh keeps the cards. Tab reaches the list,
// the arrow keys move through it.
PageScaffold {
    id: screen
    objectName: "NotificationsScreen"

    readonly property NotificationsController controller:
        ControllerRegistry.put("NotificationsController", "") as NotificationsController

    title: qsTrId("notifications")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("notifications") }]
    list: screen.controller
    empty: screen.controller.loaded && screen.controller.notifications.count === 0
    emptyText: qsTrId("no_notifications")
    fill: true
    tools: [
        ToolButton {
            id: refresh
            function accessiblePressAction(): void { MyKit.click(refresh) }
            // The kit's ring: the style's own focus mark is a faint halo.
            FocusRing { id: refreshRing; shown: refreshRing.keyFocus(refresh); gap: -2; radius: width / 2 }
            objectName: "refreshNotifications"
            implicitWidth: 40
            implicitHeight: 40
            enabled: !screen.controller.loading
            Accessible.name: qsTrId("refresh")
            ToolTip.text: qsTrId("refresh")
            ToolTip.visible: refresh.hovered
            ToolTip.delay: 600
            contentItem: MyIcon {
                name: "refreshLine"
                set: "line"
                size: 22
            }
            onClicked: screen.controller.loadNotifications()
            Keys.onReturnPressed: screen.controller.loadNotifications()
            Keys.onEnterPressed: screen.controller.loadNotifications()
        }
    ]

    ListView {
        id: cards
        FocusPlace.rows: cards.count
        objectName: "notificationList"
        anchors.fill: parent
        anchors.leftMargin: Theme.flexSpacing
        anchors.rightMargin: Theme.flexSpacing
        clip: true
        spacing: 16
        model: screen.controller.notifications
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: true
        keyNavigationEnabled: true
        highlightMoveDuration: 0
        // A reader meets the cards as a list's (told of the current one as it moves).
        Accessible.role: Accessible.List
        Accessible.name: qsTrId("notifications")
        ScrollBar.vertical: KitScrollBar {}
        // A reloaded list has no current card: the focus starts at the first.
        onActiveFocusChanged: if (cards.activeFocus && cards.currentIndex < 0 && cards.count > 0) cards.currentIndex = 0

        delegate: Rectangle {
            id: card
            // Its row, for the focus to find the row that took its place.
            FocusPlace.list: cards
            FocusPlace.row: card.index
            objectName: "notification:" + card.recordId

            required property int index
            required property var recordId
            required property string title
            required property string message
            required property string image
            required property bool isBroadcast
            required property string sentAtText
            readonly property bool focused: cards.activeFocus && card.ListView.isCurrentItem
            Accessible.role: Accessible.ListItem
            Accessible.name: FaceText.spoken([card.title, card.message, card.sentAtText, card.isBroadcast ? qsTrId("broadcast") : ""])

            width: ListView.view.width
            height: content.implicitHeight + 32
            radius: 8
            color: card.isBroadcast ? Theme.withAlpha(Theme.contentTheme.secondary, 30) : Theme.theme.cardColor
            border.width: card.focused ? 2 : 0
            border.color: Theme.primaryColor

            ColumnLayout {
                id: content
                x: 16
                y: 16
                width: card.width - 32
                spacing: 0

                MyText {
                    objectName: "notificationTitle:" + card.recordId
                    Layout.fillWidth: true
                    text: card.title
                    type: "bodyLarge"
                    fontWeight: 600
                }
                MyText {
                    objectName: "notificationMessage:" + card.recordId
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    text: card.message
                    type: "bodyMedium"
                }
                GatewayImage {
                    objectName: "notificationImage:" + card.recordId
                    Layout.fillWidth: true
                    Layout.preferredHeight: 120
                    Layout.topMargin: 8
                    visible: card.image.length > 0
                    url: card.image
                    radius: 8
                }
                MyText {
                    objectName: "notificationTime:" + card.recordId
                    Layout.fillWidth: true
                    Layout.topMargin: card.image.length > 0 ? 4 : 12
                    text: card.sentAtText
                    type: "bodySmall"
                    muted: true
                }
                MyText {
                    objectName: "notificationBroadcast:" + card.recordId
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    visible: card.isBroadcast
                    text: qsTrId("broadcast")
                    type: "bodySmall"
                    fontWeight: 600
                    color: Theme.primaryText
                }
            }
        }
    }
}
