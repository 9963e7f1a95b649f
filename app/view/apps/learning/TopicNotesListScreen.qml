pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The daily notes of one topic ("?s=" the topic id, "topic-name" its name). A
// note that may be read opens whole in the text dialog, where an unread one
// can be marked as read (which leads on to its exam).
PageScaffold {
    id: screen
    objectName: "TopicNotesListScreen"

    readonly property CourseController controller: ControllerRegistry.put("CourseController", "") as CourseController
    // The record the route names ("s"; 0 when it names none: typed into Go to).
    property int topicId: NavigationService.routeId("s")

    function load(): void {
        screen.topicId = NavigationService.routeId("s")
        if (screen.topicId > 0)
            screen.controller.fetchTopicNotes(screen.topicId)
    }

    title: qsTrId("topic_notes")
    breadcrumb: [{ "name": qsTrId("topics") }, { "name": qsTrId("topic_notes") }]
    loading: screen.controller.notesLoading
    // A failure leaves the page on its failed state only while it has nothing to show.
    failureText: screen.controller.topicNotes.count === 0 ? screen.controller.notesFailureText : ""
    fill: true
    // No topic named, or one the gateway does not have.
    missingText: screen.topicId <= 0 ? qsTrId("no_topic_chosen")
                 : screen.controller.notesMissing ? qsTrId("topic_not_there") : ""
    backText: qsTrId("back_to_courses")
    backRoute: RoutesName.courses
    refreshName: "refreshNotes"
    onRefreshRequested: screen.load()
    onRetryRequested: screen.load()

    Component.onCompleted: screen.load()

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.flexSpacing
        anchors.rightMargin: Theme.flexSpacing
        spacing: Theme.flexSpacing

        MyText {
            objectName: "notesTopicName"
            Layout.fillWidth: true
            text: qsTrId("topic") + " : " + NavigationService.parameter("topic-name")
            fontWeight: 700
        }

        MyCard {
            objectName: "notesCard"
            Layout.fillWidth: true
            Layout.fillHeight: true
            paddingAll: 24

            MyText {
                objectName: "noNotes"
                width: parent.width
                visible: screen.controller.topicNotes.count === 0
                text: qsTrId("no_notes")
                textAlign: "center"
                muted: true
            }

            DataTable {
                objectName: "notesTable"
                width: parent.width
                height: parent.height
                visible: screen.controller.topicNotes.count > 0
                model: screen.controller.topicNotes
                actionsFirst: true
                columns: [
                    { "role": "contentShort", "title": qsTrId("content") },
                    { "role": "dayText", "title": qsTrId("day_number"), "width": 80 },
                    { "role": "createdOnText", "title": qsTrId("created_on"), "width": 130 }
                ]
                // On its tint while the note can be read, plain until then.
                actions: [{ "name": "viewNote", "label": qsTrId("view_note"), "glyph": "eye", "color": Theme.primaryColor,
                            "tintRole": "canBeRead" }]
                onActionTriggered: (name, row, recordId) => screen.controller.viewTopicNote(row)
            }
        }
    }
}
