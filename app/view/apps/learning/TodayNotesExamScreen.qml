pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// Today's notes and exams across every course, with the course and topic of
// each and the same row actions as the topic pages.
PageScaffold {
    id: screen
    objectName: "TodayNotesExamScreen"

    readonly property CourseController controller: ControllerRegistry.put("CourseController", "") as CourseController

    title: qsTrId("topic_exams")
    breadcrumb: [{ "name": qsTrId("topics") }, { "name": qsTrId("topic_exams") }]
    loading: screen.controller.todayLoading
    // A failure leaves the page on its failed state only while it has nothing to show.
    failureText: screen.controller.todayNotes.count === 0 && screen.controller.todayExams.count === 0
                 ? screen.controller.todayFailureText : ""
    refreshName: "refreshToday"
    onRefreshRequested: screen.controller.fetchTodaysNotesExam()
    onRetryRequested: screen.controller.fetchTodaysNotesExam()

    Component.onCompleted: screen.controller.fetchTodaysNotesExam()

    ColumnLayout {
        width: parent.width
        spacing: Theme.flexSpacing

        MyCard {
            objectName: "todayNotesCard"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            paddingAll: 24

            ColumnLayout {
                width: parent.width
                spacing: 12

                MyText {
                    objectName: "noTodayNotes"
                    Layout.fillWidth: true
                    visible: screen.controller.todayNotes.count === 0
                    text: qsTrId("no_notes")
                    textAlign: "center"
                    muted: true
                }
                DataTable {
                    objectName: "todayNotesTable"
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    visible: screen.controller.todayNotes.count > 0
                    model: screen.controller.todayNotes
                    actionsFirst: true
                    columns: [
                        { "role": "contentShort", "title": qsTrId("content"), "width": 240 },
                        { "role": "courseNameShort", "title": qsTrId("course"), "width": 200 },
                        { "role": "topicNameShort", "title": qsTrId("topic") },
                        { "role": "dayText", "title": qsTrId("day_number"), "width": 70 },
                        { "role": "createdOnText", "title": qsTrId("created_on"), "width": 120 }
                    ]
                    // On its tint while the note can be read, plain until then.
                    actions: [{ "name": "viewNote", "label": qsTrId("view_note"), "glyph": "eye", "color": Theme.primaryColor,
                                "tintRole": "canBeRead" }]
                    onActionTriggered: (name, row, recordId) => screen.controller.viewTodayNote(row)
                }
            }
        }

        MyCard {
            objectName: "todayExamsCard"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            paddingAll: 24

            ColumnLayout {
                width: parent.width
                spacing: 12

                MyText {
                    objectName: "noTodayExams"
                    Layout.fillWidth: true
                    visible: screen.controller.todayExams.count === 0
                    text: qsTrId("no_exams")
                    textAlign: "center"
                    muted: true
                }
                DataTable {
                    objectName: "todayExamsTable"
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    visible: screen.controller.todayExams.count > 0
                    model: screen.controller.todayExams
                    actionsFirst: true
                    columns: [
                        { "role": "courseName", "title": qsTrId("course"), "width": 200 },
                        { "role": "topicName", "title": qsTrId("topic") },
                        { "role": "dayText", "title": qsTrId("day"), "width": 70 },
                        { "role": "examDateText", "title": qsTrId("exam_date"), "width": 120 },
                        { "role": "statusText", "title": qsTrId("status"), "width": 110, "colorRole": "statusColor" }
                    ]
                    actions: [{ "name": "openExam", "label": qsTrId("open_exam"), "glyph": "eye", "color": Theme.primaryColor }]
                    onActionTriggered: (name, row, recordId) => screen.controller.openTodayExam(row)
                }
            }
        }
    }
}
