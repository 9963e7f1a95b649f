pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The recent-activity card: four rows 20 apart, each a round tile of its
// Material icon on a faint tint of its colour, then the title (in its own
// colour), the subtitle and the time.
GallerySection {
    id: card

    WidgetCardTitle {
        title: "Recent Activity"
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 20
        Repeater {
            model: [
                { "icon": "upload_file", "tint": "#2196F3", "titleColor": "#33B2DF", "title": "You sold an item",
                  "subtitle": "Neema Achieng just purchased “norvia - Admin Dashboard”!", "time": "5 minutes ago" },
                { "icon": "rocket_launch", "tint": "#673AB7", "titleColor": "#275AC5",
                  "title": "Product on the Tradeloom Market", "subtitle": "Juma Kiprono added Admin Dashboard",
                  "time": "30 minutes ago" },
                { "icon": "chat", "tint": "#4CAF50", "titleColor": "#33B2DF", "title": "Zawadi Mutua",
                  "subtitle": "Sent you message \"Are you there?\"", "time": "2 hours ago" },
                { "icon": "upload_file", "tint": "#FF9800", "titleColor": "#275AC5", "title": "Imani Wanjiru",
                  "subtitle": "Uploaded a photo \"Error.jpg\"", "time": "14 hours ago" }
            ]
            delegate: RowLayout {
                id: activity
                required property var modelData
                Layout.fillWidth: true
                spacing: 20
                Rectangle {
                    id: iconTile
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: 40
                    implicitHeight: 40
                    radius: 20
                    color: Qt.tint(Theme.theme.cardColor, Qt.alpha(activity.modelData.tint, 0.2))
                    MyIcon {
                        anchors.centerIn: parent
                        name: activity.modelData.icon
                        set: "material"
                        size: 20
                        color: activity.modelData.tint
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 68
                    spacing: 0
                    MyText {
                        Layout.fillWidth: true
                        text: activity.modelData.title
                        type: "bodyMedium"
                        muted: true
                        fontWeight: 600
                        color: activity.modelData.titleColor
                        maxLines: 1
                        overflow: "ellipsis"
                    }
                    Item { Layout.fillHeight: true }
                    MyText {
                        Layout.fillWidth: true
                        text: activity.modelData.subtitle
                        type: "bodySmall"
                        muted: true
                        maxLines: 1
                        overflow: "ellipsis"
                    }
                    Item { Layout.fillHeight: true }
                    MyText {
                        Layout.fillWidth: true
                        text: activity.modelData.time
                        type: "bodySmall"
                        muted: true
                        maxLines: 1
                        overflow: "ellipsis"
                    }
                }
            }
        }
    }
}
