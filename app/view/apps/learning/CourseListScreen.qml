pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The courses page: the user's courses with their dates, a topics button and a
// delete button on each row, the create button that opens the add-course
// dialog, and the way to today's notes and exams.
PageScaffold {
    id: screen
    objectName: "CourseListScreen"

    readonly property CourseController controller: ControllerRegistry.put("CourseController", "") as CourseController

    title: qsTrId("courses")
    breadcrumb: [{ "name": qsTrId("learning") }, { "name": qsTrId("course_list") }]
    list: screen.controller
    fill: true
    refreshName: "refreshCourses"

    RecordTableCard {
        objectName: "coursesCard"
        heading: qsTrId("courses_h1")
        createText: qsTrId("create_course")
        createName: "createCourseButton"
        model: screen.controller.courses
        tableName: "courseTable"
        emptyName: "noCourses"
        emptyText: qsTrId("no_courses")
        actionsFirst: true
        columns: [
            { "role": "name", "title": qsTrId("name") },
            { "role": "startDateText", "title": qsTrId("start_date"), "width": 130 },
            { "role": "endDateText", "title": qsTrId("end_date"), "width": 130 }
        ]
        // The deletion first, then the course's topics, in words.
        actions: [{ "name": "courseTopics", "label": qsTrId("topics"), "text": true, "color": Theme.primaryColor }]
        deleteAction: "deleteCourse"
        deleteLabel: qsTrId("delete_course")
        deleteIndex: 0
        onCreateRequested: courseDialog.dialog().openCreate()
        onActionTriggered: (name, row, recordId) => NavigationService.toNamed(
                               screen.controller.topicsRoute(recordId, screen.controller.courses.get(row).name))
        onDeleteRequested: recordId => screen.controller.deleteRecord(recordId)
        // "Create course", then "Today's notes and exams".
        toolsAfter: [
            MyButton {
                objectName: "todayNotesButton"
                form: "rounded"
                borderRadiusAll: 8
                backgroundColor: Theme.primaryColor
                onClicked: NavigationService.toNamed(RoutesName.todayNotesExams)

                RowLayout {
                    spacing: 8
                    MyIcon { name: "plus"; size: 16; color: Theme.contentTheme.primaryForeground }
                    MyText {
                        text: qsTrId("today_notes_and_exam")
                        fontWeight: 600
                        color: Theme.contentTheme.primaryForeground
                        softWrap: false
                    }
                }
            }
        ]
    }

    LazyObject {
        id: courseDialog
        host: screen
        component: Component { AddCourseScreen { controller: screen.controller } }
        function dialog(): AddCourseScreen { return courseDialog.get() as AddCourseScreen }
    }
}
