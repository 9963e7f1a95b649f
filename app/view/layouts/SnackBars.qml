pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// The snack bars: the floating one at the bottom (the shared messages) and the
// screens' titled one at the top.
Item {
    id: snackBars

    // How far the floating snack bar reaches up from the bottom while it shows.
    readonly property real bottomLift: snackBar.visible ? snackBar.height + 10 : 0

    // The floating snack bar at the bottom.
    Rectangle {
        id: snackBar
        objectName: "snackBar"

        readonly property var state: MessageHub.snackBar

        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            leftMargin: 15
            rightMargin: 15
            bottomMargin: 10
        }
        height: snackBarText.implicitHeight + 28
        radius: 4
        color: state.visible ? state.color : "transparent"
        opacity: state.visible ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 150 } }

        MyText {
            id: snackBarText
            objectName: "snackBarText"
            anchors {
                left: parent.left
                right: parent.right
                verticalCenter: parent.verticalCenter
                leftMargin: 16
                rightMargin: 16
            }
            text: snackBar.state.visible ? snackBar.state.message : ""
            type: "bodyMedium"
            color: "#FFFFFF"
        }
    }

    // The screens' titled snack bar, at the top.
    Rectangle {
        id: titledSnackBar
        objectName: "titledSnackBar"

        readonly property var state: MessageHub.titledSnackBar

        anchors {
            top: parent.top
            horizontalCenter: parent.horizontalCenter
            topMargin: 10
        }
        width: Math.min(parent.width - 20, 720)
        height: titledColumn.implicitHeight + 28
        radius: 12
        color: state.visible ? state.color : "transparent"
        opacity: state.visible ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 150 } }

        Column {
            id: titledColumn
            anchors {
                left: parent.left
                right: parent.right
                verticalCenter: parent.verticalCenter
                leftMargin: 16
                rightMargin: 16
            }
            spacing: 4

            MyText {
                objectName: "titledSnackBarTitle"
                width: parent.width
                text: titledSnackBar.state.visible ? titledSnackBar.state.title : ""
                type: "titleMedium"
                fontWeight: 700
                color: "#FFFFFF"
            }
            MyText {
                objectName: "titledSnackBarText"
                width: parent.width
                text: titledSnackBar.state.visible ? titledSnackBar.state.message : ""
                type: "bodyMedium"
                color: "#FFFFFF"
            }
        }
    }
}
