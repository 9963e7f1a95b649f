pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// Taking an exam: one question per page (the pages change only through the
// buttons, sliding over 300 ms), radio rows for the choice questions and a
// one-line answer field for the written ones, and "submit" on the last page.
// A failed submission keeps the dialog open with the answers given.
//   controller   the page's ExamController (its questions are loaded)
//   examId       the exam the questions belong to
RouteDialog {
    id: dialog
    objectName: "examDialog"

    required property ExamController controller
    property int examId: 0
    readonly property int count: dialog.controller.questions.count
    readonly property bool onLast: dialog.count > 0 && dialog.controller.currentQuestionIndex === dialog.count - 1

    heading: qsTrId("take_exam")
    busy: dialog.controller.submitting
    actionText: dialog.onLast ? qsTrId("submit") : ""
    onActionTriggered: dialog.controller.submitExam(dialog.examId)
    onAboutToShow: {
        slide.stop()
        pager.contentX = 0
    }

    Connections {
        target: dialog.controller
        function onUpdated() {
            const wanted = dialog.controller.currentQuestionIndex * pager.width
            if (Math.abs(pager.contentX - wanted) < 1 || (slide.running && slide.to === wanted))
                return
            slide.stop()
            slide.from = pager.contentX
            slide.to = wanted
            slide.start()
        }
    }

    NumberAnimation {
        id: slide
        target: pager
        property: "contentX"
        duration: 300
        easing.type: Easing.InQuad
    }

    ListView {
        id: pager
        objectName: "examPager"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(380, Math.max(220, (dialog.parent ? dialog.parent.height : 600) - 300))
        orientation: ListView.Horizontal
        interactive: false
        clip: true
        cacheBuffer: 0
        model: dialog.controller.questions

        delegate: Flickable {
            id: page
            required property int index
            required property string question
            required property string type
            required property var choices
            // The answer given ("" for none): the page's own row holds it.
            required property string answer
            readonly property var offered: page.type === "multiple_choice" || page.type === "true_false"
                                           ? page.choices ?? [] : []
            width: pager.width
            height: pager.height
            // Only the question shown takes the keys: Tab never reaches the
            // page beside it, which the pager keeps out of sight.
            enabled: page.index === dialog.controller.currentQuestionIndex
            contentHeight: body.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: KitScrollBar {}

            ColumnLayout {
                id: body
                width: page.width
                spacing: 10

                MyText {
                    objectName: "questionLabel:" + page.index
                    Layout.fillWidth: true
                    text: qsTrId("question") + " " + (page.index + 1)
                    type: "labelLarge"
                    fontWeight: 600
                    muted: true
                }
                MyText {
                    Layout.fillWidth: true
                    text: page.question
                    fontWeight: 600
                }

                // A question's choices, however many the gateway sent: those
                // in sight are built, the page scrolling through all of them.
                Item {
                    id: choiceList
                    objectName: "choices:" + page.index
                    Layout.fillWidth: true
                    Layout.preferredHeight: choicesInSight.contentHeight
                    visible: page.offered.length > 0

                    // A choice's height, measured.
                    MyRadioButton {
                        id: choiceSize
                        visible: false
                        text: "X"
                        font.pixelSize: 14
                    }
                    RowsInSight {
                        id: choicesInSight
                        width: choiceList.width
                        height: choicesInSight.contentHeight
                        model: page.offered
                        rowHeight: choiceSize.implicitHeight
                    }
                    Repeater {
                        model: choicesInSight.rows
                        delegate: MyRadioButton {
                            id: choice
                            required property string modelData
                            required property real cellY
                            // The question's number, held here: a closing
                            // dialog takes its pages down, when the page may
                            // already be gone.
                            readonly property int question: page ? page.index : -1
                            objectName: "choice:" + choice.question + ":" + choice.modelData
                            y: choice.cellY
                            width: choiceList.width
                            checked: page ? page.answer === choice.modelData : false
                            onClicked: dialog.controller.setAnswer(choice.question, choice.modelData)
                            // The gateway's choice, drawn as written (never as markup).
                            text: choice.modelData
                            font.pixelSize: 14
                        }
                    }
                }

                TextField {
                    id: answerField
                    cursorDelegate: FieldCursor {}
                    objectName: "answer:" + page.index
                    visible: page.type === "short_answer" || page.type === "open_ended"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("your_answer")
                    placeholderTextColor: Theme.placeholderText
                    // Named by the question drawn over it; its hint is its description.
                    Accessible.name: page.question
                    font.pixelSize: 14
                    selectByMouse: true
                    leftPadding: 14
                    rightPadding: 14
                    text: page ? page.answer : ""
                    onTextEdited: dialog.controller.setAnswer(page.index, answerField.text)
                    background: FieldOutline {
                        focused: answerField.activeFocus
                    }
                    Keys.onReturnPressed: if (dialog.onLast) dialog.trigger()
                    Keys.onEnterPressed: if (dialog.onLast) dialog.trigger()
                }
            }
        }
    }

    // Previous at the start, Next at the end. Not a row layout: the buttons
    // show or hide as the questions come, before the dialog first opens and
    // while it lies outside the window, where a Qt 6.4 layout is not laid
    // out again, and a width changed meanwhile (the window made narrow) left
    // Next beyond the dialog's edge.
    Item {
        Layout.fillWidth: true
        implicitHeight: Math.max(previous.implicitHeight, next.implicitHeight)

        MyButton {
            id: previous
            objectName: "previousQuestion"
            anchors.left: parent.left
            visible: dialog.controller.currentQuestionIndex > 0
            form: "rounded"
            borderRadiusAll: 8
            backgroundColor: Theme.contentTheme.secondary
            onClicked: dialog.controller.previousQuestion()
            MyText {
                text: qsTrId("previous")
                fontWeight: 600
                color: Theme.contentTheme.secondaryForeground
                softWrap: false
            }
        }
        MyButton {
            id: next
            objectName: "nextQuestion"
            anchors.right: parent.right
            visible: dialog.controller.currentQuestionIndex < dialog.count - 1
            form: "rounded"
            borderRadiusAll: 8
            backgroundColor: Theme.contentTheme.info
            onClicked: dialog.controller.nextQuestion()
            MyText {
                text: qsTrId("next")
                fontWeight: 600
                color: Theme.contentTheme.infoForeground
                softWrap: false
            }
        }
    }
}
