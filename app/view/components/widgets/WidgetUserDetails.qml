import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The profile column of the dashboard: a profile card (a round picture in a
// ringed frame, the seller's name, two figures) over a campaign teaser filled
// with info (a text, the drawing, a "Know more" pill without action), 20 apart.
MyFlexItem {
    id: cell

    ColumnLayout {
        spacing: 20

        GalleryCard {
            objectName: "profileCard"
            Layout.fillWidth: true
            RowLayout {
                Layout.fillWidth: true
                spacing: 20
                Rectangle {
                    implicitWidth: 110
                    implicitHeight: 110
                    radius: 55
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.theme.dividerColor
                    CircleImage {
                        anchors.centerIn: parent
                        size: 100
                        source: "assets/images/users/avatar-2.jpg"
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    MyText {
                        Layout.fillWidth: true
                        text: "Amani Otieno"
                        type: "bodyMedium"
                        muted: true
                        fontWeight: 600
                        maxLines: 1
                        overflow: "ellipsis"
                    }
                    MyText {
                        Layout.fillWidth: true
                        text: "Authorised Brand Seller"
                        type: "bodySmall"
                        xMuted: true
                        fontWeight: 600
                        maxLines: 2
                        overflow: "ellipsis"
                    }
                    Item { implicitHeight: 20 }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 20
                        Repeater {
                            model: [["$25,184", "Total Revenue"], ["5482", "Number of Orders"]]
                            delegate: ColumnLayout {
                                id: figure
                                required property var modelData
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                spacing: 4
                                MyText {
                                    Layout.fillWidth: true
                                    text: figure.modelData[0]
                                    type: "bodyMedium"
                                    muted: true
                                    fontWeight: 700
                                    maxLines: 1
                                    overflow: "ellipsis"
                                }
                                MyText {
                                    Layout.fillWidth: true
                                    text: figure.modelData[1]
                                    type: "bodySmall"
                                    xMuted: true
                                    maxLines: 1
                                    overflow: "ellipsis"
                                }
                            }
                        }
                    }
                }
            }
        }

        GalleryCard {
            objectName: "campaignCard"
            Layout.fillWidth: true
            color: Theme.contentTheme.info
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 20
                MyText {
                    Layout.fillWidth: true
                    text: "Enhance your Campaign for better outreach"
                    type: "bodyLarge"
                    color: "white"
                    textAlign: "center"
                }
                Image {
                    Layout.alignment: Qt.AlignHCenter
                    source: Assets.url("assets/images/svg/startman.svg")
                    sourceSize.width: 131
                    sourceSize.height: 131
                    width: 131
                    height: 131
                }
                MyContainer {
                    Layout.alignment: Qt.AlignHCenter
                    borderRadiusAll: 100
                    padding: MySpacing.xy(8, 6)
                    color: "white"
                    Row {
                        spacing: 6
                        MyText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Know more"
                            type: "labelMedium"
                            fontWeight: 600
                            color: "#3A4047"
                            softWrap: false
                        }
                        MyIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "arrowRight"
                            size: 16
                            color: "#3A4047"
                        }
                    }
                }
            }
        }
    }
}
