pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The messages card: one row per sample contact (picture, name, the text of
// its first message, "Reply"), between dividers, in a box 334 high.
GallerySection {
    id: card

    required property WidgetsController controller

    WidgetCardTitle {
        title: "Messages"
    }

    ListView {
        id: contacts
        objectName: "widgetMessages"
        Layout.fillWidth: true
        Layout.preferredHeight: 334
        clip: true
        rightMargin: 8
        model: card.controller.chats
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: KitScrollBar {}
        delegate: Column {
            id: contact
            required property int index
            required property string firstName
            required property string image
            required property string firstMessage
            width: contacts.width - contacts.rightMargin
            MyDivider {
                visible: contact.index > 0
                width: parent.width
                height: 28
            }
            RowLayout {
                width: parent.width
                spacing: 12
                CircleImage {
                    size: 44
                    source: contact.image
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    MyText {
                        Layout.fillWidth: true
                        text: contact.firstName
                        type: "bodyMedium"
                        fontWeight: 600
                        maxLines: 1
                        overflow: "ellipsis"
                    }
                    MyText {
                        objectName: "contactFirstMessage"
                        Layout.fillWidth: true
                        text: contact.firstMessage
                        type: "bodySmall"
                        muted: true
                        maxLines: 1
                        overflow: "ellipsis"
                    }
                }
                Item { implicitWidth: 8 }
                MyText {
                    text: "Reply"
                    type: "bodyMedium"
                    muted: true
                    color: Theme.contentTheme.primary
                    softWrap: false
                }
            }
        }
    }
}
