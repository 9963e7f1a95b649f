pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The default confirmation: the title and the message centred, "Cancel" and
// "Ok". "Ok" answers yes; "Cancel", Escape, the back key and a tap outside
// answer no. It opens with the focus on "Cancel"; Enter answers with the
// focused button. Each question is a route while it is open.
//   requestId, heading, message   what MessageHub asked
Dialog {
    id: confirmDialog
    objectName: "defaultConfirmDialog"

    required property int requestId
    required property string heading
    required property string message
    property int routeId: 0
    property bool answered: false

    function answer(yes: bool): void {
        if (confirmDialog.answered)
            return
        confirmDialog.answered = true
        MessageHub.answerConfirm(confirmDialog.requestId, yes)
    }

    function choose(yes: bool): void {
        confirmDialog.answer(yes)
        confirmDialog.close()
    }

    anchors.centerIn: parent
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primaryColor
    Material.accent: Theme.primaryColor
    width: Math.min(confirmDialog.parent ? confirmDialog.parent.width - 48 : 480, 480)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    topPadding: 20

    background: Rectangle {
        radius: 8
        color: Theme.theme.colorScheme.surface
    }
    // The page behind darkens, in either theme.
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.45)
    }

    ColumnLayout {
        width: confirmDialog.availableWidth
        spacing: 16

        MyText {
            objectName: "defaultConfirmTitle"
            Layout.fillWidth: true
            text: confirmDialog.heading
            type: "titleLarge"
            fontWeight: 700
            textAlign: "center"
        }
        MyText {
            objectName: "defaultConfirmMessage"
            Layout.fillWidth: true
            text: confirmDialog.message
            type: "bodyMedium"
            textAlign: "center"
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 8
            Item { Layout.fillWidth: true }
            MyButton {
                id: cancelButton
                objectName: "defaultConfirmCancel"
                form: "text"
                backgroundColor: Theme.primaryText
                onClicked: confirmDialog.choose(false)
                MyText {
                    text: qsTrId("cancel")
                    type: "labelLarge"
                    color: Theme.primaryText
                    softWrap: false
                }
            }
            MyButton {
                objectName: "defaultConfirmOk"
                form: "rounded"
                elevation: 2
                backgroundColor: Theme.primaryColor
                onClicked: confirmDialog.choose(true)
                MyText {
                    text: qsTrId("ok")
                    type: "labelLarge"
                    color: Theme.contentTheme.primaryForeground
                    softWrap: false
                }
            }
        }
    }

    // A deletion needs a deliberate choice: the focus starts on "Cancel", and
    // Enter answers with the button that has the focus.
    onOpened: cancelButton.forceActiveFocus(Qt.OtherFocusReason)
    onAboutToShow: {
        confirmDialog.routeId = NavigationService.dialogOpened()
        // A reader hears the title, then the question.
        FaceText.describePopup(confirmDialog.contentItem, confirmDialog.heading, confirmDialog.message)
    }
    onAboutToHide: {
        confirmDialog.answer(false)
        NavigationService.dialogClosed(confirmDialog.routeId)
    }
    onClosed: confirmDialog.destroy()
    // Torn down with the view while open: the question still gets its "no".
    Component.onDestruction: {
        confirmDialog.answer(false)
        NavigationService.dialogClosed(confirmDialog.routeId)
    }

    FocusReturner { popup: confirmDialog }

    Connections {
        target: NavigationService
        function onDialogCloseRequested(routeId: int) {
            if (routeId === confirmDialog.routeId)
                confirmDialog.close()
        }
    }
}
