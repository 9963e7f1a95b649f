pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// The snack bars: the floating one at the bottom (the shared messages), the
// screens' titled one at the top, and the titled one that floats at the
// bottom (above the shared one while both show).
Item {
    id: snackBars

    /// The overlays they are built in.
    required property AppOverlays overlays

    // How far the snack bars at the bottom reach up while they show.
    readonly property real bottomLift: bottomTitled.visible ? snackBars.height - bottomTitled.y
                                                            : snackBar.visible ? snackBar.height + 10 : 0

    // A message shown again in the same words (the next in the queue) changes
    // no name and shows nothing new, so a reader would not hear it: it is
    // told again. Returns the words now shown.
    function toldAgain(alert: Item, state: var, shown: string): string {
        const words = state.visible ? (state.title ?? "") + "\n" + state.message : ""
        if (words !== "" && words === shown && alert.visible)
            MyKit.announce(alert)
        return words
    }

    // What a reader hears of a titled bar: its title and its message, joined
    // by ": " unless the title ends in one already ("Error : ").
    function spoken(state: var): string {
        if (!state.visible)
            return ""
        const title = String(state.title ?? "").trim()
        return (title.endsWith(":") ? title + " " : title + ": ") + state.message
    }

    Connections {
        target: MessageHub
        function onSnackBarChanged() {
            snackBar.shownWords = snackBars.toldAgain(snackBarText, MessageHub.snackBar, snackBar.shownWords)
        }
        function onTitledSnackBarChanged() {
            titledSnackBar.shownWords = snackBars.toldAgain(titledSnackBar, MessageHub.titledSnackBar,
                                                            titledSnackBar.shownWords)
        }
        function onBottomTitledSnackBarChanged() {
            bottomTitled.shownWords = snackBars.toldAgain(bottomTitled, MessageHub.bottomTitledSnackBar,
                                                          bottomTitled.shownWords)
        }
    }

    Binding {
        target: snackBars.overlays
        property: "snackBarsLift"
        value: snackBars.bottomLift
    }

    // The floating snack bar at the bottom.
    Rectangle {
        id: snackBar
        objectName: "snackBar"

        readonly property var state: MessageHub.snackBar
        property string shownWords: ""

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
            alert: true
        }
    }

    // The screens' titled snack bar, at the top.
    Rectangle {
        id: titledSnackBar
        objectName: "titledSnackBar"

        readonly property var state: MessageHub.titledSnackBar
        property string shownWords: ""
        // A reader hears the title and the message as one alert.
        Accessible.role: Accessible.AlertMessage
        Accessible.name: snackBars.spoken(titledSnackBar.state)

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

    // The titled snack bar at the bottom, 12 from the window's edges, corners
    // rounded by 8. Its colour stays opaque: white on a see-through red reads
    // below 3.5:1 over a light page.
    Rectangle {
        id: bottomTitled
        objectName: "bottomTitledSnackBar"

        readonly property var state: MessageHub.bottomTitledSnackBar
        property string shownWords: ""
        // A reader hears the title and the message as one alert.
        Accessible.role: Accessible.AlertMessage
        Accessible.name: snackBars.spoken(bottomTitled.state)

        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            leftMargin: 12
            rightMargin: 12
            bottomMargin: 12 + (snackBar.visible ? snackBar.height + 10 : 0)
        }
        height: bottomColumn.implicitHeight + 24
        radius: 8
        color: state.visible ? state.color : "transparent"
        opacity: state.visible ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 150 } }

        Column {
            id: bottomColumn
            anchors {
                left: parent.left
                right: parent.right
                verticalCenter: parent.verticalCenter
                leftMargin: 16
                rightMargin: 16
            }
            spacing: 2

            MyText {
                objectName: "bottomTitledSnackBarTitle"
                width: parent.width
                text: bottomTitled.state.visible ? bottomTitled.state.title : ""
                type: "titleSmall"
                fontWeight: 700
                color: "#FFFFFF"
            }
            MyText {
                objectName: "bottomTitledSnackBarText"
                width: parent.width
                text: bottomTitled.state.visible ? bottomTitled.state.message : ""
                type: "bodyMedium"
                color: "#FFFFFF"
            }
        }
    }
}
