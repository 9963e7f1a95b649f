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
    loading: screen.controller.loading
    fill: true
    tools: [
        RefreshButton {
            objectName: "refreshCourses"
            onTriggered: screen.controller.fetchCourses()
        }
    ]

    MyCard {
        objectName: "coursesCard"
        anchors.fill: parent
        anchors.leftMargin: Theme.flexSpacing
        anchors.rightMargin: Theme.flexSpacing
        paddingAll: 24

        ColumnLayout {
            width: parent.width
            height: parent.height
            spacing: 16

            MyText {
                Layout.fillWidth: true
                text: qsTrId("courses_h1")
                type: "titleMedium"
                fontWeight: 600
            }

            Flow {
                Layout.fillWidth: true
                spacing: 12

                MyButton {
                    objectName: "createCourseButton"
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.primaryColor
                    onClicked: courseDialog.openCreate()

                    RowLayout {
                        spacing: 8
                        MyIcon { name: "plus"; size: 16; color: Theme.contentTheme.primaryForeground }
                        MyText {
                            text: qsTrId("create_course")
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            softWrap: false
                        }
                    }
                }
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
            }

            MyText {
                objectName: "noCourses"
                Layout.fillWidth: true
                Layout.topMargin: 12
                visible: screen.controller.courses.count === 0
                text: qsTrId("no_courses")
                textAlign: "center"
                muted: true
            }

            DataTable {
                objectName: "courseTable"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 180
                visible: screen.controller.courses.count > 0
                model: screen.controller.courses
                actionsFirst: true
                columns: [
                    { "role": "name", "title": qsTrId("name") },
                    { "role": "startDateText", "title": qsTrId("start_date"), "width": 130 },
                    { "role": "endDateText", "title": qsTrId("end_date"), "width": 130 }
                ]
                actions: [
                    { "name": "courseTopics", "label": qsTrId("show_topics"), "glyph": "list", "color": Theme.primaryColor },
                    { "name": "deleteCourse", "label": qsTrId("delete_course"), "glyph": "trash2", "color": Theme.contentTheme.danger }
                ]
                onActionTriggered: (name, row, recordId) => {
                    if (name === "deleteCourse")
                        screen.controller.deleteCourse(recordId)
                    else
                        NavigationService.toNamed(screen.controller.topicsRoute(recordId,
                                                                                screen.controller.courses.get(row).name))
                }
            }
        }
    }

    AddCourseScreen {
        id: courseDialog
        controller: screen.controller
    }
}
