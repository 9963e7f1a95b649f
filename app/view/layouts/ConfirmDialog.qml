pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The yes-or-no question asked before every deletion: "Confirm", the question,
// "Cancel" and "Yes". A tap outside leaves it open; it opens with the focus on
// "Cancel", Enter answers with the focused button, Escape and the back key
// answer no. Each question is a route while it is open.
//   requestId, question   what MessageHub asked
Dialog {
    id: confirmDialog
    objectName: "confirmDialog"

    required property int requestId
    required property string question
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
    closePolicy: Popup.CloseOnEscape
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
            objectName: "confirmTitle"
            Layout.fillWidth: true
            text: qsTrId("confirm")
            type: "titleLarge"
            fontWeight: 700
        }
        MyText {
            objectName: "confirmQuestion"
            Layout.fillWidth: true
            text: confirmDialog.question
            type: "bodyMedium"
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 8
            Item { Layout.fillWidth: true }
            MyButton {
                id: cancelButton
                objectName: "confirmCancel"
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
                objectName: "confirmYes"
                form: "rounded"
                elevation: 2
                backgroundColor: Theme.primaryColor
                onClicked: confirmDialog.choose(true)
                MyText {
                    text: qsTrId("yes")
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
        FaceText.describePopup(confirmDialog.contentItem, qsTrId("confirm"), confirmDialog.question)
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
