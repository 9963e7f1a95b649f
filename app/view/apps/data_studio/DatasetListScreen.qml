pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The data studio's first page: the upload form for a new dataset and the
// table of the user's datasets, each opening its versions or deleted.
PageScaffold {
    id: screen
    objectName: "DatasetListScreen"

    readonly property DatasetController controller: ControllerRegistry.put("DatasetController", "") as DatasetController

    title: qsTrId("data_studio")
    breadcrumb: [{ "name": qsTrId("analytics") }, { "name": qsTrId("datasets") }]
    tools: [
        MyButton {
            objectName: "refreshDatasets"
            form: "text"
            padding: 6
            Accessible.name: qsTrId("refresh")
            onClicked: screen.controller.fetchDatasets()
            MyIcon { name: "refreshLine"; set: "line"; size: 22; color: Theme.primaryText }
        }
    ]

    Component.onCompleted: screen.controller.fetchDatasets()

    ColumnLayout {
        width: parent.width
        spacing: Theme.flexSpacing

        MyCard {
            objectName: "uploadCard"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            Layout.preferredHeight: uploadForm.implicitHeight + 48
            paddingAll: 24

            ColumnLayout {
                id: uploadForm
                width: parent.width
                spacing: 16

                MyText {
                    Layout.fillWidth: true
                    text: qsTrId("upload_dataset_form")
                    fontWeight: 600
                }

                GridLayout {
                    Layout.fillWidth: true
                    columns: screen.width >= 720 ? 2 : 1
                    columnSpacing: 16
                    rowSpacing: 8

                    SearchableDropDown {
                        objectName: "sourceType"
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        label: qsTrId("source_type")
                        searchable: false
                        choices: Array.from(screen.controller.sourceTypes).map(type => ({ "text": type.toUpperCase(), "value": type }))
                        value: screen.controller.sourceType
                        message: screen.controller.sourceTypeError
                        onActivated: value => screen.controller.sourceType = value
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        spacing: 6

                        MyText {
                            Layout.fillWidth: true
                            text: qsTrId("selected_file")
                            type: "labelLarge"
                            fontWeight: 600
                            maxLines: 1
                            overflow: "ellipsis"
                        }
                        TextField {
                            id: fileField
                            objectName: "pickedFileField"
                            Layout.fillWidth: true
                            readOnly: true
                            text: screen.controller.pickedFileName
                            placeholderText: qsTrId("no_file_selected")
                            font.pixelSize: 14
                            leftPadding: 14
                            rightPadding: 52
                            background: FieldOutline {
                                focused: fileField.activeFocus
                                failed: screen.controller.fileError.length > 0
                            }
                            Keys.onReturnPressed: screen.controller.attachFile()

                            SquareButton {
                                objectName: "attachFile"
                                anchors.right: parent.right
                                anchors.rightMargin: 8
                                anchors.verticalCenter: parent.verticalCenter
                                glyph: "paperclip"
                                accent: Theme.primaryText
                                Accessible.name: qsTrId("pick_file")
                                onTap: screen.controller.attachFile()
                            }
                        }
                        FieldMessage {
                            objectName: "pickedFileError"
                            message: screen.controller.fileError
                        }
                    }
                }

                MyButton {
                    objectName: "uploadDataset"
                    form: "rounded"
                    borderRadiusAll: 12
                    backgroundColor: Theme.primaryColor
                    onClicked: screen.controller.submitUpload()

                    RowLayout {
                        spacing: 8
                        MyIcon { name: "upload"; size: 16; color: Theme.contentTheme.primaryForeground }
                        MyText {
                            text: qsTrId("upload")
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            softWrap: false
                        }
                    }
                }
            }
        }

        MyCard {
            objectName: "datasetsCard"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            Layout.preferredHeight: datasetsBody.implicitHeight + 48
            paddingAll: 24

            ColumnLayout {
                id: datasetsBody
                width: parent.width
                spacing: 16

                BusyIndicator {
                    objectName: "datasetsSpinner"
                    Layout.alignment: Qt.AlignHCenter
                    visible: screen.controller.loading
                    running: visible
                }

                MyText {
                    Layout.fillWidth: true
                    visible: !screen.controller.loading
                    text: qsTrId("datasets")
                    fontWeight: 600
                }

                // A failed load says why, with a way to try again; "none yet"
                // is for a list the gateway gave empty.
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: !screen.controller.loading && screen.controller.datasetsFailure.length > 0
                    spacing: 12
                    MyText {
                        objectName: "datasetsFailure"
                        Layout.fillWidth: true
                        text: screen.controller.datasetsFailure
                        textAlign: "center"
                        color: Theme.contentTheme.danger
                    }
                    MyButton {
                        objectName: "datasetsRetry"
                        Layout.alignment: Qt.AlignHCenter
                        form: "rounded"
                        backgroundColor: Theme.primaryColor
                        onClicked: screen.controller.fetchDatasets()
                        MyText {
                            text: qsTrId("retry")
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            softWrap: false
                        }
                    }
                }

                MyText {
                    objectName: "noDatasets"
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    Layout.bottomMargin: 12
                    visible: !screen.controller.loading && screen.controller.datasetsFailure.length === 0
                             && screen.controller.datasetsLoaded && screen.controller.datasets.count === 0
                    text: qsTrId("datasets_not_found")
                    textAlign: "center"
                    muted: true
                }

                DataTable {
                    id: datasetTable
                    objectName: "datasetTable"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(datasetTable.implicitHeight, 540)
                    visible: !screen.controller.loading && screen.controller.datasets.count > 0
                    model: screen.controller.datasets
                    actionsFirst: true
                    columns: [
                        { "role": "name", "title": qsTrId("name") },
                        { "role": "createdOn", "title": qsTrId("created_on"), "width": 110 }
                    ]
                    actions: [
                        { "name": "viewVersions", "label": qsTrId("view_versions"), "glyph": "table", "color": Theme.primaryText },
                        { "name": "deleteDataset", "label": qsTrId("delete_dataset"), "glyph": "trash2", "color": Theme.contentTheme.danger }
                    ]
                    onActionTriggered: (name, row, recordId) => {
                        if (name === "viewVersions")
                            NavigationService.toNamed(RoutesName.withParameters(RoutesName.dataAnalyticsDataset,
                                                                                { "datasetId": recordId }))
                        else
                            screen.controller.deleteDataset(recordId)
                    }
                }
            }
        }
    }
}
