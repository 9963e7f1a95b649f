pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The graded attempts of an exam, as the last load gave them ("No attempts
// yet" when there are none or the load failed). Choosing one shows its result
// above this dialog.
//   controller              the page's ExamController
//   signal attemptChosen()  the controller now holds the chosen attempt
RouteDialog {
    id: dialog
    objectName: "attemptsDialog"
    // "Close" in white on blue.
    closeFilled: true

    required property ExamController controller

    signal attemptChosen()

    heading: qsTrId("exam_attempts")

    MyText {
        objectName: "noAttempts"
        Layout.fillWidth: true
        visible: dialog.controller.attempts.length === 0
        text: qsTrId("no_attempts_yet")
        textAlign: "center"
        muted: true
    }

    ListView {
        id: attempts
        objectName: "attemptList"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(attempts.contentHeight,
                                         Math.max(160, (dialog.parent ? dialog.parent.height : 600) - 260))
        visible: dialog.controller.attempts.length > 0
        clip: true
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        model: dialog.controller.attempts
        Accessible.role: Accessible.List
        Accessible.name: qsTrId("exam_attempts")
        ScrollBar.vertical: KitScrollBar {}

        delegate: ItemDelegate {
            id: row
            required property var modelData
            required property int index
            objectName: "attempt:" + row.index
            readonly property string scoreText: qsTrId("attempt") + " " + (row.index + 1) + " - " + qsTrId("score") + ": "
                                                + row.modelData.score + "/" + row.modelData.total
            readonly property string timeText: qsTrId("submitted_at") + ": " + row.modelData.submittedText
            // Read as its two lines.
            Accessible.name: FaceText.spoken([row.scoreText, row.timeText])
            width: attempts.width
            padding: 12
            // Reached by Tab and opened by Space or Enter, as by a click: a
            // list row takes no focus of its own.
            focusPolicy: Qt.StrongFocus
            onClicked: row.open()
            Keys.onReturnPressed: row.open()
            Keys.onEnterPressed: row.open()

            function open(): void {
                dialog.controller.showAttempt(row.index)
                dialog.attemptChosen()
            }
            background: Rectangle {
                radius: 8
                color: row.hovered || row.visualFocus ? Theme.withAlpha(Theme.primaryColor, 24) : "transparent"
                border.color: Theme.theme.dividerColor
                // Inside the row: the list clips what lies outside it.
                FocusRing {
                    shown: row.activeFocus
                    gap: -2
                    radius: 8
                }
            }
            contentItem: ColumnLayout {
                spacing: 2
                MyText {
                    Layout.fillWidth: true
                    text: row.scoreText
                    fontWeight: 600
                }
                MyText {
                    objectName: "attemptTime:" + row.index
                    Layout.fillWidth: true
                    text: row.timeText
                    type: "bodySmall"
                    muted: true
                }
            }
        }
    }
}
