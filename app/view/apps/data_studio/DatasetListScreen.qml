pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The data studio's first page: the upload form for a new dataset and the
// table of the user's datasets, each opening its versions or deleted.
PageScaffold {
    id: screen
    objectName: "DatasetListScreen"

    readonly property DatasetController controller: ControllerRegistry.put("DatasetController", "") as DatasetController
    // The upload form's file, as a field of its validator.
    readonly property string fileFieldName: "file"

    title: qsTrId("data_studio")
    breadcrumb: [{ "name": qsTrId("analytics") }, { "name": qsTrId("datasets") }]
    list: screen.controller
    refreshName: "refreshDatasets"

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
                        validator: screen.controller.form.validator
                        fieldName: "source_type"
                        onActivated: value => screen.controller.sourceType = value
                    }

                    ColumnLayout {
                        id: fileColumn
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
                            cursorDelegate: FieldCursor {}
                            objectName: "pickedFileField"
                            Layout.fillWidth: true
                            readOnly: true
                            text: screen.controller.pickedFileName
                            placeholderText: qsTrId("no_file_selected")
                            placeholderTextColor: Theme.placeholderText
                            Accessible.name: qsTrId("selected_file")
                            font.pixelSize: 14
                            leftPadding: 14
                            rightPadding: 52
                            background: FieldOutline {
                                focused: fileField.activeFocus
                                failed: fileMessage.message.length > 0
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
                            id: fileMessage
                            objectName: "pickedFileError"
                            message: screen.controller.form.validator.fieldErrors[screen.fileFieldName] ?? ""
                            // The file counts as a field of the form while it is shown.
                            FieldMount {
                                validator: screen.controller.form.validator
                                fieldName: screen.fileFieldName
                                item: fileColumn
                            }
                        }
                    }
                }

                MyButton {
                    objectName: "uploadDataset"
                    form: "rounded"
                    borderRadiusAll: 12
                    backgroundColor: Theme.primaryColor
                    enabled: !screen.controller.form.submitting
                    onClicked: screen.controller.submit()

                    RowLayout {
                        spacing: 8
                        BusyIndicator {
                            objectName: "uploadSpinner"
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            padding: 0
                            visible: screen.controller.form.submitting
                            running: visible
                            Material.accent: Theme.contentTheme.primaryForeground
                        }
                        MyIcon {
                            visible: !screen.controller.form.submitting
                            name: "upload"
                            size: 16
                            color: Theme.contentTheme.primaryForeground
                        }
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

        RecordTableCard {
            id: datasetsCard
            objectName: "datasetsCard"
            fillsPage: false
            Layout.fillWidth: true
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            Layout.preferredHeight: datasetsCard.naturalHeight
            heading: qsTrId("datasets")
            model: screen.controller.datasets
            tableName: "datasetTable"
            emptyName: "noDatasets"
            emptyText: qsTrId("datasets_not_found")
            actionsFirst: true
            columns: [
                { "role": "name", "title": qsTrId("name"), "weight": 600 },
                { "role": "createdOn", "title": qsTrId("created_on"), "width": 110 }
            ]
            actions: [{ "name": "viewVersions", "label": qsTrId("view_versions"), "text": true, "color": Theme.contentTheme.primary }]
            deleteAction: "deleteDataset"
            deleteLabel: qsTrId("delete_dataset")
            onActionTriggered: (name, row, recordId) => NavigationService.toNamed(
                                   RoutesName.withParameters(RoutesName.dataAnalyticsDataset, { "datasetId": recordId }))
            onDeleteRequested: recordId => screen.controller.deleteRecord(recordId)
        }
    }
}
