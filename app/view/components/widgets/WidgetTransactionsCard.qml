pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The transactions card: one row per transaction, 20 apart: its Material
// icon, the title and date, and the amount ("+$1578.54", "-$489.30"), icon
// and amount in green for money received and red for money spent.
GallerySection {
    id: card

    required property WidgetsController controller

    WidgetCardTitle {
        title: "Transactions"
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 20
        Repeater {
            model: card.controller.transactionItems
            delegate: RowLayout {
                id: item
                required property string icon
                required property string title
                required property string date
                required property string amountText
                required property bool received
                readonly property color ink: item.received ? "#4CAF50" : "#F44336"
                Layout.fillWidth: true
                spacing: 0
                MyIcon {
                    name: item.icon
                    set: "material"
                    size: 20
                    color: item.ink
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
                    spacing: 0
                    MyText {
                        Layout.fillWidth: true
                        text: item.title
                        type: "bodyMedium"
                        muted: true
                        fontWeight: 600
                        maxLines: 1
                        overflow: "ellipsis"
                    }
                    MyText {
                        Layout.fillWidth: true
                        text: item.date
                        type: "bodySmall"
                        muted: true
                        maxLines: 1
                        overflow: "ellipsis"
                    }
                }
                MyText {
                    objectName: "transactionAmount"
                    text: item.amountText
                    type: "bodyMedium"
                    muted: true
                    fontWeight: 600
                    color: item.ink
                    softWrap: false
                }
            }
        }
    }
}
