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
    // "All Models", "Image Models"…: one text per kind, so that each language
    // puts its words in its own order ("Modèles d'images").
    readonly property string caption: {
        switch (screen.dataType) {
        case "": return qsTrId("all_models")
        case "image": return qsTrId("image_models")
        case "text": return qsTrId("text_models")
        case "tabular": return qsTrId("tabular_models")
        }
        return screen.dataType.charAt(0).toUpperCase() + screen.dataType.slice(1) + " " + qsTrId("models")
    }

    title: qsTrId("models")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("models") }]
    loading: screen.controller.loading
    failureText: screen.controller.failed ? screen.controller.failureText : ""
    fill: true
    refreshName: "refreshModels"

    Component.onCompleted: screen.controller.openPage(screen.scope, screen.dataType)
    onRetryRequested: screen.controller.refresh()
    onRefreshRequested: screen.controller.refresh()

    RecordTableCard {
        objectName: "modelsCard"
        heading: screen.caption
        headingName: "modelsCaption"
        tools: [
            MyButton {
                objectName: "trainButton"
                visible: screen.dataType === "image" || screen.dataType === "tabular"
                form: "rounded"
                borderRadiusAll: 8
                backgroundColor: Theme.primaryColor
                onClicked: {
                    screen.controller.resetRetrainForm()
                    if (screen.dataType === "image")
                        cnnDialog.dialog().openForm()
                    else
                        sckitDialog.dialog().open()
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
        ]
        model: screen.controller.rows
        // "No models" only when none was loaded; a page whose input type has
        // none shows the table's heading over no row.
        empty: screen.controller.loaded && screen.controller.modelCount === 0
        tableName: "modelTable"
        emptyName: "noModels"
        emptyText: qsTrId("no_models")
        actionsFirst: true
        // Every column in sight beside the full menu at 1280 (the table is
        // 934 wide there), "retrain" in words in every language: close
        // columns, texts on two lines where they must.
        columnSpacing: 16
        minimumFill: 90
        columns: [
            { "role": "name", "title": qsTrId("name"), "width": 128 },
            { "role": "projectName", "title": qsTrId("project"), "width": 96 },
            { "role": "framework", "title": qsTrId("framework"), "width": 96 },
            { "role": "inputTypeText", "title": qsTrId("input_type"), "width": 70 },
            { "role": "description", "title": qsTrId("description") },
            { "role": "createdAtText", "title": qsTrId("created_at"), "width": 120 }
        ]
        actions: [
            { "name": "downloadModel", "label": qsTrId("download_model"), "glyph": "download", "color": Theme.contentTheme.success },
            { "name": "retrainModel", "label": qsTrId("retrain"), "text": true, "color": Theme.contentTheme.warning }
        ]
        // Download, delete, retrain.
        deleteAction: "deleteModel"
        deleteIndex: 1
        deleteLabel: qsTrId("delete_model")
        deleteVisibleRole: "deletable"
        onDeleteRequested: recordId => screen.controller.deleteRecord(recordId)
        onActionTriggered: (name, row, recordId) => {
            if (name === "downloadModel")
                screen.controller.downloadModel(screen.controller.rows.get(row).url)
            else if (screen.controller.prepareRetrain(recordId))
                retrainDialog.dialog().open()
        }
    }

    LazyObject {
        id: cnnDialog
        host: screen
        component: Component { TrainCnnScreen { controller: screen.controller } }
        function dialog(): TrainCnnScreen { return cnnDialog.get() as TrainCnnScreen }
    }

    LazyObject {
        id: sckitDialog
        host: screen
        component: Component { TrainSckitModelScreen { controller: screen.controller } }
        function dialog(): TrainSckitModelScreen { return sckitDialog.get() as TrainSckitModelScreen }
    }

    LazyObject {
        id: retrainDialog
        host: screen
        component: Component { RetrainScreen { controller: screen.controller } }
        function dialog(): RetrainScreen { return retrainDialog.get() as RetrainScreen }
    }
}
