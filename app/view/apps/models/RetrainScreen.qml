pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// Retrains one model of the models page with new data: the new model's name,
// one of the model's tasks, what that task needs (the columns of its files),
// and its inputs: texts, files, and for "images" a project. Its state lives in
// the page's controller (see ModelsController.prepareRetrain); it closes itself
// once the retraining has started.
RouteDialog {
    id: dialog
    objectName: "retrainDialog"

    required property ModelsController controller

    heading: qsTrId("retrain") + " " + dialog.controller.retrainModelName
    busy: dialog.controller.retrainSubmitting
    errorText: dialog.controller.retrainFailureText
    actionText: qsTrId("retrain")
    onActionTriggered: dialog.controller.submitRetrain()
    onClosed: dialog.controller.resetRetrainForm()

    Connections {
        target: dialog.controller
        function onRetrainFinished() { dialog.finish() }
    }

    FormField {
        objectName: "retrainName"
        validator: dialog.controller.form
        fieldName: "name"
        label: qsTrId("model_name")
        placeholderText: qsTrId("enter_model_name")
    }

    SearchableDropDown {
        objectName: "retrainTask"
        Layout.fillWidth: true
        label: qsTrId("select_task")
        searchable: false
        choices: dialog.controller.retrainTaskChoices
        value: dialog.controller.selectedRetrainTaskIndex >= 0 ? dialog.controller.selectedRetrainTaskIndex : undefined
        onActivated: value => dialog.controller.selectRetrainTaskAt(value)
    }

    RetrainTaskBlock {
        Layout.fillWidth: true
        controller: dialog.controller
        description: dialog.controller.retrainTaskDescription
    }
}
