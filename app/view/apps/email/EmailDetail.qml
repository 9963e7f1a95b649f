pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The reading page's message card: the toolbar, then one fixed sample message
// (subject, sender, body, attachments) and "Reply" and "Forward", which only
// show their tap highlight. The message is content, shown as written.
MyCard {
    id: card

    // The accents as the sample gives them, on the card and on their own tints.
    readonly property color secondaryInk: Theme.contentTheme.secondary
    readonly property color secondaryOnTint: Theme.contentTheme.secondary
    readonly property color primaryOnTint: Theme.contentTheme.primary

    paddingAll: 24
    shadow: MyShadow { elevation: 0.7 }

    ColumnLayout {
        width: parent.width
        spacing: 0

        ListingHeader {
            Layout.fillWidth: true
        }

        MyText {
            objectName: "readSubject"
            Layout.fillWidth: true
            Layout.topMargin: 20
            text: "Your elite author Graphic Optimization reward is ready!"
            type: "titleMedium"
            fontWeight: 600
        }
        MyDivider {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            CircleImage {
                source: "assets/images/users/avatar-2.jpg"
                size: 36
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                MyText {
                    objectName: "readSender"
                    Layout.fillWidth: true
                    text: "Mateo Alvarez"
                    type: "titleMedium"
                    fontWeight: 600
                    maxLines: 1
                    overflow: "ellipsis"
                }
                MyText {
                    Layout.fillWidth: true
                    text: qsTrId("from_address").arg("mateo.alvarez@example.com")
                    type: "bodySmall"
                    muted: true
                    maxLines: 1
                    overflow: "ellipsis"
                }
            }
            MyText {
                Layout.maximumWidth: Math.max(90, card.width / 4)
                text: "April 24, 2023, 10:59 PM"
                type: "bodySmall"
                fontWeight: 600
                xMuted: true
                textAlign: "right"
            }
        }

        MyText {
            Layout.fillWidth: true
            Layout.topMargin: 20
            text: "Hi Brightloom!"
            type: "bodyMedium"
            fontWeight: 600
            muted: true
        }
        MyText {
            Layout.fillWidth: true
            Layout.topMargin: 20
            text: "Clicking ‘Order Service’ on the right-hand side of the above page will present you with an order page. This service has the following Briefing Guidelines that will need to be filled before placing your order:"
            type: "bodySmall"
            fontWeight: 600
            muted: true
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            spacing: 8
            Repeater {
                model: [
                    "1. Your design preferences (Color, style, shapes, Fonts, others)",
                    "2. Tell me, why is your item different?",
                    "3. Do you want to bring up a specific feature of your item? If yes, please tell me",
                    "4. Do you have any preference or specific thing you would like to change or improve on your item page?",
                    "5. Do you want to include your item's or your provider's logo on the page? if yes, please send it to me in vector format (Ai or EPS)",
                    "6. Please provide me with the copy or text to display"]
                delegate: MyText {
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                    type: "bodyMedium"
                    fontWeight: 600
                    xMuted: true
                }
            }
        }
        MyText {
            Layout.fillWidth: true
            Layout.topMargin: 20
            text: "Filling in this form with the above information will ensure that they will be able to start work quickly."
            type: "bodyMedium"
            fontWeight: 600
            xMuted: true
        }
        MyText {
            Layout.fillWidth: true
            Layout.topMargin: 20
            text: "You can complete your order by putting your coupon code into the Promotional code box and clicking ‘Apply Coupon’."
            type: "bodyMedium"
            fontWeight: 600
            xMuted: true
        }
        MyText {
            Layout.fillWidth: true
            Layout.topMargin: 20
            text: "Best,"
            type: "bodyMedium"
            fontWeight: 600
        }
        MyText {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: "Brightloom Studio"
            type: "bodyMedium"
            muted: true
        }
        MyDivider {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
        }

        MyText {
            Layout.fillWidth: true
            text: qsTrId("attachments")
            type: "titleMedium"
            fontWeight: 600
            muted: true
        }
        Flow {
            Layout.fillWidth: true
            Layout.topMargin: 20
            spacing: 20

            Repeater {
                model: [
                    { "badge": ".ZIP", "name": "norvia-admin-design.zip", "size": "2.3 MB" },
                    { "picture": "assets/images/small/small-4.jpg", "name": "Dashboard-design.jpg", "size": "3.25 MB" },
                    { "badge": ".MP4", "name": "Admin-bug-report.mp4", "size": "7.5 MB", "filled": true }]
                delegate: Rectangle {
                    id: tile
                    required property var modelData
                    objectName: "attachment:" + tile.modelData.name
                    width: Math.min(implicitWidth, card.width - 48)
                    implicitWidth: tileRow.implicitWidth + 24
                    implicitHeight: tileRow.implicitHeight + 24
                    radius: 4
                    color: tileTap.pressed ? Theme.withAlpha(Theme.theme.colorScheme.surfaceForeground, 20) : "transparent"
                    border.width: 1
                    border.color: Theme.theme.dividerColor

                    RowLayout {
                        id: tileRow
                        x: 12
                        y: 12
                        width: tile.width - 24
                        spacing: 20
                        Rectangle {
                            Layout.preferredWidth: 44
                            Layout.preferredHeight: 44
                            radius: 4
                            color: tile.modelData.filled ? Theme.contentTheme.secondary
                                                         : Theme.withAlpha(Theme.contentTheme.primary, 30)
                            MyText {
                                visible: !tile.modelData.picture
                                anchors.centerIn: parent
                                text: tile.modelData.badge ?? ""
                                type: "bodySmall"
                                fontWeight: 600
                                color: tile.modelData.filled ? Theme.contentTheme.secondaryForeground : card.primaryOnTint
                                softWrap: false
                            }
                            RoundedPicture {
                                visible: !!tile.modelData.picture
                                anchors.fill: parent
                                radius: 4
                                source: tile.modelData.picture ?? ""
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 6
                            MyText {
                                Layout.fillWidth: true
                                text: tile.modelData.name
                                type: "bodyMedium"
                                fontWeight: 600
                                muted: true
                                maxLines: 1
                                overflow: "ellipsis"
                            }
                            MyText {
                                text: tile.modelData.size
                                type: "bodySmall"
                                xMuted: true
                            }
                        }
                        MyIcon {
                            set: "line"
                            name: "download2Line"
                            size: 18
                            color: card.secondaryInk
                        }
                    }
                    MouseArea {
                        id: tileTap
                        anchors.fill: parent
                    }
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            Layout.topMargin: 36
            spacing: 20

            MyButton {
                objectName: "replyButton"
                form: "rounded"
                backgroundColor: Theme.contentTheme.secondary
                padding: 12
                onClicked: {}
                Row {
                    spacing: 4
                    MyIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        set: "line"
                        name: "replyLine"
                        size: 18
                        color: Theme.contentTheme.secondaryForeground
                    }
                    MyText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("reply")
                        fontWeight: 600
                        color: Theme.contentTheme.secondaryForeground
                        softWrap: false
                    }
                }
            }
            MyButton {
                objectName: "forwardButton"
                form: "rounded"
                backgroundColor: Theme.withAlpha(Theme.contentTheme.secondary, 30)
                padding: 12
                onClicked: {}
                Row {
                    spacing: 4
                    MyText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("forward")
                        fontWeight: 600
                        color: card.secondaryOnTint
                        softWrap: false
                    }
                    MyIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        set: "line"
                        name: "shareForward2Fill"
                        size: 18
                        color: card.secondaryOnTint
                    }
                }
            }
        }
    }
}
