pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The chat card: the first sample contact's messages (the contact's on the
// left, the user's own on the right in primary), 300 high, and an input row
// whose send tile appends the input as the user's message. Enter sends
// nothing. The list scrolls to its end when the controller asks.
GallerySection {
    id: card

    required property WidgetsController controller

    // A tile of the input row: a glyph of 20 on its fill, named by its tooltip.
    component ChatTile: MyContainer {
        id: tile
        property string glyph
        property string toolTip
        signal pressed()
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: tile.toolTip
        function accessiblePressAction(): void { tile.pressed() }
        ToolTip.text: tile.toolTip
        ToolTip.visible: tileHover.hovered || FocusReturn.keyFocusItem === tile
        ToolTip.delay: 400
        Keys.onReturnPressed: tile.pressed()
        Keys.onEnterPressed: tile.pressed()
        Keys.onSpacePressed: tile.pressed()
        onTap: tile.pressed()
        HoverHandler { id: tileHover; cursorShape: Qt.PointingHandCursor }
        MyIcon { name: tile.glyph; size: 20 }
        FocusRing { parent: tile; shown: tile.activeFocus; radius: tile.borderRadiusAll + 3 }
    }

    WidgetCardTitle {
        title: "Chat"
        menuShift: -100
    }

    ListView {
        id: messageList
        objectName: "widgetChatList"
        Layout.fillWidth: true
        Layout.preferredHeight: 300
        clip: true
        spacing: 12
        leftMargin: 16
        rightMargin: 16
        model: card.controller.messages
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: KitScrollBar {}

        delegate: Item {
            id: row
            required property string message
            required property bool fromMe
            required property string time

            width: messageList.width - messageList.leftMargin - messageList.rightMargin
            implicitHeight: Math.max(side.implicitHeight, bubble.implicitHeight)

            Column {
                id: side
                x: row.fromMe ? row.width - side.width : 0
                spacing: row.fromMe ? 4 : 8
                CircleImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 32
                    source: row.fromMe ? card.controller.userImage : card.controller.selectedImage
                }
                MyText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: row.time
                    type: "bodySmall"
                    fontSize: 8
                    muted: true
                    fontWeight: 600
                    softWrap: false
                }
            }

            MyContainer {
                id: bubble
                objectName: row.fromMe ? "ownBubble" : "contactBubble"
                // The contact's bubble: secondary at alpha 32 over the card.
                readonly property color shade: Qt.tint(Theme.theme.cardColor, Qt.rgba(0x6C / 255, 0x75 / 255, 0x7D / 255, 32 / 255))
                readonly property real room: row.width - side.width - 24 - (row.fromMe ? card.Window.width / 16 : 0)
                x: row.fromMe ? row.width - side.width - 12 - bubble.width : side.width + 12
                width: Math.min(bubble.implicitWidth, bubble.room)
                paddingAll: 8
                color: row.fromMe ? Theme.contentTheme.primary : bubble.shade
                Column {
                    spacing: 4
                    // As wide as the longer of the two texts, at most the room left.
                    width: Math.min(Math.max(senderSize.implicitWidth, messageSize.implicitWidth), bubble.room - 16)
                    MyText {
                        id: senderSize
                        visible: false
                        text: sender.text
                        type: "bodyMedium"
                        fontWeight: sender.fontWeight
                        softWrap: false
                    }
                    MyText {
                        id: messageSize
                        visible: false
                        text: row.message
                        type: "bodySmall"
                        fontWeight: 600
                        softWrap: false
                    }
                    MyText {
                        id: sender
                        width: parent.width
                        text: row.fromMe ? card.controller.userName : card.controller.selectedName
                        type: "bodyMedium"
                        fontWeight: row.fromMe ? 500 : 600
                        textAlign: row.fromMe ? "end" : "start"
                        color: row.fromMe ? "white" : "#6C757D"
                        maxLines: 1
                        overflow: "ellipsis"
                    }
                    MyText {
                        objectName: "bubbleText"
                        width: parent.width
                        text: row.message
                        type: "bodySmall"
                        muted: true
                        fontWeight: 600
                        textAlign: row.fromMe ? "end" : "start"
                        color: row.fromMe ? "white" : "#6C757D"
                        overflow: "clip"
                    }
                }
            }
        }

        NumberAnimation {
            id: scrollToEnd
            target: messageList
            property: "contentY"
            duration: 500
            easing.type: Easing.InOutCubic
        }

        Connections {
            target: card.controller
            function onScrollToBottomRequested(): void {
                // The end as measured now, the new message laid out.
                scrollToEnd.to = Math.max(messageList.originY - messageList.topMargin,
                                          messageList.originY + messageList.contentHeight
                                          + messageList.bottomMargin - messageList.height)
                scrollToEnd.restart()
            }
        }
    }

    Item { implicitHeight: 12 }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        TextField {
            id: input
            cursorDelegate: FieldCursor {}
            objectName: "widgetChatInput"
            Layout.fillWidth: true
            text: card.controller.messageController.text
            onTextEdited: card.controller.messageController.text = input.text
            placeholderText: "Send message..."
            placeholderTextColor: Theme.placeholderText
            Accessible.name: input.placeholderText
            font.family: ChartKit.font(14, 600).family
            font.pixelSize: 14
            font.weight: Font.DemiBold
            leftPadding: 12
            rightPadding: 12
            topPadding: 16
            bottomPadding: 16
            selectByMouse: true
            EnterKey.type: Qt.EnterKeySend
            background: FieldOutline {
                focused: input.activeFocus
            }
        }
        // The paper clip on no fill, without action; the send glyph on the
        // card's colour, inset 12.
        ChatTile {
            objectName: "widgetChatAttach"
            glyph: "paperclip"
            toolTip: "Attach a file"
            color: "transparent"
        }
        ChatTile {
            objectName: "widgetChatSend"
            glyph: "send"
            toolTip: "Send"
            paddingAll: 12
            color: Theme.theme.cardColor
            onPressed: card.controller.sendMessage()
        }
    }
}
