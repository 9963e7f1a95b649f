pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The generated exams: the list (every exam, or the one a course page named by
// "?s="), the generation dialog, taking an exam in a paged dialog, its graded
// result, the attempts of an exam, and deletion. The state lives in the
// page's ExamController; the dialogs open when the controller says its load
// has come.
PageScaffold {
    id: screen
    objectName: "ExamScreen"

    readonly property ExamController controller: ControllerRegistry.put("ExamController", "") as ExamController
    // The exam the route named (0: every exam), what Retry loads again.
    property int examId: 0
    // The list could not be read and there is nothing of it to show.
    readonly property bool listFailed: !screen.controller.loading && screen.controller.exams.count === 0
                                       && screen.controller.examsFailureText.length > 0

    title: qsTrId("exam")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("exam") }]
    refreshName: "refreshExams"
    // The list takes the room under the button to the page's end and scrolls
    // inside it: no card is cut above empty page.
    fill: true
    onRefreshRequested: {
        screen.controller.fetchExams(0)
        screen.controller.ensureMetaData()
    }

    Component.onCompleted: {
        screen.examId = screen.controller.examIdFromRoute(NavigationService.parameter("s"))
        screen.controller.fetchExams(screen.examId)
    }

    Connections {
        target: screen.controller
        function onQuestionsLoaded(examId: int) {
            examDialog.dialog().examId = examId
            examDialog.dialog().open()
        }
        function onSubmitted() {
            if (examDialog.object !== null)
                examDialog.dialog().finish()
            resultDialog.dialog().open()
        }
        function onAttemptsFinished() { attemptsDialog.dialog().open() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.flexSpacing

        MyButton {
            objectName: "generateExamButton"
            Layout.leftMargin: Theme.flexSpacing
            form: "rounded"
            borderRadiusAll: 8
            backgroundColor: Theme.primaryColor
            onClicked: generateDialog.dialog().open()

            RowLayout {
                spacing: 8
                MyIcon { name: "aiGenerate"; set: "line"; size: 16; color: Theme.contentTheme.primaryForeground }
                MyText {
                    text: qsTrId("generate_exam")
                    fontWeight: 600
                    color: Theme.contentTheme.primaryForeground
                    softWrap: false
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "examsSpinner"
                anchors.centerIn: parent
                visible: screen.controller.loading
                running: visible
            }

            LazyLoader {
                anchors.left: parent.left
                anchors.right: parent.right
                active: screen.listFailed
                visible: active
                component: PageFailure {
                    text: screen.controller.examsFailureText
                    onRetried: screen.controller.fetchExams(screen.examId)
                }
            }

            MyText {
                objectName: "noExams"
                anchors.centerIn: parent
                width: parent.width
                visible: !screen.controller.loading && screen.controller.exams.count === 0 && !screen.listFailed
                text: qsTrId("no_exams")
                textAlign: "center"
                muted: true
            }

            ListView {
                id: examList
                FocusPlace.rows: examList.count
                objectName: "examList"
                anchors.fill: parent
                visible: !screen.controller.loading && screen.controller.exams.count > 0
                clip: true
                spacing: 12
                model: screen.controller.exams
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: KitScrollBar {}

                delegate: MyCard {
                    id: card
                    required property int index
                    // Its row, for the focus to find the row that took its place.
                    FocusPlace.list: examList
                    FocusPlace.row: card.index
                    required property int recordId
                    required property string title
                    required property string stageText
                    objectName: "exam:" + card.recordId
                    width: examList.width
                    paddingAll: 16

                    Flow {
                        width: parent.width
                        spacing: 10

                        ColumnLayout {
                            // Beside the buttons while there is room, above them otherwise.
                            width: parent.width - actions.implicitWidth - 10 >= 240
                                   ? parent.width - actions.implicitWidth - 10 : parent.width
                            spacing: 4
                            MyText {
                                Layout.fillWidth: true
                                text: card.title
                                fontWeight: 600
                                maxLines: 2
                                overflow: "ellipsis"
                            }
                            MyText {
                                Layout.fillWidth: true
                                text: qsTrId("stage") + ": " + card.stageText
                                muted: true
                                maxLines: 2
                                overflow: "ellipsis"
                            }
                        }

                        Row {
                        id: actions
                        spacing: 10

                        MyButton {
                            objectName: "doExam:" + card.recordId
                            FocusPlace.action: "doExam"
                            FocusPlace.record: card.recordId
                            form: "rounded"
                            borderRadiusAll: 8
                            backgroundColor: Theme.contentTheme.success
                            onClicked: screen.controller.fetchExamQuestions(card.recordId)
                            // Each card's actions name their exam for a reader.
                            Accessible.name: qsTrId("do_exam") + ": " + card.title
                            MyText {
                                text: qsTrId("do_exam")
                                fontWeight: 600
                                color: Theme.contentTheme.successForeground
                                softWrap: false
                            }
                        }
                        MyButton {
                            objectName: "attempts:" + card.recordId
                            FocusPlace.action: "attempts"
                            FocusPlace.record: card.recordId
                            form: "rounded"
                            borderRadiusAll: 8
                            backgroundColor: Theme.contentTheme.warning
                            onClicked: screen.controller.fetchExamAttempts(card.recordId)
                            Accessible.name: qsTrId("attempts") + ": " + card.title
                            MyText {
                                text: qsTrId("attempts")
                                fontWeight: 600
                                color: Theme.contentTheme.warningForeground
                                softWrap: false
                            }
                        }
                        MyButton {
                            objectName: "deleteExam:" + card.recordId
                            FocusPlace.action: "deleteExam"
                            FocusPlace.record: card.recordId
                            form: "text"
                            elevation: 0
                            backgroundColor: Theme.contentTheme.danger
                            Accessible.name: qsTrId("delete") + ": " + card.title
                            onClicked: screen.controller.deleteExam(card.recordId)
                            MyIcon { name: "deleteBinLine"; set: "line"; size: 20; color: Theme.contentTheme.danger }
                        }
                        }
                    }
                }
            }
        }
    }

    LazyObject {
        id: generateDialog
        host: screen
        component: Component { GenerateExamScreen { controller: screen.controller } }
        function dialog(): GenerateExamScreen { return generateDialog.get() as GenerateExamScreen }
    }

    LazyObject {
        id: examDialog
        host: screen
        component: Component { ExamDialog { controller: screen.controller } }
        function dialog(): ExamDialog { return examDialog.get() as ExamDialog }
    }

    LazyObject {
        id: resultDialog
        host: screen
        component: Component { ExamResultDialog { controller: screen.controller } }
        function dialog(): ExamResultDialog { return resultDialog.get() as ExamResultDialog }
    }

    LazyObject {
        id: attemptsDialog
        host: screen
        component: Component {
            ExamAttemptsDialog {
                controller: screen.controller
                onAttemptChosen: resultDialog.dialog().open()
            }
        }
        function dialog(): ExamAttemptsDialog { return attemptsDialog.get() as ExamAttemptsDialog }
    }
}
