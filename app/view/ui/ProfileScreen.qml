pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The profile page: a card with the signed-in user as the preference store
// keeps it; the business id, when there is one, can be selected and copied.
// Until the user has been read the card shows its picture and empty lines.
PageScaffold {
    id: screen
    objectName: "ProfileScreen"

    readonly property ProfileController controller: ControllerRegistry.put("ProfileController", "") as ProfileController
    // "individual Account" in English; each language words the two kinds its
    // own way, and any other kind reads "<kind> Account".
    readonly property string accountTypeText: {
        switch (screen.controller.accountType) {
        case "individual": return qsTrId("individual_account")
        case "business": return qsTrId("business_account")
        }
        return qsTrId("account_of_type").arg(screen.controller.accountType)
    }

    title: qsTrId("profile")
    breadcrumb: [{ "name": qsTrId("pages") }, { "name": qsTrId("profile") }]

    // "Label : value" in one wrapping line: the label bold and extra muted,
    // the value muted.
    component DetailRow: Text {
        id: detail
        property string label
        property string value
        readonly property var labelStyle: MyTextStyle.bodySmall({ "xMuted": true, "fontWeight": 700,
                                                                 "color": Theme.theme.colorScheme.surfaceForeground })
        readonly property var valueStyle: MyTextStyle.bodySmall({ "muted": true,
                                                                 "color": Theme.theme.colorScheme.surfaceForeground })
        function escaped(text: string): string {
            return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        }
        objectName: "profileValue:" + detail.label
        Layout.fillWidth: true
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        font.family: detail.valueStyle.family
        font.pixelSize: detail.valueStyle.fontSize
        font.weight: detail.valueStyle.fontWeight
        font.letterSpacing: detail.valueStyle.letterSpacing
        color: detail.valueStyle.color
        text: "<font color=\"" + detail.labelStyle.color + "\"><b>" + detail.escaped(detail.label) + " :</b></font> "
              + detail.escaped(detail.value)
    }

    // An empty line of the card while the user is read.
    component PlaceholderLine: Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredHeight: 12
        radius: 6
        color: Theme.withAlpha(Theme.theme.colorScheme.surfaceForeground, 24)
    }

    MyFlex {
        x: Theme.flexSpacing / 2
        width: parent.width - Theme.flexSpacing

        MyFlexItem {
            sizes: "lg-3.5"

            MyFlex {
                MyFlexItem {
                    MyCard {
                        objectName: "profileCard"
                        paddingAll: 24

                        ColumnLayout {
                            width: parent.width
                            spacing: 12

                            MyContainer {
                                Layout.alignment: Qt.AlignHCenter
                                shape: "circle"
                                bordered: true
                                paddingAll: 4
                                CircleImage {
                                    source: "assets/images/users/avatar-11.jpg"
                                    size: 90
                                }
                            }

                            // Before the user arrives.
                            ColumnLayout {
                                objectName: "profilePlaceholder"
                                visible: !screen.controller.hasUser
                                Layout.fillWidth: true
                                spacing: 12
                                PlaceholderLine { Layout.preferredWidth: 140 }
                                PlaceholderLine { Layout.preferredWidth: 100 }
                                PlaceholderLine { Layout.preferredWidth: 200; Layout.topMargin: 8 }
                                PlaceholderLine { Layout.preferredWidth: 200 }
                                PlaceholderLine { Layout.preferredWidth: 200 }
                            }

                            ColumnLayout {
                                objectName: "profileDetails"
                                visible: screen.controller.hasUser
                                Layout.fillWidth: true
                                spacing: 12

                                MyText {
                                    objectName: "profileName"
                                    Layout.fillWidth: true
                                    text: screen.controller.name
                                    type: "titleMedium"
                                    fontWeight: 600
                                    textAlign: "center"
                                }
                                MyText {
                                    objectName: "profileAccountType"
                                    Layout.fillWidth: true
                                    text: screen.accountTypeText
                                    fontWeight: 600
                                    muted: true
                                    textAlign: "center"
                                }

                                DetailRow {
                                    Layout.topMargin: 8
                                    label: qsTrId("name")
                                    value: screen.controller.name
                                }
                                DetailRow {
                                    label: qsTrId("mobile")
                                    value: screen.controller.phone
                                }
                                DetailRow {
                                    label: qsTrId("email_address")
                                    value: screen.controller.email
                                }

                                // The business id: selectable, with the copy menu. It
                                // follows its label on the line, or stands whole on the
                                // next one where it does not fit beside it; it breaks
                                // only where it is wider than the card itself.
                                Flow {
                                    id: businessIdRow
                                    objectName: "businessIdRow"
                                    visible: screen.controller.businessId.length > 0
                                    Layout.fillWidth: true
                                    spacing: 4
                                    MyText {
                                        objectName: "businessIdLabel"
                                        width: Math.min(implicitWidth, businessIdRow.width)
                                        text: qsTrId("business_id") + " :"
                                        type: "bodySmall"
                                        fontWeight: 700
                                        xMuted: true
                                    }
                                    TextEdit {
                                        id: businessId
                                        objectName: "businessIdText"
                                        width: Math.min(Math.ceil(businessIdWidth.advanceWidth) + 1, businessIdRow.width)
                                        text: screen.controller.businessId
                                        readOnly: true
                                        selectByMouse: true
                                        activeFocusOnTab: true
                                        wrapMode: TextEdit.Wrap
                                        readonly property var textStyle: MyTextStyle.bodySmall({ "muted": true, "color": Theme.theme.colorScheme.surfaceForeground })
                                        font.family: businessId.textStyle.family
                                        font.pixelSize: businessId.textStyle.fontSize
                                        font.weight: businessId.textStyle.fontWeight
                                        font.letterSpacing: businessId.textStyle.letterSpacing
                                        color: businessId.textStyle.color
                                        selectionColor: Theme.primaryColor
                                        selectedTextColor: Theme.contentTheme.primaryForeground
                                        Accessible.name: qsTrId("business_id")
                                        Keys.onMenuPressed: copyMenu.popup(businessId, 0, businessId.height)

                                        TextMetrics {
                                            id: businessIdWidth
                                            font: businessId.font
                                            text: businessId.text
                                        }

                                        MouseArea {
                                            anchors.fill: parent
                                            acceptedButtons: Qt.RightButton
                                            cursorShape: Qt.IBeamCursor
                                            onClicked: mouse => copyMenu.popup(businessId, mouse.x, mouse.y)
                                        }

                                        Menu {
                                            id: copyMenu
                                            objectName: "businessIdMenu"
                                            title: qsTrId("business_id")
                                            MyMenuItem {
                                                objectName: "businessIdCopy"
                                                text: qsTrId("copy")
                                                enabled: businessId.selectedText.length > 0
                                                onTriggered: businessId.copy()
                                            }
                                            MyMenuItem {
                                                text: qsTrId("select_all")
                                                onTriggered: businessId.selectAll()
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
