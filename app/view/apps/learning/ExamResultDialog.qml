pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The graded attempt the controller holds: the score, then each answer in
// green when right and in red with the correct answer when wrong.
//   controller   the page's ExamController
RouteDialog {
    id: dialog
    objectName: "resultDialog"
    // "Close" in white on blue.
    closeFilled: true

    required property ExamController controller
    readonly property var shown: dialog.controller.examResult

    heading: qsTrId("exam_result")

    MyText {
        objectName: "resultScore"
        Layout.fillWidth: true
        text: qsTrId("score") + ": " + (dialog.shown.score ?? 0) + " / " + (dialog.shown.total ?? 0)
        fontWeight: 600
    }

    ListView {
        id: answers
        objectName: "resultAnswers"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(answers.contentHeight,
                                         Math.max(160, (dialog.parent ? dialog.parent.height : 600) - 280))
        clip: true
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        model: dialog.shown.answers ?? []
        ScrollBar.vertical: KitScrollBar {}

        delegate: MyCard {
            id: card
            required property var modelData
            required property int index
            width: answers.width
            paddingAll: 12

            ColumnLayout {
                width: parent.width
                spacing: 4
                MyText {
                    Layout.fillWidth: true
                    text: "Q" + (card.index + 1) + ": " + card.modelData.question
                    fontWeight: 600
                }
                MyText {
                    objectName: "resultAnswer:" + card.index
                    Layout.fillWidth: true
                    type: "bodySmall"
                    color: card.modelData.isCorrect ? Theme.contentTheme.success : Theme.contentTheme.danger
                    text: qsTrId("your_answer") + ": " + card.modelData.userAnswer + "\n" + qsTrId("result") + ": "
                          + (card.modelData.isCorrect ? qsTrId("correct")
                                                      : qsTrId("wrong") + "\n" + qsTrId("correct_answer") + ": "
                                                        + card.modelData.correctAnswer)
                }
            }
        }
    }
}
