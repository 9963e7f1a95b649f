pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// One dataset: its versions, each opening its own page, and the plot made
// last on a version page.
PageScaffold {
    id: screen
    objectName: "DatasetDetailScreen"

    readonly property DatasetController controller: ControllerRegistry.put("DatasetController", "") as DatasetController
    readonly property string datasetId: NavigationService.parameter("datasetId")

    // The dataset's name once it is there; the page's kind until then, and for
    // a dataset the gateway does not have.
    title: screen.controller.hasDataset ? screen.controller.datasetName : qsTrId("versions")
    breadcrumb: [{ "name": qsTrId("datasets") }, { "name": qsTrId("versions") }]
    loading: screen.controller.datasetLoading
    failureText: screen.controller.datasetFailureText
    // A dataset the gateway does not have: said, with the way back to the list.
    missingText: screen.controller.datasetMissing ? qsTrId("dataset_not_found") : ""
    backText: qsTrId("back_to_datasets")
    backRoute: RoutesName.dataAnalytics

    Component.onCompleted: screen.controller.fetchDatasetDetails(screen.datasetId)
    // Shown again (Back from a version page): the plot made there, if one was.
    StackView.onActivated: screen.controller.takeHandedPlot(NavigationService.handedBack("plotImage"))
    onRetryRequested: screen.controller.fetchDatasetDetails(screen.datasetId)

    MyCard {
        objectName: "versionsCard"
        x: Theme.flexSpacing
        width: parent.width - 2 * Theme.flexSpacing
        height: versionsBody.implicitHeight + 48
        paddingAll: 24

        ColumnLayout {
            id: versionsBody
            width: parent.width
            spacing: 16

            MyText {
                Layout.fillWidth: true
                text: qsTrId("dataset_versions")
                fontWeight: 600
            }

            MyText {
                objectName: "noVersions"
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                visible: screen.controller.versions.count === 0
                text: qsTrId("no_versions")
                textAlign: "center"
                muted: true
            }

            DataTable {
                id: versionTable
                objectName: "versionTable"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(versionTable.implicitHeight, 480)
                visible: screen.controller.versions.count > 0
                model: screen.controller.versions
                actionsFirst: true
                columns: [
                    { "role": "version", "title": qsTrId("version"), "width": 90 },
                    { "role": "rowCount", "title": qsTrId("rows"), "width": 80 },
                    { "role": "columnCount", "title": qsTrId("columns"), "width": 90 },
                    { "role": "createdAtText", "title": qsTrId("created_at") }
                ]
                actions: [{ "name": "openVersion", "label": qsTrId("open_version"), "glyph": "analytics", "set": "material",
                           "color": Theme.contentTheme.success }]
                onActionTriggered: (name, row, recordId) =>
                    NavigationService.toNamed(RoutesName.withParameters(RoutesName.dataAnalyticsVersion, { "id": recordId }))
            }

            MyText {
                Layout.fillWidth: true
                visible: String(screen.controller.plotImage).length > 0
                text: qsTrId("generated_plot")
                fontWeight: 600
            }
            GatewayImage {
                id: plot
                objectName: "datasetPlot"
                Layout.fillWidth: true
                Layout.preferredHeight: plot.implicitHeight
                visible: String(screen.controller.plotImage).length > 0
                url: String(screen.controller.plotImage)
                fit: true
                radius: 0
            }
        }
    }
}
