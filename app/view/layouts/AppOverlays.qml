pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Norvia.Core

// What the C++ side asks the user through MessageHub: the snack bars, the
// yes-or-no confirmation and the text dialog. Each dialog is a route of its
// own, so the back key closes the top one.
Item {
    id: overlays
    objectName: "appOverlays"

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

        Label {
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
            color: "white"
            font.pixelSize: 14
            wrapMode: Text.Wrap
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

            Label {
                objectName: "titledSnackBarTitle"
                width: parent.width
                text: titledSnackBar.state.visible ? titledSnackBar.state.title : ""
                color: "white"
                font.pixelSize: 16
                font.weight: Font.Bold
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "titledSnackBarText"
                width: parent.width
                text: titledSnackBar.state.visible ? titledSnackBar.state.message : ""
                color: "white"
                font.pixelSize: 14
                wrapMode: Text.Wrap
            }
        }
    }

    Component {
        id: confirmDialogComponent

        Dialog {
            id: confirmDialog
            objectName: "confirmDialog"

            required property int requestId
            required property string question
            property int routeId: 0
            property bool answered: false

            function answer(yes: bool) {
                if (answered)
                    return
                answered = true
                MessageHub.answerConfirm(requestId, yes)
            }

            // Popups take their style from the window, not from the root item:
            // the root's theme and colours are handed on here.
            parent: overlays
            anchors.centerIn: parent
            Material.theme: overlays.Material.theme
            Material.primary: overlays.Material.primary
            Material.accent: overlays.Material.accent
            width: Math.min(parent.width - 80, 480)
            modal: true
            // A tap outside leaves it open; Escape and the back key answer "no".
            closePolicy: Popup.CloseOnEscape

            header: Label {
                text: "Confirm"
                font.pixelSize: 20
                font.weight: Font.Bold
                padding: 24
                bottomPadding: 0
                elide: Text.ElideRight
            }

            Label {
                objectName: "confirmQuestion"
                width: confirmDialog.availableWidth
                text: confirmDialog.question
                wrapMode: Text.Wrap
            }

            footer: DialogButtonBox {
                Button {
                    objectName: "confirmCancel"
                    text: "Cancel"
                    flat: true
                    highlighted: true
                    onClicked: {
                        confirmDialog.answer(false)
                        confirmDialog.close()
                    }
                }
                Button {
                    objectName: "confirmYes"
                    text: "Yes"
                    highlighted: true
                    onClicked: {
                        confirmDialog.answer(true)
                        confirmDialog.close()
                    }
                }
            }

            onAboutToShow: routeId = NavigationService.dialogOpened()
            onAboutToHide: {
                answer(false)
                NavigationService.dialogClosed(routeId)
            }
            onClosed: destroy()
            // Torn down with the view while open: the question still gets its "no".
            Component.onDestruction: {
                answer(false)
                NavigationService.dialogClosed(routeId)
            }

            Connections {
                target: NavigationService
                function onDialogCloseRequested(routeId: int) {
                    if (routeId === confirmDialog.routeId)
                        confirmDialog.close()
                }
            }
        }
    }

    Component {
        id: textDialogComponent

        Dialog {
            id: textDialog
            objectName: "textDialog"

            required property string dialogTitle
            required property string bodyText
            required property bool markAsRead
            required property int topicId
            required property int noteId
            // The course controller's state when the dialog opened.
            required property bool markLoading
            property int routeId: 0

            // Popups take their style from the window, not from the root item:
            // the root's theme and colours are handed on here.
            parent: overlays
            anchors.centerIn: parent
            Material.theme: overlays.Material.theme
            Material.primary: overlays.Material.primary
            Material.accent: overlays.Material.accent
            width: Math.min(parent.width - 80, 760)
            modal: true
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
            title: dialogTitle

            ScrollView {
                // The text scrolls once the dialog would outgrow the window.
                implicitWidth: textDialog.availableWidth
                implicitHeight: Math.min(bodyArea.implicitHeight,
                                         textDialog.parent.height - 48 - textDialog.topPadding - textDialog.bottomPadding
                                         - textDialog.implicitHeaderHeight - textDialog.implicitFooterHeight)
                clip: true

                TextArea {
                    id: bodyArea
                    objectName: "textDialogBody"
                    text: textDialog.bodyText
                    readOnly: true
                    selectByMouse: true
                    persistentSelection: true
                    wrapMode: TextEdit.Wrap
                    background: null
                    padding: 0
                }
            }

            // Actions 8 apart in a row that wraps, rows 4 apart: the flow keeps
            // 4 and each button adds 2 on either side.
            footer: Flow {
                spacing: 4
                leftPadding: 14
                rightPadding: 14
                bottomPadding: 8

                Button {
                    objectName: "textDialogClose"
                    text: qsTrId("close")
                    flat: true
                    topInset: 0
                    bottomInset: 0
                    leftInset: 2
                    rightInset: 2
                    highlighted: true
                    onClicked: textDialog.close()
                }
                Button {
                    id: markButton
                    objectName: "textDialogMarkAsRead"
                    visible: textDialog.markAsRead
                    enabled: !textDialog.markLoading
                    flat: true
                    topInset: 0
                    bottomInset: 0
                    leftInset: 2
                    rightInset: 2
                    highlighted: true
                    text: qsTrId("mark_as_read")
                    onClicked: MessageHub.markAsRead(textDialog.topicId, textDialog.noteId)

                    TextMetrics {
                        id: markMetrics
                        font: markButton.font
                        text: markButton.text
                    }

                    contentItem: Item {
                        implicitWidth: textDialog.markLoading ? 20 : Math.ceil(markMetrics.advanceWidth)
                        implicitHeight: Math.max(20, Math.ceil(markMetrics.height))

                        Label {
                            anchors.centerIn: parent
                            visible: !textDialog.markLoading
                            text: markButton.text
                            font: markButton.font
                            color: markButton.Material.accentColor
                        }
                        BusyIndicator {
                            objectName: "textDialogMarkBusy"
                            anchors.centerIn: parent
                            width: 20
                            height: 20
                            padding: 0
                            visible: textDialog.markLoading
                            running: visible
                        }
                    }
                }
                Button {
                    objectName: "textDialogCopy"
                    text: qsTrId("copy")
                    flat: true
                    topInset: 0
                    bottomInset: 0
                    leftInset: 2
                    rightInset: 2
                    highlighted: true
                    onClicked: MessageHub.copyText(textDialog.bodyText)
                }
                Button {
                    objectName: "textDialogTxt"
                    text: qsTrId("txt")
                    flat: true
                    topInset: 0
                    bottomInset: 0
                    leftInset: 2
                    rightInset: 2
                    highlighted: true
                    onClicked: MessageHub.exportText("txt", textDialog.bodyText)
                }
                Button {
                    objectName: "textDialogPdf"
                    text: qsTrId("pdf")
                    flat: true
                    topInset: 0
                    bottomInset: 0
                    leftInset: 2
                    rightInset: 2
                    highlighted: true
                    onClicked: MessageHub.exportText("pdf", textDialog.bodyText)
                }
                Button {
                    objectName: "textDialogWord"
                    text: qsTrId("word")
                    flat: true
                    topInset: 0
                    bottomInset: 0
                    leftInset: 2
                    rightInset: 2
                    highlighted: true
                    onClicked: MessageHub.exportText("word", textDialog.bodyText)
                }
            }

            onAboutToShow: routeId = NavigationService.dialogOpened()
            onAboutToHide: NavigationService.dialogClosed(routeId)
            onClosed: destroy()
            Component.onDestruction: NavigationService.dialogClosed(routeId)

            Connections {
                target: NavigationService
                function onDialogCloseRequested(routeId: int) {
                    if (routeId === textDialog.routeId)
                        textDialog.close()
                }
            }
        }
    }

    Connections {
        target: MessageHub

        function onConfirmRequested(requestId: int, question: string) {
            (confirmDialogComponent.createObject(overlays, { requestId: requestId, question: question }) as Dialog).open()
        }

        function onTextDialogRequested(title: string, text: string, markAsRead: bool, topicId: int, noteId: int,
                                       markLoading: bool) {
            (textDialogComponent.createObject(overlays, {
                dialogTitle: title,
                bodyText: text,
                markAsRead: markAsRead,
                topicId: topicId,
                noteId: noteId,
                markLoading: markLoading
            }) as Dialog).open()
        }
    }
}
