import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The frame of the pages shown without a session: on windows from 576 wide a
// background picture with a welcome text and the page on a card at the right;
// on smaller ones the page alone on the card colour. The children are the page.
// A page's content fills `height` when it is shorter than the card.
Item {
    id: authLayout
    objectName: "authLayout"

    default property alias content: contentHolder.data
    readonly property AuthLayoutController controller: ControllerRegistry.put("AuthLayoutController", "")
    readonly property bool small: width < 576
    // Columns of the two cells: 9 and 3 from lg on, 6 and 6 below.
    readonly property real cardColumns: width >= 1200 ? 3 : 6
    readonly property real cellPadding: 12

    Rectangle {
        anchors.fill: parent
        color: LayoutColors.card
    }

    Image {
        objectName: "authBackground"
        visible: !authLayout.small
        anchors.fill: parent
        source: Assets.url("assets/images/dummy/bg-auth.jpg")
        fillMode: Image.PreserveAspectCrop
        // Decoded on a loader thread, so that the first frame does not wait for
        // it; while the window is at most 1280 × 800, at half size (libjpeg halves
        // it as it decodes, at a quarter of the memory), whole beyond.
        asynchronous: true
        sourceSize.width: authLayout.width > 1280 || authLayout.height > 800 ? 1920 : 960
    }

    // The welcome block, in the first cell, against its right edge.
    Item {
        visible: !authLayout.small
        x: 0
        width: authLayout.width * (12 - authLayout.cardColumns) / 12
        height: authLayout.height
        Column {
            anchors.right: parent.right
            anchors.rightMargin: authLayout.cellPadding
            anchors.verticalCenter: parent.verticalCenter
            width: authLayout.width / 4
            height: 120
            spacing: 12
            MyText {
                width: parent.width
                text: qsTrId("welcome")
                type: "displaySmall"
                fontWeight: 600
                color: "#FFFFFF"
                textAlign: "center"
            }
            MyText {
                width: parent.width
                text: qsTrId("welcome_desc")
                type: "bodyMedium"
                fontWeight: 600
                color: "#FFFFFF"
                textAlign: "center"
            }
        }
    }

    // The form card, in the second cell, centred on the right edge.
    Item {
        id: card
        objectName: "authCard"
        x: authLayout.small ? 0 : authLayout.width - width
        width: authLayout.small ? authLayout.width : authLayout.width * authLayout.cardColumns / 12
        height: authLayout.small ? authLayout.height : authLayout.height * 0.93
        y: authLayout.small ? 0 : (authLayout.height - height) / 2

        Rectangle {
            visible: !authLayout.small
            x: authLayout.cellPadding + 2
            width: parent.width - 2 * authLayout.cellPadding - 4
            height: 32
            radius: 20
            color: "#275AC5"
            // Square bottom corners.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.height / 2
                color: parent.color
            }
        }

        Rectangle {
            id: sheet
            x: authLayout.small ? 0 : authLayout.cellPadding
            y: authLayout.small ? 0 : 4
            width: parent.width - 2 * x
            height: parent.height - y
            radius: authLayout.small ? 0 : 20
            color: LayoutColors.card

            Flickable {
                id: flick
                anchors.fill: parent
                anchors.margins: 16
                anchors.topMargin: authLayout.small ? 20 : 16
                clip: true
                contentWidth: width
                contentHeight: Math.max(height, contentHolder.childrenRect.height)
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Item {
                    id: contentHolder
                    width: flick.width
                    height: flick.height
                }
            }
        }
    }
}
