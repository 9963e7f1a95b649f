pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// What pages compose for the window's message area (MessageArea): the snack
// bar at the bottom, fixed across the window or floating 300 wide, with its
// "Ok" and close icon; and the banner across the top with its leading icon
// and its one action ("Dismiss", or an empty one), under the top bar.
//   overlays   the overlays it is built in: their snack bars' lift raises
//              the snack bar (above the application's own snack bar)
Item {
    id: area
    objectName: "messageArea"

    required property AppOverlays overlays
    readonly property real lift: area.overlays.snackBarsLift

    // A floating snack bar stands above the page.
    KitShadow {
        target: snackBar
        visible: snackBar.visible && snackBar.floating
        opacity: snackBar.opacity
        radius: snackBar.radius
        blur: 6
        offsetY: 3
        color: "black"
        alpha: 70
    }

    Rectangle {
        id: snackBar
        objectName: "areaSnackBar"

        readonly property var state: MessageArea.snackBar
        readonly property bool floating: snackBar.state.visible ? snackBar.state.floating : true
        readonly property color textColor: snackBar.state.visible ? snackBar.state.textColor : "transparent"

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: (snackBar.floating ? 10 : 0) + area.lift
        width: snackBar.floating ? Math.min(snackBar.state.visible ? snackBar.state.width : 300, area.width - 20)
                                 : area.width
        height: Math.max(48, snackRow.implicitHeight + 12)
        radius: snackBar.floating ? 4 : 0
        color: snackBar.state.visible ? snackBar.state.color : "transparent"
        opacity: snackBar.state.visible ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 150 } }

        RowLayout {
            id: snackRow
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 4
            spacing: 4

            MyText {
                objectName: "areaSnackBarText"
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                text: snackBar.state.visible ? snackBar.state.message : ""
                type: "labelLarge"
                color: snackBar.textColor
                alert: true
            }
            MyButton {
                objectName: "areaSnackBarOk"
                visible: snackBar.state.visible && snackBar.state.okAction
                form: "text"
                tapTargetSize: "shrinkWrap"
                padding: MySpacing.xy(8, 6)
                splashColor: Theme.withAlpha(snackBar.textColor, 26)
                onClicked: MessageArea.hideCurrentSnackBar()
                MyText {
                    text: qsTrId("ok")
                    type: "labelLarge"
                    color: snackBar.textColor
                    softWrap: false
                }
            }
            MyButton {
                objectName: "areaSnackBarClose"
                visible: snackBar.state.visible && snackBar.state.closeIcon
                form: "text"
                tapTargetSize: "shrinkWrap"
                padding: 8
                splashColor: Theme.withAlpha(snackBar.textColor, 26)
                Accessible.name: qsTrId("close")
                onClicked: MessageArea.hideCurrentSnackBar()
                MyIcon {
                    name: "x"
                    size: 20
                    color: snackBar.textColor
                }
            }
        }
    }

    Rectangle {
        id: banner
        objectName: "areaBanner"

        readonly property var state: MessageArea.banner
        readonly property color textColor: banner.state.visible ? banner.state.textColor : "transparent"

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        // Under the signed-in frame's top bar, which it would hide.
        anchors.topMargin: NavigationService.currentFrame !== PageFrame.Main || NavigationService.depth === 0 ? 0
                         : Frame.large ? Frame.topBarHeight : Frame.smallBarHeight
        height: Math.max(52, bannerRow.implicitHeight + 16)
        color: banner.state.visible ? banner.state.color : "transparent"
        opacity: banner.state.visible ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 150 } }

        RowLayout {
            id: bannerRow
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 16

            MyIcon {
                objectName: "areaBannerLeading"
                visible: banner.state.visible && banner.state.leadingIcon.length > 0
                name: banner.state.visible && banner.state.leadingIcon.length > 0 ? banner.state.leadingIcon : ""
                size: 20
                color: banner.textColor
            }
            MyText {
                objectName: "areaBannerText"
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                text: banner.state.visible ? banner.state.message : ""
                type: "labelMedium"
                color: banner.textColor
                alert: true
            }
            MyButton {
                objectName: "areaBannerDismiss"
                visible: banner.state.visible && banner.state.dismissAction
                form: "text"
                tapTargetSize: "shrinkWrap"
                padding: MySpacing.xy(8, 6)
                splashColor: Theme.withAlpha(banner.textColor, 26)
                onClicked: MessageArea.hideCurrentBanner()
                MyText {
                    text: qsTrId("dismiss")
                    type: "labelMedium"
                    color: banner.textColor
                    softWrap: false
                }
            }
        }
    }
}
