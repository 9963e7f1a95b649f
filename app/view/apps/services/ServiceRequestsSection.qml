pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The user's service requests, under the catalogue on the service page: the
// title, then the table (up to ten rows high, a longer list scrolling inside
// its card), the failure of their load with Retry, or the text that there are
// none. Each row's button deletes its request at once.
//   controller   the page's ServicesController (set once the section is built)
//   spaceAbove   the space over the title (none when no card stands above it)
ColumnLayout {
    id: section

    property ServicesController controller: null
    property real spaceAbove: 0
    readonly property int requestCount: section.controller !== null ? section.controller.requests.count : 0
    readonly property string failureText: section.controller !== null ? section.controller.requestsFailureText : ""

    spacing: Theme.flexSpacing

    MyText {
        objectName: "requestsTitle"
        Layout.fillWidth: true
        Layout.topMargin: section.spaceAbove
        text: qsTrId("service_requests")
        type: "titleMedium"
        fontWeight: 600
    }

    MyCard {
        objectName: "requestsCard"
        Layout.fillWidth: true
        // As high as its rows up to ten of them; a longer list scrolls
        // inside the card.
        Layout.preferredHeight: Math.min(requestsTable.implicitHeight, requestsTable.headingHeight + 10 * requestsTable.rowHeight)
        Layout.bottomMargin: Theme.flexSpacing
        visible: section.requestCount > 0
        paddingAll: 0

        DataTable {
            id: requestsTable
            objectName: "requestsTable"
            anchors.fill: parent
            model: section.controller !== null ? section.controller.requests : null
            rowHeight: 64
            columns: [
                { "role": "miniServiceName", "title": qsTrId("service"), "width": 180 },
                { "role": "majorServiceName", "title": qsTrId("major"), "width": 160 },
                { "role": "budgetText", "title": qsTrId("budget"), "width": 130, "muted": true },
                { "role": "statusText", "title": qsTrId("status"), "width": 120, "chipColorRole": "statusColor" },
                { "role": "requestedAtText", "title": qsTrId("created_at"), "muted": true }
            ]
            actions: [{ "name": "deleteRequest", "label": qsTrId("delete_request"), "glyph": "trash2", "color": Theme.contentTheme.danger }]
            onActionTriggered: (name, row, recordId) => {
                if (section.controller !== null)
                    section.controller.deleteRecord(recordId)
            }
        }
    }

    // A failed load of the requests stands where they would, with Retry.
    LazyLoader {
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        Layout.bottomMargin: Theme.flexSpacing
        active: section.controller !== null && !section.controller.requestsLoading && section.requestCount === 0
                && section.failureText.length > 0
        visible: active
        component: PageFailure {
            text: section.failureText
            onRetried: if (section.controller !== null) section.controller.loadUserRequests()
        }
    }

    MyText {
        objectName: "noRequests"
        Layout.fillWidth: true
        Layout.topMargin: Theme.flexSpacing
        Layout.bottomMargin: Theme.flexSpacing
        visible: section.controller !== null && section.requestCount === 0 && section.failureText.length === 0
        text: qsTrId("no_service_requests_found")
        textAlign: "center"
        muted: true
    }
}
