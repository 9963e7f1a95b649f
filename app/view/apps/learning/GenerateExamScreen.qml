pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The generation form: the country (searchable), the education level, the
// question type and the academic level type, the class number (1 to 12), the
// subject, the topic and the number of questions (at most 60). The values
// live in the page's controller, so they stay for the next opening. It closes
// once a generation has finished; the controller has said how it went.
//   controller   the page's ExamController
RouteDialog {
    id: dialog
    objectName: "generateDialog"

    required property ExamController controller

    heading: qsTrId("generate_exam")
    busy: dialog.controller.generating
    actionText: dialog.controller.hasMetaData ? qsTrId("generate_exam") : ""
    onActionTriggered: dialog.controller.generateExam()

    Connections {
        target: dialog.controller
        function onGenerationFinished() { dialog.finish() }
    }

    // The choices are asked for again each time the dialog opens without them.
    onOpened: dialog.controller.ensureMetaData()

    BusyIndicator {
        objectName: "generateSpinner"
        Layout.alignment: Qt.AlignHCenter
        visible: !dialog.controller.hasMetaData && dialog.controller.metaDataFailureText.length === 0
        running: visible
    }
    // Choices that could not be loaded: why, with Retry.
    PageFailure {
        objectName: "generateFailure"
        Layout.fillWidth: true
        visible: !dialog.controller.hasMetaData && !dialog.controller.metaDataLoading
                 && dialog.controller.metaDataFailureText.length > 0
        text: dialog.controller.metaDataFailureText
        onRetried: dialog.controller.ensureMetaData()
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: dialog.controller.hasMetaData
        spacing: 12

        SearchableDropDown {
            objectName: "examCountry"
            label: qsTrId("country")
            placeholderText: qsTrId("country")
            searchPlaceholderText: qsTrId("search_country") + "..."
            showsUnlistedValue: true
            choices: dialog.controller.countries
            value: dialog.controller.selectedCountry
            validator: dialog.controller.validator
            fieldName: "country"
            onActivated: value => dialog.controller.selectedCountry = value
        }
        SearchableDropDown {
            objectName: "examEducationLevel"
            label: qsTrId("education_level")
            placeholderText: qsTrId("education_level")
            searchable: false
            choices: dialog.controller.educationLevels
            value: dialog.controller.selectedEducationLevel
            onActivated: value => dialog.controller.selectedEducationLevel = value
        }
        SearchableDropDown {
            objectName: "examQuestionType"
            label: qsTrId("question_type")
            placeholderText: qsTrId("question_type")
            searchable: false
            choices: dialog.controller.questionTypeChoices
            value: dialog.controller.selectedQuestionType
            onActivated: value => dialog.controller.selectedQuestionType = value
        }
        SearchableDropDown {
            objectName: "examStageType"
            label: qsTrId("academic_level_type")
            placeholderText: qsTrId("academic_level_type")
            searchable: false
            choices: dialog.controller.stages
            value: dialog.controller.selectedStageType
            onActivated: value => dialog.controller.selectedStageType = value
        }
        FormField {
            objectName: "examStageValue"
            validator: dialog.controller.validator
            fieldName: "stage_value"
            label: qsTrId("class_grade_year_form")
            placeholderText: qsTrId("enter_number")
            inputMethodHints: Qt.ImhDigitsOnly
            input.maximumLength: 2
        }
        MyText {
            Layout.fillWidth: true
            text: qsTrId("school_subject")
            type: "labelLarge"
            fontWeight: 600
        }
        FormArea {
            objectName: "examSubject"
            textController: dialog.controller.subjectController
            placeholderText: qsTrId("school_subject")
            lines: 2
        }
        MyText {
            Layout.fillWidth: true
            text: qsTrId("topic")
            type: "labelLarge"
            fontWeight: 600
        }
        FormArea {
            objectName: "examTopic"
            textController: dialog.controller.topicController
            placeholderText: qsTrId("topic")
            lines: 2
        }
        FormField {
            objectName: "examQuestionCount"
            validator: dialog.controller.validator
            fieldName: "question_count"
            label: qsTrId("exam_quiz_no")
            placeholderText: qsTrId("exam_quiz_no")
            inputMethodHints: Qt.ImhDigitsOnly
            onSubmitted: dialog.trigger()
        }
    }
}
