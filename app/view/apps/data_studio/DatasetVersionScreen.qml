pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// One version of a dataset: its figures, its first rows, and three actions:
// the analytics of its columns, a plot drawn from chosen columns, and its
// download through the browser.
PageScaffold {
    id: screen
    objectName: "DatasetVersionScreen"

    readonly property DatasetController controller: ControllerRegistry.put("DatasetController", "") as DatasetController
    readonly property string versionId: NavigationService.parameter("id")
    // "Version 3" once the version is there; the page's kind until then, and
    // for a version the gateway does not have (no number made up for it).
    readonly property string versionTitle: screen.controller.hasVersion
                                           ? qsTrId("version") + " " + screen.controller.versionNumber : qsTrId("version")
    // The preview's columns at most.
    readonly property int shownColumns: 50

    title: screen.versionTitle
    breadcrumb: [{ "name": qsTrId("data_studio") }, { "name": qsTrId("datasets") }, { "name": screen.versionTitle }]
    loading: screen.controller.versionLoading
    failureText: screen.controller.versionFailureText
    // A version the gateway does not have: said, with the way back to the datasets.
    missingText: screen.controller.versionMissing ? qsTrId("dataset_version_no_found") : ""
    backText: qsTrId("back_to_datasets")
    backRoute: RoutesName.dataAnalytics

    // The plot made here goes back with the user to the dataset's page beneath.
    readonly property string plotPath: screen.controller.imagePath
    onPlotPathChanged: NavigationService.handBack("plotImage", screen.plotPath)

    Component.onCompleted: screen.controller.fetchVersionDetails(screen.versionId)
    onRetryRequested: screen.controller.fetchVersionDetails(screen.versionId)

    ColumnLayout {
        x: Theme.flexSpacing
        width: parent.width - 2 * Theme.flexSpacing
        spacing: Theme.flexSpacing

        MyCard {
            objectName: "versionInfo"
            Layout.fillWidth: true
            Layout.preferredHeight: figures.implicitHeight + 48
            paddingAll: 24

            Flow {
                id: figures
                width: parent.width
                spacing: 24
                MyText {
                    objectName: "versionRows"
                    text: qsTrId("rows") + ": " + screen.controller.versionRowCount
                }
                MyText {
                    objectName: "versionColumns"
                    text: qsTrId("columns") + ": " + screen.controller.versionColumnCount
                }
                MyText {
                    objectName: "versionCreatedAt"
                    text: qsTrId("created_at") + ": " + screen.controller.versionCreatedAt
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 12

            MyButton {
                objectName: "runAnalytics"
                form: "rounded"
                borderRadiusAll: 8
                backgroundColor: Theme.contentTheme.success
                onClicked: {
                    analyticsDialog.dialog().open()
                    screen.controller.runAnalytics(screen.versionId)
                }
                MyText {
                    text: qsTrId("run_analytics")
                    fontWeight: 600
                    color: Theme.contentTheme.primaryForeground
                    softWrap: false
                }
            }
            MyButton {
                objectName: "generatePlot"
                form: "rounded"
                borderRadiusAll: 8
                backgroundColor: Theme.primaryColor
                onClicked: plotDialog.dialog().open()
                MyText {
                    text: qsTrId("generate_plot")
                    fontWeight: 600
                    color: Theme.contentTheme.primaryForeground
                    softWrap: false
                }
            }
            MyButton {
                objectName: "downloadVersion"
                form: "rounded"
                borderRadiusAll: 8
                backgroundColor: Theme.contentTheme.secondary
                onClicked: screen.controller.downloadVersion(screen.versionId)
                RowLayout {
                    spacing: 8
                    MyIcon { name: "download"; size: 16; color: Theme.contentTheme.primaryForeground }
                    MyText {
                        text: qsTrId("download")
                        fontWeight: 600
                        color: Theme.contentTheme.primaryForeground
                        softWrap: false
                    }
                }
            }
        }

        MyCard {
            objectName: "plotCard"
            Layout.fillWidth: true
            Layout.preferredHeight: plotBody.implicitHeight + 48
            visible: String(screen.controller.plotImage).length > 0
            paddingAll: 24

            ColumnLayout {
                id: plotBody
                width: parent.width
                spacing: 12
                MyText {
                    Layout.fillWidth: true
                    text: qsTrId("generate_plot")
                    fontWeight: 600
                }
                GatewayImage {
                    id: plot
                    objectName: "versionPlot"
                    Layout.fillWidth: true
                    Layout.preferredHeight: plot.implicitHeight
                    url: String(screen.controller.plotImage)
                    fit: true
                    radius: 0
                }
            }
        }

        MyCard {
            objectName: "previewCard"
            Layout.fillWidth: true
            Layout.preferredHeight: previewBody.implicitHeight + 48
            paddingAll: 24

            ColumnLayout {
                id: previewBody
                width: parent.width
                spacing: 16

                MyText {
                    Layout.fillWidth: true
                    text: qsTrId("data_preview")
                    fontWeight: 600
                }
                MyText {
                    objectName: "noPreview"
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    Layout.bottomMargin: 12
                    visible: screen.controller.preview.count === 0
                    text: qsTrId("no_preview")
                    textAlign: "center"
                    muted: true
                }
                DataTable {
                    id: previewTable
                    objectName: "previewTable"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(previewTable.implicitHeight, 560)
                    visible: screen.controller.preview.count > 0
                    model: screen.controller.preview
                    // The first fifty of the dataset's columns (it may have thousands).
                    columns: Array.from(screen.controller.columns).slice(0, screen.shownColumns)
                                  .map((name, index) => ({ "role": "c" + index, "title": name, "width": 130 }))
                }
                MyText {
                    objectName: "morePreviewColumns"
                    Layout.fillWidth: true
                    visible: previewTable.visible && screen.controller.columns.length > screen.shownColumns
                    text: qsTrId("more_columns_not_shown").arg(Utils.countText(screen.controller.columns.length - screen.shownColumns))
                    muted: true
                }
            }
        }
    }

    LazyObject {
        id: analyticsDialog
        host: screen
        component: Component {
            VersionAnalyticsDialog {
                objectName: "analyticsDialog"
                controller: screen.controller
            }
        }
        function dialog(): VersionAnalyticsDialog { return analyticsDialog.get() as VersionAnalyticsDialog }
    }

    LazyObject {
        id: plotDialog
        host: screen
        component: Component {
            VersionPlotDialog {
                objectName: "plotDialog"
                controller: screen.controller
                versionId: screen.versionId
            }
        }
        function dialog(): VersionPlotDialog { return plotDialog.get() as VersionPlotDialog }
    }
}
