pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// The topics of one course ("?s=" the course id, "course-name" its name): each
// topic's length and dates, with its deletion and the way to its notes and to
// its exams.
PageScaffold {
    id: screen
    objectName: "CourseTopicsListScreen"

    readonly property CourseController controller: ControllerRegistry.put("CourseController", "") as CourseController
    readonly property string courseName: NavigationService.parameter("course-name")
    // The record the route names ("s"; 0 when it names none: typed into Go to).
    property int courseId: NavigationService.routeId("s")

    function load(): void {
        screen.courseId = NavigationService.routeId("s")
        if (screen.courseId > 0)
            screen.controller.fetchCourseTopics(screen.courseId)
    }

    title: qsTrId("topics")
    breadcrumb: [{ "name": qsTrId("courses") }, { "name": qsTrId("topics") }]
    loading: screen.controller.topicsLoading
    // A failure leaves the page on its failed state only while it has nothing to show.
    failureText: screen.controller.topics.count === 0 ? screen.controller.topicsFailureText : ""
    fill: true
    // No course named, or one the gateway does not have.
    missingText: screen.courseId <= 0 ? qsTrId("no_course_chosen")
                 : screen.controller.topicsMissing ? qsTrId("course_not_there") : ""
    backText: qsTrId("back_to_courses")
    backRoute: RoutesName.courses
    refreshName: "refreshTopics"
    onRefreshRequested: screen.load()
    onRetryRequested: screen.load()

    Component.onCompleted: screen.load()

    RecordTableCard {
        objectName: "topicsCard"
        heading: qsTrId("course") + " : " + screen.courseName
        headingName: "topicsCourseName"
        headingWeight: 700
        model: screen.controller.topics
        tableName: "topicTable"
        emptyName: "noTopics"
        emptyText: qsTrId("no_topics")
        actionsFirst: true
        columns: [
            { "role": "name", "title": qsTrId("topic") },
            { "role": "durationText", "title": qsTrId("duration_in_days"), "width": 130 },
            { "role": "startDateText", "title": qsTrId("start_date"), "width": 130 },
            { "role": "endDateText", "title": qsTrId("end_date"), "width": 130 }
        ]
        // The deletion first, then the topic's notes and exams, in words.
        actions: [
            { "name": "topicNotes", "label": qsTrId("topic_notes"), "text": true, "color": Theme.primaryColor },
            { "name": "topicExams", "label": qsTrId("exams"), "text": true, "color": Theme.primaryColor }
        ]
        deleteAction: "deleteTopic"
        deleteLabel: qsTrId("delete_topic")
        deleteIndex: 0
        onDeleteRequested: recordId => screen.controller.deleteCourseTopic(recordId)
        onActionTriggered: (name, row, recordId) => {
            const topicName = screen.controller.topics.get(row).name
            NavigationService.toNamed(name === "topicNotes"
                                      ? screen.controller.topicNotesRoute(recordId, topicName)
                                      : screen.controller.topicExamsRoute(recordId, topicName))
        }
    }
}
