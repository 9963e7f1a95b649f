pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The sample inbox: the folder panel beside the message card (the toolbar
// over the messages). A tick on a message's box is kept in the shared sample
// records; a tap elsewhere on the row opens the reading page over the inbox.
PageScaffold {
    id: screen
    objectName: "InboxScreen"

    readonly property InboxController controller: ControllerRegistry.put("InboxController", "") as InboxController

    title: qsTrId("inbox")
    breadcrumb: [{ "name": qsTrId("email") }, { "name": qsTrId("inbox") }]

    MyFlex {
        objectName: "inboxGrid"
        x: Theme.flexSpacing / 2
        width: parent.width - Theme.flexSpacing

        MyFlexItem {
            sizes: "lg-2.5 md-5"
            EmailCompose {
                editor: screen.controller.quillHtmlEditor
            }
        }

        MyFlexItem {
            sizes: "lg-9.5 md-7"

            MyCard {
                objectName: "messageCard"
                height: 800
                paddingAll: 0
                shadow: MyShadow { elevation: 0.7 }

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0

                    ListingHeader {
                        Layout.fillWidth: true
                        Layout.margins: 24
                    }

                    ListView {
                        id: messages
                        objectName: "messageList"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        spacing: 20
                        bottomMargin: 20
                        boundsBehavior: Flickable.StopAtBounds
                        model: screen.controller.emails
                        Accessible.role: Accessible.List
                        Accessible.name: qsTrId("inbox")
                        ScrollBar.vertical: KitScrollBar {}

                        delegate: Item {
                            id: row
                            required property int index
                            required property string subject
                            required property string details
                            required property string date
                            required property bool isCheckMail
                            required property bool seen
                            objectName: "message:" + row.index
                            width: messages.width
                            implicitHeight: rowLayout.implicitHeight
                            // Tab reaches the message; Enter or Space opens it. A
                            // reader meets a row of the list, its box within it,
                            // and hears all it shows, an unread one (drawn darker)
                            // as such.
                            activeFocusOnTab: true
                            Accessible.role: Accessible.ListItem
                            Accessible.name: FaceText.spoken([row.seen ? "" : qsTrId("unread"), row.subject, row.details, row.date])
                            Accessible.onPressAction: screen.controller.gotoDetailScreen()
                            Keys.onReturnPressed: screen.controller.gotoDetailScreen()
                            Keys.onEnterPressed: screen.controller.gotoDetailScreen()
                            Keys.onSpacePressed: screen.controller.gotoDetailScreen()
                            FocusRing { gap: -1; radius: 2 }

                            // A tap anywhere but on the box opens the message.
                            MouseArea {
                                objectName: "messageOpen:" + row.index
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: screen.controller.gotoDetailScreen()
                            }

                            RowLayout {
                                id: rowLayout
                                x: 20
                                width: parent.width - 40
                                spacing: 20

                                MyCheckBox {
                                    id: tick
                                    objectName: "messageCheck:" + row.index
                                    padding: 0
                                    checked: row.isCheckMail
                                    Material.accent: Theme.contentTheme.primary
                                    Accessible.name: row.subject
                                    onToggled: screen.controller.onCheckMail(row.index)
                                }
                                MyText {
                                    objectName: "messageSubject:" + row.index
                                    Layout.preferredWidth: 200
                                    Layout.maximumWidth: 200
                                    Layout.minimumWidth: 40
                                    Layout.fillWidth: true
                                    text: row.subject
                                    type: "bodySmall"
                                    fontWeight: 600
                                    xMuted: row.seen
                                    maxLines: 1
                                    softWrap: false
                                    overflow: "ellipsis"
                                }
                                MyText {
                                    objectName: "messageDetails:" + row.index
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 0
                                    Layout.minimumWidth: 0
                                    text: row.details
                                    type: "bodySmall"
                                    fontWeight: 600
                                    xMuted: row.seen
                                    maxLines: 1
                                    softWrap: false
                                    overflow: "ellipsis"
                                }
                                MyText {
                                    id: dateText
                                    objectName: "messageDate:" + row.index
                                    Layout.minimumWidth: dateText.implicitWidth
                                    text: row.date
                                    type: "bodyMedium"
                                    fontWeight: 600
                                    xMuted: row.seen
                                    maxLines: 1
                                    softWrap: false
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
