pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The exams of one topic ("?s=" the topic id, "topic-name" its name), locked
// or open; an open one leads to the exam page.
PageScaffold {
    id: screen
    objectName: "TopicExamsListScreen"

    readonly property CourseController controller: ControllerRegistry.put("CourseController", "") as CourseController

    // The topic the route names ("s"; 0 when it names none: typed into Go to).
    property int topicId: NavigationService.routeId("s")

    function load(): void {
        screen.topicId = NavigationService.routeId("s")
        if (screen.topicId > 0)
            screen.controller.fetchTopicExams(screen.topicId)
    }

    title: qsTrId("exams")
    breadcrumb: [{ "name": qsTrId("topics") }, { "name": qsTrId("exams") }]
    loading: screen.controller.examsLoading
    // A failure leaves the page on its failed state only while it has nothing to show.
    failureText: screen.controller.topicExams.count === 0 ? screen.controller.examsFailureText : ""
    fill: true
    // No topic named, or one the gateway does not have.
    missingText: screen.topicId <= 0 ? qsTrId("no_topic_chosen")
                 : screen.controller.examsMissing ? qsTrId("topic_not_there") : ""
    backText: qsTrId("back_to_courses")
    backRoute: RoutesName.courses
    refreshName: "refreshExams"
    onRefreshRequested: screen.load()
    onRetryRequested: screen.load()

    Component.onCompleted: screen.load()

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.flexSpacing
        anchors.rightMargin: Theme.flexSpacing
        spacing: Theme.flexSpacing

        MyText {
            objectName: "examsTopicName"
            Layout.fillWidth: true
            text: NavigationService.parameter("topic-name")
        }

        MyCard {
            objectName: "examsCard"
            Layout.fillWidth: true
            Layout.fillHeight: true
            paddingAll: 24

            MyText {
                objectName: "noExams"
                width: parent.width
                visible: screen.controller.topicExams.count === 0
                text: qsTrId("no_exams")
                textAlign: "center"
                muted: true
            }

            DataTable {
                objectName: "examsTable"
                width: parent.width
                height: parent.height
                visible: screen.controller.topicExams.count > 0
                model: screen.controller.topicExams
                actionsFirst: true
                columns: [
                    { "role": "dayText", "title": qsTrId("day"), "width": 80 },
                    { "role": "examDateText", "title": qsTrId("exam_date"), "width": 130 },
                    { "role": "statusText", "title": qsTrId("status"), "colorRole": "statusColor" }
                ]
                actions: [{ "name": "openExam", "label": qsTrId("open_exam"), "glyph": "eye", "color": Theme.primaryColor }]
                onActionTriggered: (name, row, recordId) => screen.controller.openTopicExam(row)
            }
        }
    }
}
