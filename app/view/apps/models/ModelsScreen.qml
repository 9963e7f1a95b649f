pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The trained models of one input type (the image, text and tabular pages) or
// the public models: each can be downloaded, retrained and, unless public,
// deleted. The image and tabular pages also start a training.
PageScaffold {
    id: screen
    objectName: "ModelsScreen"

    property string dataType: ""
    property string scope: ""
    readonly property ModelsController controller: ControllerRegistry.put("ModelsController", "") as ModelsController
    readonly property string caption: screen.dataType.length === 0
                                      ? qsTrId("all") + " " + qsTrId("models")
                                      : screen.dataType.charAt(0).toUpperCase() + screen.dataType.slice(1) + " " + qsTrId("models")

    title: qsTrId("models")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("models") }]
    loading: screen.controller.loading
    failureText: screen.controller.loaded ? "" : screen.controller.failureText
    fill: true
    tools: [
        MyButton {
            objectName: "refreshModels"
            form: "text"
            padding: 6
            Accessible.name: qsTrId("refresh")
            onClicked: screen.controller.refresh()
            MyIcon { name: "refreshLine"; set: "line"; size: 22; color: Theme.primaryText }
        }
    ]

    Component.onCompleted: screen.controller.openPage(screen.scope, screen.dataType)
    onRetryRequested: screen.controller.refresh()

    MyCard {
        objectName: "modelsCard"
        anchors.fill: parent
        anchors.leftMargin: Theme.flexSpacing
        anchors.rightMargin: Theme.flexSpacing
        paddingAll: 24

        ColumnLayout {
            width: parent.width
            height: parent.height
            spacing: 20

            GridLayout {
                Layout.fillWidth: true
                columns: screen.width >= 576 ? 2 : 1
                columnSpacing: 16
                rowSpacing: 12

                MyText {
                    objectName: "modelsCaption"
                    Layout.fillWidth: true
                    text: screen.caption
                    fontWeight: 600
                }
                MyButton {
                    objectName: "trainButton"
                    visible: screen.dataType === "image" || screen.dataType === "tabular"
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.primaryColor
                    Layout.alignment: Qt.AlignTop
                    onClicked: {
                        screen.controller.resetRetrainForm()
                        if (screen.dataType === "image")
                            cnnDialog.openForm()
                        else
                            sckitDialog.open()
                    }

                    RowLayout {
                        spacing: 8
                        MyIcon {
                            name: screen.dataType === "image" ? "fileImage" : "upload"
                            size: 16
                            color: Theme.contentTheme.primaryForeground
                        }
                        MyText {
                            text: screen.dataType === "image" ? qsTrId("train_cnn_model") : qsTrId("train_supervised_model")
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            softWrap: false
                        }
                    }
                }
            }

            MyText {
                objectName: "noModels"
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                visible: screen.controller.loaded && screen.controller.modelCount === 0
                text: qsTrId("no_models")
                textAlign: "center"
                muted: true
            }

            DataTable {
                objectName: "modelTable"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 180
                visible: screen.controller.modelCount > 0
                model: screen.controller.rows
                actionsFirst: true
                columns: [
                    { "role": "name", "title": qsTrId("name"), "width": 180 },
                    { "role": "projectName", "title": qsTrId("project"), "width": 140 },
                    { "role": "framework", "title": qsTrId("framework"), "width": 110 },
                    { "role": "inputType", "title": qsTrId("input_type"), "width": 100 },
                    { "role": "description", "title": qsTrId("description") },
                    { "role": "createdAtText", "title": qsTrId("created_at"), "width": 160 }
                ]
                actions: [
                    { "name": "downloadModel", "label": qsTrId("download_model"), "glyph": "download", "color": Theme.contentTheme.success },
                    { "name": "retrainModel", "label": qsTrId("retrain_model"), "glyph": "refreshLine", "set": "line", "color": Theme.contentTheme.warning },
                    { "name": "deleteModel", "label": qsTrId("delete_model"), "glyph": "trash2", "color": Theme.contentTheme.danger, "visibleRole": "deletable" }
                ]
                onActionTriggered: (name, row, recordId) => {
                    if (name === "downloadModel")
                        screen.controller.downloadModel(screen.controller.rows.get(row).url)
                    else if (name === "deleteModel")
                        screen.controller.deleteModel(recordId)
                    else if (screen.controller.prepareRetrain(recordId))
                        retrainDialog.open()
                }
            }
        }
    }

    TrainCnnScreen {
        id: cnnDialog
        controller: screen.controller
    }

    TrainSckitModelScreen {
        id: sckitDialog
        controller: screen.controller
    }

    RetrainScreen {
        id: retrainDialog
        controller: screen.controller
    }
}
