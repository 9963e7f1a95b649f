pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// The sample timeline: the sample entries as cards on both sides of a line.
PageScaffold {
    id: screen
    objectName: "TimeLineScreen"

    readonly property TimelineController controller: ControllerRegistry.put("TimelineController", "") as TimelineController

    title: qsTrId("timeline")
    breadcrumb: [{ "name": qsTrId("pages") }, { "name": qsTrId("timeline") }]

    TimelineView {
        objectName: "timelineView"
        x: Theme.flexSpacing
        width: parent.width - 2 * Theme.flexSpacing
        model: screen.controller.entries
    }
}
