pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// The frame of the pages shown without a session: on windows from 576 wide a
// background picture with a welcome text and the page on a card at the right;
// on smaller ones the page alone on the card colour, 20 below the top. It lives outside the page
// stack and is built only while such a page is shown; the root view places the
// page in its content area.
Item {
    id: frame
    objectName: "authLayout"

    /// A page of this frame is shown.
    property bool active: false
    readonly property bool small: width < 576
    // Columns of the two cells: 9 and 3 from lg on, 6 and 6 below.
    readonly property real cardColumns: width >= 1200 ? 3 : 6
    readonly property real cellPadding: 12
    readonly property real cardWidth: small ? width : width * cardColumns / 12
    readonly property real cardHeight: small ? height : height * 0.93
    readonly property real cardX: small ? 0 : width - cardWidth
    readonly property real cardY: small ? 0 : (height - cardHeight) / 2
    // The sheet inside the card, and the page inside the sheet.
    readonly property real sheetX: small ? 0 : cellPadding
    readonly property real sheetY: small ? 0 : 4
    // The sheet's padding: 16 around the page on the card; on the smallest
    // windows 20 at the top and none elsewhere (the pages keep their own
    // distance from the window's edges).
    readonly property real padTop: small ? 20 : 16
    readonly property real padSide: small ? 0 : 16
    readonly property real padBottom: small ? 0 : 16
    readonly property real contentX: cardX + sheetX + padSide
    readonly property real contentY: cardY + sheetY + padTop
    readonly property real contentWidth: cardWidth - 2 * sheetX - 2 * padSide
    readonly property real contentHeight: cardHeight - sheetY - padTop - padBottom

    visible: active

    LazyLoader {
        anchors.fill: parent
        active: frame.active
        component: Item {
            id: chrome
            // The slide timer of the sign-in layout runs while the frame is shown.
            readonly property AuthLayoutController controller:
                ControllerRegistry.putFor(chrome, "AuthLayoutController", "") as AuthLayoutController

            Rectangle {
                anchors.fill: parent
                color: LayoutColors.card
            }

            Image {
                objectName: "authBackground"
                visible: !frame.small
                anchors.fill: parent
                // Asked for once the window's first frame is drawn, and decoded on
                // a loader thread, so that the first frame neither waits for it nor
                // holds it; while the window is at most 1280 × 800, at half size
                // (libjpeg halves it as it decodes, at a quarter of the memory),
                // whole beyond.
                source: Assets.firstFrameDrawn ? Assets.picture("assets/images/dummy/bg-auth.jpg") : ""
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                sourceSize.width: frame.width > 1280 || frame.height > 800 ? 1920 : 960
            }

            // The welcome block, in the first cell at the top of the row: a
            // quarter of the window wide and 120 high (taller only when its
            // texts need it), the greeting at its top and the line under it at
            // its bottom.
            Column {
                objectName: "welcomeBlock"
                visible: !frame.small
                x: frame.cellPadding
                y: frame.cardY
                width: frame.width / 4
                height: Math.max(120, implicitHeight)
                spacing: Math.max(8, height - welcomeTitle.height - welcomeText.height)
                MyText {
                    id: welcomeTitle
                    width: parent.width
                    text: qsTrId("welcome")
                    type: "displaySmall"
                    fontWeight: 600
                    color: "#FFFFFF"
                    textAlign: "center"
                }
                MyText {
                    id: welcomeText
                    width: parent.width
                    text: qsTrId("welcome_desc")
                    type: "bodyMedium"
                    fontWeight: 600
                    color: "#FFFFFF"
                    textAlign: "center"
                }
            }

            // The form card, in the second cell, centred on the right edge.
            Item {
                objectName: "authCard"
                x: frame.cardX
                y: frame.cardY
                width: frame.cardWidth
                height: frame.cardHeight

                Rectangle {
                    visible: !frame.small
                    x: frame.cellPadding + 2
                    width: parent.width - 2 * frame.cellPadding - 4
                    height: 32
                    radius: 20
                    color: Theme.primaryColor
                    // Square bottom corners.
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: parent.height / 2
                        color: parent.color
                    }
                }

                Rectangle {
                    x: frame.sheetX
                    y: frame.sheetY
                    width: parent.width - 2 * x
                    height: parent.height - y
                    radius: frame.small ? 0 : 20
                    color: LayoutColors.card
                }
            }
        }
    }
}
