pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A yes-or-no question MessageHub asked (ConfirmDialog, DefaultConfirmDialog):
// its title and message, "Cancel" and the yes button. It opens with the focus
// on "Cancel"; Enter answers with the focused button; Escape, the back key and
// the closing of its page answer no, and so does a tap outside where it is
// `dismissible`. It deletes itself once closed.
//   requestId              what MessageHub asked
//   heading, message       the title and the question
//   yesText                the yes button's words
//   centred                the texts stand centred
//   dismissible            a tap outside answers no (default false)
//   names                  the objectNames of the title, the message, "Cancel"
//                          and the yes button: {title, message, cancel, yes}
OverlayDialog {
    id: question

    required property int requestId
    property string heading
    property string message
    property string yesText
    property bool centred: false
    property bool dismissible: false
    property var names: ({})
    property bool answered: false

    function answer(yes: bool): void {
        if (question.answered)
            return
        question.answered = true
        MessageHub.answerConfirm(question.requestId, yes)
    }

    function choose(yes: bool): void {
        question.answer(yes)
        question.close()
    }

    anchors.centerIn: parent
    width: Math.min(question.parent ? question.parent.width - 48 : 480, 480)
    closePolicy: question.dismissible ? Popup.CloseOnEscape | Popup.CloseOnPressOutside : Popup.CloseOnEscape
    destroyOnClose: true
    padding: 24
    topPadding: 20

    background: Rectangle {
        radius: 8
        color: Theme.theme.colorScheme.surface
    }

    ColumnLayout {
        width: question.availableWidth
        spacing: 16

        MyText {
            objectName: question.names.title ?? ""
            Layout.fillWidth: true
            text: question.heading
            type: "titleLarge"
            fontWeight: 700
            textAlign: question.centred ? "center" : "start"
        }
        MyText {
            objectName: question.names.message ?? ""
            Layout.fillWidth: true
            text: question.message
            type: "bodyMedium"
            textAlign: question.centred ? "center" : "start"
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 8
            Item { Layout.fillWidth: true }
            MyButton {
                id: cancelButton
                objectName: question.names.cancel ?? ""
                form: "text"
                backgroundColor: Theme.primaryText
                onClicked: question.choose(false)
                MyText {
                    text: qsTrId("cancel")
                    type: "labelLarge"
                    color: Theme.primaryText
                    softWrap: false
                }
            }
            MyButton {
                objectName: question.names.yes ?? ""
                form: "rounded"
                elevation: 2
                backgroundColor: Theme.primaryColor
                onClicked: question.choose(true)
                MyText {
                    text: question.yesText
                    type: "labelLarge"
                    color: Theme.contentTheme.primaryForeground
                    softWrap: false
                }
            }
        }
    }

    // A deletion needs a deliberate choice: the focus starts on "Cancel", and
    // Enter answers with the button that has the focus.
    initialFocus: cancelButton
    // A reader hears the title, then the question.
    onAboutToShow: FaceText.describePopup(question.contentItem, question.heading, question.message)
    onAboutToHide: question.answer(false)
    // Torn down with the view while open: the question still gets its "no".
    Component.onDestruction: question.answer(false)
}
