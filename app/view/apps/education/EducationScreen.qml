pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The study tools: the task kind, the inputs that kind asks for, the send
// button, and under them the history of study-tool requests. The form lives
// in the EducationController (numbers typed keep their own text, the
// controller holds the parsed values), the history in the
// ModelPredictionController it registered, which this page shares.
PageScaffold {
    id: screen
    objectName: "EducationScreen"

    readonly property EducationController controller:
        ControllerRegistry.put("EducationController", "") as EducationController
    readonly property ModelPredictionController predictions:
        ControllerRegistry.put("ModelPredictionController", "") as ModelPredictionController
    readonly property var inputs: screen.controller.shownInputs
    readonly property real cardPadding: screen.width < 576 ? 16 : 24

    title: qsTrId("study_tools")

    Component.onCompleted: screen.predictions.fetchPredictions(true, true, "")

    ColumnLayout {
        x: Theme.flexSpacing
        width: screen.width - 2 * Theme.flexSpacing
        spacing: Theme.flexSpacing

        MyCard {
            objectName: "studyToolCard"
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.flexSpacing
            paddingAll: screen.cardPadding

            ColumnLayout {
                id: form
                width: parent.width
                spacing: 16

                SearchableDropDown {
                    objectName: "studyTask"
                    Layout.fillWidth: true
                    label: qsTrId("task")
                    searchable: false
                    choices: screen.controller.categoryChoices
                    value: screen.controller.selectedCategory
                    onActivated: value => screen.controller.selectedCategory = value
                }

                NumberOrTextRow {
                    objectName: "studyTopic"
                    visible: screen.inputs.includes("topic")
                    label: qsTrId("topic")
                    onEdited: text => screen.controller.topic = text
                }
                NumberOrTextRow {
                    objectName: "studyQuestionCount"
                    visible: screen.inputs.includes("questions")
                    label: qsTrId("exam_quiz_no")
                    numbers: true
                    onEdited: text => screen.controller.setQuestionCountText(text)
                }
                NumberOrTextRow {
                    objectName: "studyParagraphs"
                    visible: screen.inputs.includes("paragraphs")
                    label: qsTrId("no_of_paragraphs") + " (1-10)"
                    numbers: true
                    onEdited: text => screen.controller.setParagraphsText(text)
                }
                SearchableDropDown {
                    objectName: "studyLevel"
                    visible: screen.inputs.includes("level")
                    Layout.fillWidth: true
                    label: qsTrId("education_level")
                    searchable: false
                    choices: screen.controller.educationLevelChoices
                    value: screen.controller.level
                    onActivated: value => screen.controller.level = value
                }
                SearchableDropDown {
                    objectName: "studyQuestionType"
                    visible: screen.inputs.includes("questionType")
                    Layout.fillWidth: true
                    label: qsTrId("question_type")
                    searchable: false
                    choices: screen.controller.questionTypeChoices
                    value: screen.controller.questionType
                    onActivated: value => screen.controller.questionType = value
                }
                SearchableDropDown {
                    objectName: "studyAnswers"
                    visible: screen.inputs.includes("answersProvided")
                    Layout.fillWidth: true
                    label: qsTrId("provide_answers")
                    searchable: false
                    choices: screen.controller.answersProvidedChoices
                    value: screen.controller.answersProvided
                    onActivated: value => screen.controller.answersProvided = value
                }
                SearchableDropDown {
                    objectName: "studyDifficulty"
                    visible: screen.inputs.includes("difficulty")
                    Layout.fillWidth: true
                    label: qsTrId("difficulty_level")
                    searchable: false
                    choices: screen.controller.difficultyLevelChoices
                    value: screen.controller.difficultyLevel
                    onActivated: value => screen.controller.difficultyLevel = value
                }
                SearchableDropDown {
                    objectName: "studySummaryType"
                    visible: screen.inputs.includes("summaryType")
                    Layout.fillWidth: true
                    label: qsTrId("summary_type")
                    searchable: false
                    choices: screen.controller.summaryTypeChoices
                    value: screen.controller.summaryType
                    onActivated: value => screen.controller.summaryType = value
                }

                // The document or the image to send.
                ColumnLayout {
                    objectName: "studyFileSection"
                    visible: screen.inputs.includes("file")
                    Layout.fillWidth: true
                    spacing: 8

                    MyText {
                        Layout.fillWidth: true
                        text: screen.controller.picksImage ? qsTrId("select_image_file") : qsTrId("select_document_file")
                        type: "labelLarge"
                        fontWeight: 600
                    }
                    MyButton {
                        objectName: "studyPickFile"
                        Layout.maximumWidth: form.width
                        form: "rounded"
                        borderRadiusAll: 8
                        backgroundColor: Theme.primaryColor
                        onClicked: screen.controller.picksImage ? screen.controller.selectImageFile()
                                                                : screen.controller.selectFile()
                        RowLayout {
                            spacing: 8
                            MyIcon { name: "upload"; size: 16; color: Theme.contentTheme.primaryForeground }
                            MyText {
                                Layout.maximumWidth: form.width - 72
                                text: qsTrId("pick_file")
                                fontWeight: 600
                                color: Theme.contentTheme.primaryForeground
                                maxLines: 2
                                overflow: "ellipsis"
                            }
                        }
                    }
                    MyText {
                        objectName: "studyFileName"
                        visible: screen.controller.selectedFileName.length > 0
                        Layout.fillWidth: true
                        text: screen.controller.selectedFileName
                        maxLines: 1
                        softWrap: false
                        overflow: "ellipsis"
                    }
                }

                ColumnLayout {
                    visible: screen.inputs.includes("question")
                    Layout.fillWidth: true
                    spacing: 6
                    MyText {
                        Layout.fillWidth: true
                        text: qsTrId("question")
                        type: "labelLarge"
                        fontWeight: 600
                    }
                    KitScrollView {
                        id: questionScroller
                        Layout.fillWidth: true
                        // Two lines at first, up to four as the question grows.
                        Layout.preferredHeight: question.topPadding + question.bottomPadding
                                                + Math.min(4, Math.max(2, question.lineCount)) * metrics.height
                        KitTextArea {
                            id: question
                            cursorDelegate: FieldCursor {}
                            placeholderTextColor: Theme.placeholderText
                            objectName: "studyQuestionField"
                            Accessible.name: qsTrId("question")
                            wrapMode: TextEdit.Wrap
                            selectByMouse: true
                            font.pixelSize: 14
                            leftPadding: 14
                            rightPadding: Math.max(14, questionScroller.barRoom)
                            topPadding: 12
                            bottomPadding: 12
                            background: FieldOutline { focused: question.activeFocus }
                            onTextChanged: if (question.text !== screen.controller.question)
                                               screen.controller.question = question.text
                        }
                    }
                    FontMetrics {
                        id: metrics
                        font.pixelSize: 14
                    }
                }

                MyButton {
                    objectName: "studySubmit"
                    Layout.topMargin: 8
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.primaryColor
                    // The controller sends one request at a time.
                    onClicked: screen.controller.submit()

                    Item {
                        implicitWidth: submitLabel.implicitWidth
                        implicitHeight: submitLabel.implicitHeight
                        width: implicitWidth
                        height: implicitHeight

                        BusyIndicator {
                            objectName: "studySpinner"
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            padding: 0
                            visible: screen.controller.loading
                            running: visible
                            Material.accent: Theme.contentTheme.primaryForeground
                        }
                        MyText {
                            id: submitLabel
                            anchors.centerIn: parent
                            visible: !screen.controller.loading
                            text: qsTrId("submit")
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            softWrap: false
                        }
                    }
                }

                PredictionHistorySection {
                    objectName: "studyHistory"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    predictions: screen.predictions
                    headingVisible: false
                    taskColumn: false
                    translateInput: true
                }
            }
        }
    }

    // A label above a one-line field that keeps its own text.
    component NumberOrTextRow: ColumnLayout {
        id: row
        property string label
        property bool numbers: false
        signal edited(string text)

        Layout.fillWidth: true
        spacing: 6

        MyText {
            Layout.fillWidth: true
            text: row.label
            type: "labelLarge"
            fontWeight: 600
            maxLines: 2
            overflow: "ellipsis"
        }
        TextField {
            id: field
            cursorDelegate: FieldCursor {}
            placeholderTextColor: Theme.placeholderText
            objectName: row.objectName + "Field"
            Layout.fillWidth: true
            Accessible.name: row.label
            inputMethodHints: row.numbers ? Qt.ImhDigitsOnly : Qt.ImhNone
            font.pixelSize: 14
            selectByMouse: true
            leftPadding: 14
            rightPadding: 14
            background: FieldOutline { focused: field.activeFocus }
            onTextEdited: row.edited(field.text)
        }
    }
}
