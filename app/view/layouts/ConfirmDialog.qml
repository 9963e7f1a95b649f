import QtQuick
import Norvia

// The yes-or-no question asked before every deletion: "Confirm", the question,
// "Cancel" and "Yes". A tap outside leaves it open (a QuestionDialog).
//   requestId, question   what MessageHub asked
QuestionDialog {
    id: confirmDialog
    objectName: "confirmDialog"

    required property string question

    heading: qsTrId("confirm")
    message: confirmDialog.question
    yesText: qsTrId("yes")
    names: ({ title: "confirmTitle", message: "confirmQuestion", cancel: "confirmCancel", yes: "confirmYes" })
}
