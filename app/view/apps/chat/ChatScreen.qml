pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The sample chat: the contacts card (the user's own row, the search, the
// groups and the contacts) beside the selected conversation with its composer.
PageScaffold {
    id: screen
    objectName: "ChatScreen"

    readonly property ChatController controller: ControllerRegistry.put("ChatController", "") as ChatController
    // Bubbles keep a fifth of the window clear on their far side.
    readonly property real bubbleGap: (Window.width > 0 ? Window.width : screen.width) / 5

    title: qsTrId("chat")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("chat") }]

    MyFlex {
        objectName: "chatGrid"
        x: Theme.flexSpacing / 2
        width: parent.width - Theme.flexSpacing

        MyFlexItem {
            sizes: "xxl-3 xl-3 lg-3 md-5 sm-12"

            MyCard {
                objectName: "contactsCard"
                height: 715
                paddingAll: 0

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0

                    // The user's own row.
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.margins: 20
                        spacing: 12
                        CircleImage {
                            source: screen.controller.userImage
                            size: 44
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            MyText {
                                objectName: "chatUserName"
                                Layout.fillWidth: true
                                text: screen.controller.userName
                                type: "titleMedium"
                                fontWeight: 600
                                muted: true
                                // One line: a little smaller where the card is narrow, whole.
                                maxLines: 1
                                softWrap: false
                                overflow: "ellipsis"
                                label.fontSizeMode: Text.HorizontalFit
                                label.minimumPixelSize: 12
                            }
                            RowLayout {
                                spacing: 6
                                Rectangle {
                                    width: 8
                                    height: 8
                                    radius: 4
                                    color: Theme.contentTheme.success
                                }
                                MyText {
                                    text: qsTrId("online")
                                    type: "bodySmall"
                                    muted: true
                                    softWrap: false
                                }
                            }
                        }
                        MyIcon {
                            set: "line"
                            name: "settings5Line"
                            size: 22
                            color: Theme.contentTheme.muted
                        }
                    }

                    TextField {
                        id: searchField
                        cursorDelegate: FieldCursor {}
                        objectName: "chatSearch"
                        Layout.fillWidth: true
                        Layout.leftMargin: 20
                        Layout.rightMargin: 20
                        text: screen.controller.searchController.text
                        onTextEdited: screen.controller.searchController.text = searchField.text
                        // The hint is drawn by the field's own text below, on as many
                        // lines as it needs in a narrow card (the field's one-line
                        // hint was cut: "People groups & m…").
                        readonly property string hint: qsTrId("people_groups_messages")
                        Accessible.name: searchField.hint
                        font.pixelSize: 13
                        selectByMouse: true
                        leftPadding: 40
                        rightPadding: 12
                        topPadding: 12
                        bottomPadding: 12
                        implicitHeight: Math.max(searchField.contentHeight, searchHint.implicitHeight)
                                        + searchField.topPadding + searchField.bottomPadding
                        background: Rectangle {
                            radius: 8
                            color: Theme.withAlpha(Theme.theme.colorScheme.surfaceForeground, 14)
                            border.width: searchField.activeFocus ? 1 : 0
                            border.color: Theme.primaryColor
                        }
                        MyIcon {
                            x: 14
                            anchors.verticalCenter: parent.verticalCenter
                            name: "search"
                            size: 16
                            color: Theme.contentTheme.muted
                        }
                        MyText {
                            id: searchHint
                            objectName: "chatSearchHint"
                            x: searchField.leftPadding
                            anchors.verticalCenter: parent.verticalCenter
                            width: searchField.width - searchField.leftPadding - searchField.rightPadding
                            visible: searchField.text.length === 0 && searchField.preeditText.length === 0
                            text: searchField.hint
                            fontSize: 13
                            color: Theme.placeholderText
                            Accessible.ignored: true
                        }
                    }

                    MyText {
                        Layout.fillWidth: true
                        Layout.leftMargin: 20
                        Layout.rightMargin: 20
                        Layout.topMargin: 20
                        text: qsTrId("group_chat")
                        type: "labelMedium"
                        muted: true
                        maxLines: 1
                        overflow: "ellipsis"
                    }
                    Repeater {
                        model: [
                            { "name": qsTrId("app_development"), "color": Theme.contentTheme.success },
                            { "name": qsTrId("office_work"), "color": Theme.contentTheme.warning }
                        ]
                        delegate: RowLayout {
                            id: group
                            required property var modelData
                            Layout.fillWidth: true
                            Layout.leftMargin: 20
                            Layout.rightMargin: 20
                            Layout.topMargin: 12
                            spacing: 12
                            Rectangle {
                                width: 12
                                height: 12
                                radius: 6
                                color: "transparent"
                                border.width: 2
                                border.color: group.modelData.color
                            }
                            // A long name ("Développement d'applications") goes on to a second line.
                            MyText {
                                Layout.fillWidth: true
                                text: group.modelData.name
                                fontWeight: 600
                            }
                        }
                    }

                    MyText {
                        Layout.fillWidth: true
                        Layout.leftMargin: 20
                        Layout.rightMargin: 20
                        Layout.topMargin: 20
                        Layout.bottomMargin: 8
                        text: qsTrId("contacts_heading")
                        type: "labelMedium"
                        muted: true
                        maxLines: 1
                        overflow: "ellipsis"
                    }

                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        MyText {
                            objectName: "noContacts"
                            anchors.centerIn: parent
                            width: parent.width - 40
                            visible: screen.controller.contacts.count === 0
                            text: qsTrId("not_user_found")
                            textAlign: "center"
                            muted: true
                        }

                        ListView {
                            id: contactList
                            objectName: "contactList"
                            anchors.fill: parent
                            anchors.leftMargin: 8
                            anchors.rightMargin: 8
                            anchors.bottomMargin: 12
                            clip: true
                            spacing: 20
                            model: screen.controller.contacts
                            boundsBehavior: Flickable.StopAtBounds
                            ScrollBar.vertical: KitScrollBar {}
                            delegate: MyButton {
                                id: contact
                                required property int index
                                required property string firstName
                                required property string image
                                required property string lastMessage
                                objectName: "contact:" + contact.firstName
                                width: ListView.view.width
                                form: "text"
                                padding: MySpacing.xy(12, 4)
                                Accessible.name: contact.firstName
                                onClicked: screen.controller.onChangeChat(contact.index)

                                RowLayout {
                                    width: contact.width - 24
                                    spacing: 12
                                    CircleImage {
                                        source: contact.image
                                        size: 44
                                    }
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        spacing: 2
                                        MyText {
                                            Layout.fillWidth: true
                                            text: contact.firstName
                                            fontWeight: 600
                                            maxLines: 1
                                            softWrap: false
                                            overflow: "ellipsis"
                                        }
                                        MyText {
                                            objectName: "lastMessage:" + contact.firstName
                                            Layout.fillWidth: true
                                            text: contact.lastMessage
                                            type: "bodySmall"
                                            muted: true
                                            maxLines: 1
                                            softWrap: false
                                            overflow: "ellipsis"
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        MyFlexItem {
            sizes: "xxl-9 xl-9 lg-9 md-7 sm-12"

            MyCard {
                objectName: "conversationCard"
                paddingAll: 0
                height: conversation.implicitHeight

                ColumnLayout {
                    id: conversation
                    width: parent.width
                    spacing: 0

                    // The selected contact.
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.margins: 20
                        Layout.minimumHeight: 44
                        spacing: 12
                        CircleImage {
                            visible: screen.controller.hasSelection
                            source: screen.controller.selectedImage
                            size: 44
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            visible: screen.controller.hasSelection
                            spacing: 2
                            MyText {
                                objectName: "chatPartnerName"
                                Layout.fillWidth: true
                                text: screen.controller.selectedName
                                fontWeight: 600
                                maxLines: 1
                                overflow: "ellipsis"
                            }
                            RowLayout {
                                spacing: 6
                                Rectangle {
                                    width: 8
                                    height: 8
                                    radius: 4
                                    color: Theme.contentTheme.success
                                }
                                MyText {
                                    text: qsTrId("active_now")
                                    type: "bodySmall"
                                    muted: true
                                    softWrap: false
                                }
                            }
                        }
                        Item {
                            Layout.fillWidth: true
                            visible: !screen.controller.hasSelection
                        }
                        Repeater {
                            model: ["phoneCall", "video", "users", "trash2"]
                            delegate: MyIcon {
                                required property string modelData
                                name: modelData
                                size: 20
                                color: Theme.contentTheme.muted
                            }
                        }
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                        color: Theme.theme.dividerColor
                    }

                    ListView {
                        id: messageList
                        objectName: "messageList"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 510
                        topMargin: 16
                        bottomMargin: 16
                        leftMargin: 20
                        rightMargin: 20
                        clip: true
                        spacing: 12
                        model: screen.controller.messages
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: KitScrollBar {}

                        delegate: RowLayout {
                            id: bubbleRow
                            required property string message
                            required property bool fromMe
                            required property string time
                            width: ListView.view.width - 40
                            layoutDirection: bubbleRow.fromMe ? Qt.RightToLeft : Qt.LeftToRight
                            spacing: 8

                            ColumnLayout {
                                Layout.alignment: Qt.AlignBottom
                                spacing: 2
                                CircleImage {
                                    Layout.alignment: Qt.AlignHCenter
                                    source: bubbleRow.fromMe ? screen.controller.userImage
                                                             : screen.controller.selectedImage
                                    size: 32
                                }
                                MyText {
                                    Layout.alignment: Qt.AlignHCenter
                                    text: bubbleRow.time
                                    fontSize: 8
                                    muted: true
                                    softWrap: false
                                }
                            }

                            Rectangle {
                                id: bubble
                                readonly property real room: Math.max(80, bubbleRow.width - 48 - screen.bubbleGap)
                                // As wide as the name or the text, whichever is wider (a blank
                                // message's bubble still shows the whole name).
                                Layout.preferredWidth: Math.min(bubble.room,
                                                                Math.ceil(Math.max(sender.implicitWidth, body.implicitWidth)) + 24)
                                Layout.preferredHeight: bubbleText.implicitHeight + 20
                                radius: 8
                                color: bubbleRow.fromMe ? Theme.primaryColor
                                                        : Theme.withAlpha(Theme.contentTheme.secondary, 32)

                                ColumnLayout {
                                    id: bubbleText
                                    x: 12
                                    y: 10
                                    width: bubble.width - 24
                                    spacing: 2
                                    MyText {
                                        id: sender
                                        objectName: "messageSender"
                                        Layout.fillWidth: true
                                        softWrap: false
                                        text: bubbleRow.fromMe ? screen.controller.userName
                                                               : screen.controller.selectedName
                                        type: "labelMedium"
                                        color: bubbleRow.fromMe ? Theme.contentTheme.primaryForeground
                                                                : Theme.theme.colorScheme.surfaceForeground
                                        maxLines: 1
                                        overflow: "ellipsis"
                                    }
                                    MyText {
                                        id: body
                                        objectName: "messageText"
                                        Layout.fillWidth: true
                                        text: bubbleRow.message
                                        type: "bodyMedium"
                                        color: bubbleRow.fromMe ? Theme.contentTheme.primaryForeground
                                                                : Theme.theme.colorScheme.surfaceForeground
                                    }
                                }
                            }

                            Item {
                                Layout.fillWidth: true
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
                            target: screen.controller
                            function onScrollToBottomRequested(): void {
                                // The end as measured now, the new message included.
                                scrollToEnd.to = Math.max(messageList.originY - messageList.topMargin,
                                                          messageList.originY + messageList.contentHeight
                                                          + messageList.bottomMargin - messageList.height)
                                scrollToEnd.restart()
                            }
                        }
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                        color: Theme.theme.dividerColor
                    }

                    // The composer.
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.margins: 12
                        spacing: 8
                        TextField {
                            id: composer
                            cursorDelegate: FieldCursor {}
                            objectName: "chatComposer"
                            Layout.fillWidth: true
                            text: screen.controller.messageController.text
                            onTextEdited: screen.controller.messageController.text = composer.text
                            placeholderText: qsTrId("send_message_hint")
                            placeholderTextColor: Theme.placeholderText
                            Accessible.name: composer.placeholderText
                            font.pixelSize: 14
                            selectByMouse: true
                            leftPadding: 8
                            rightPadding: 8
                            background: Item {}
                        }
                        MyIcon {
                            name: "paperclip"
                            size: 20
                            color: Theme.contentTheme.muted
                        }
                        ToolButton {
                            id: sendButton
                            function accessiblePressAction(): void { MyKit.click(sendButton) }
                            // The kit's ring: the style's own focus mark is a faint halo.
                            FocusRing { id: sendRing; shown: sendRing.keyFocus(sendButton); gap: -2; radius: width / 2 }
                            objectName: "chatSend"
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 40
                            padding: 0
                            Accessible.name: qsTrId("send")
                            contentItem: MyIcon {
                                name: "send"
                                size: 20
                                color: Theme.primaryText
                            }
                            onClicked: screen.controller.sendMessage()
                        }
                    }
                }
            }
        }
    }
}
