pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// Retrains one of a task application's models for that application: the new
// model's name, the model, and the inputs of its task with the application's
// task key. On success the application's predictions page opens over it.
//   openFor(application)   the application as the gateway gives it ("id",
//                          "key", "task_key", "name", "description", "hf_models")
RouteDialog {
    id: dialog
    objectName: "retrainTaskAppDialog"

    property var application: ({})
    readonly property ModelsController controller: ControllerRegistry.put("ModelsController", "") as ModelsController

    function openFor(application: var): void {
        dialog.application = application
        dialog.controller.prepareTaskAppRetrain(application)
        dialog.open()
    }

    heading: qsTrId("retrain_application_model").arg(dialog.application.name ?? "")
    busy: dialog.controller.retrainSubmitting
    actionEnabled: dialog.controller.selectedModelId.length > 0
    errorText: dialog.controller.retrainFailureText
    actionText: qsTrId("retrain")
    onActionTriggered: dialog.controller.submitTaskAppRetrain()
    // Closed by any road (a success opens the application's predictions over
    // it): the task's inputs and picked files are forgotten.
    onClosed: dialog.controller.resetRetrainForm()

    FormField {
        objectName: "taskAppName"
        validator: dialog.controller.form
        fieldName: "name"
        label: qsTrId("new_model_name")
        placeholderText: qsTrId("enter_model_name")
    }

    SearchableDropDown {
        objectName: "taskAppModel"
        Layout.fillWidth: true
        label: qsTrId("select_model") + ":"
        searchable: false
        choices: dialog.controller.taskAppModelChoices
        value: dialog.controller.selectedModelId
        onActivated: value => dialog.controller.selectTaskAppModel(value)
    }

    RetrainTaskBlock {
        Layout.fillWidth: true
        controller: dialog.controller
        description: dialog.application.description ?? ""
    }
}
