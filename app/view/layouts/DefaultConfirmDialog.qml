import QtQuick
import Norvia

// The default confirmation: the title and the message centred, "Cancel" and
// "Ok". A tap outside answers no, as "Cancel" does (a QuestionDialog).
//   requestId, heading, message   what MessageHub asked
QuestionDialog {
    objectName: "defaultConfirmDialog"

    yesText: qsTrId("ok")
    centred: true
    dismissible: true
    names: ({ title: "defaultConfirmTitle", message: "defaultConfirmMessage", cancel: "defaultConfirmCancel",
              yes: "defaultConfirmOk" })
}
