pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The service catalogue: a card per major service with a button per mini
// service (each opens the request dialog), then the user's requests with
// their budget, status and time, each deleted at once by its button. The
// state lives in the page's ServicesController.
PageScaffold {
    id: screen
    objectName: "ServicesScreen"

    readonly property ServicesController controller:
        ControllerRegistry.put("ServicesController", "") as ServicesController

    title: qsTrId("services")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("services") }]
    list: screen.controller
    refreshName: "refreshServices"

    // One column that scrolls with the page: every catalogue card whole, then
    // the requests, their table as high as its rows (it scrolls sideways).
    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.flexSpacing
        anchors.rightMargin: Theme.flexSpacing
        spacing: Theme.flexSpacing

        ListView {
            id: catalogue
            objectName: "catalogue"
            Layout.fillWidth: true
            Layout.preferredHeight: catalogue.contentHeight
            visible: screen.controller.majorServices.count > 0
            interactive: false
            spacing: 12
            model: screen.controller.majorServices

            delegate: MyCard {
                id: card
                required property string name
                required property var miniServices
                width: catalogue.width
                paddingAll: 16

                ColumnLayout {
                    width: parent.width
                    spacing: 12
                    MyText {
                        Layout.fillWidth: true
                        text: card.name
                        fontWeight: 700
                        maxLines: 2
                        overflow: "ellipsis"
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: card.miniServices
                            MyButton {
                                id: miniButton
                                required property var modelData
                                objectName: "miniService:" + miniButton.modelData.id
                                form: "rounded"
                                borderRadiusAll: 8
                                backgroundColor: Theme.primaryColor
                                onClicked: if (screen.controller.openRequest(miniButton.modelData.id)) requestDialog.dialog().open()
                                MyText {
                                    width: Math.min(implicitWidth, card.width - 64)
                                    text: miniButton.modelData.name
                                    fontWeight: 600
                                    color: Theme.contentTheme.primaryForeground
                                    maxLines: 1
                                    softWrap: false
                                    overflow: "ellipsis"
                                }
                            }
                        }
                    }
                }
            }
        }

        MyText {
            objectName: "requestsTitle"
            Layout.fillWidth: true
            text: qsTrId("service_requests")
            type: "titleMedium"
            fontWeight: 600
        }

        MyCard {
            objectName: "requestsCard"
            Layout.fillWidth: true
            // As high as its rows up to ten of them; a longer list scrolls
            // inside the card, so only the rows in sight are made.
            Layout.preferredHeight: Math.min(requestsTable.implicitHeight, requestsTable.headingHeight + 10 * requestsTable.rowHeight)
            Layout.bottomMargin: Theme.flexSpacing
            visible: screen.controller.requests.count > 0
            paddingAll: 0

            DataTable {
                id: requestsTable
                objectName: "requestsTable"
                anchors.fill: parent
                model: screen.controller.requests
                rowHeight: 64
                columns: [
                    { "role": "miniServiceName", "title": qsTrId("service"), "width": 180 },
                    { "role": "majorServiceName", "title": qsTrId("major"), "width": 160 },
                    { "role": "budgetText", "title": qsTrId("budget"), "width": 130, "muted": true },
                    { "role": "statusText", "title": qsTrId("status"), "width": 120, "chipColorRole": "statusColor" },
                    { "role": "requestedAtText", "title": qsTrId("created_at"), "muted": true }
                ]
                actions: [{ "name": "deleteRequest", "label": qsTrId("delete_request"), "glyph": "trash2", "color": Theme.contentTheme.danger }]
                onActionTriggered: (name, row, recordId) => screen.controller.deleteRecord(recordId)
            }
        }

        // A failed load of the requests stands where they would, with Retry.
        LazyLoader {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            active: !screen.controller.requestsLoading && screen.controller.requests.count === 0
                    && screen.controller.requestsFailureText.length > 0
            visible: active
            component: PageFailure {
                text: screen.controller.requestsFailureText
                onRetried: screen.controller.loadUserRequests()
            }
        }

        MyText {
            objectName: "noRequests"
            Layout.fillWidth: true
            Layout.topMargin: Theme.flexSpacing
            Layout.bottomMargin: Theme.flexSpacing
            visible: screen.controller.requests.count === 0 && screen.controller.requestsFailureText.length === 0
            text: "No service requests found " + qsTrId("service_requests") + ". "
            textAlign: "center"
            muted: true
        }
    }

    LazyObject {
        id: requestDialog
        host: screen
        component: Component { ServiceRequestDialog { controller: screen.controller } }
        function dialog(): ServiceRequestDialog { return requestDialog.get() as ServiceRequestDialog }
    }
}
