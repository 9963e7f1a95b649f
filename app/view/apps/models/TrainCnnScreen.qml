pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The image (CNN) training: a project whose images train the model, the
// framework, the input shape and the model's name. Its state lives in the
// models page's controller; it closes itself once the training has started.
//   openForm()   opens it with the input shape at its default
RouteDialog {
    id: dialog
    objectName: "trainCnnDialog"

    required property ModelsController controller

    function openForm(): void {
        dialog.controller.prepareCnnTraining()
        dialog.open()
    }

    heading: qsTrId("train_cnn")
    busy: dialog.controller.trainingSubmitting
    errorText: dialog.controller.trainingFailureText
    actionText: qsTrId("start_training")
    onActionTriggered: dialog.controller.startTraining()

    Connections {
        target: dialog.controller
        function onCnnTrainingFinished() { dialog.finish() }
    }

    SearchableDropDown {
        objectName: "cnnProject"
        Layout.fillWidth: true
        label: qsTrId("select_project_with_images")
        placeholderText: qsTrId("select_project")
        choices: dialog.controller.projectChoices
        value: dialog.controller.selectedProjectId
        onActivated: value => dialog.controller.setSelectedProject(value)
    }

    SearchableDropDown {
        objectName: "cnnFramework"
        Layout.fillWidth: true
        label: qsTrId("framework") + " *"
        searchable: false
        choices: dialog.controller.frameworks
        value: dialog.controller.selectedFramework
        onActivated: value => dialog.controller.selectedFramework = value
    }

    FormField {
        objectName: "cnnInputShape"
        validator: dialog.controller.form
        fieldName: "input_shape"
        label: qsTrId("input_shape_desc")
        placeholderText: qsTrId("resized_image_size")
        onSubmitted: dialog.trigger()
    }

    FormField {
        objectName: "cnnName"
        validator: dialog.controller.form
        fieldName: "name"
        label: qsTrId("model_name")
        placeholderText: qsTrId("enter_model_name")
        onSubmitted: dialog.trigger()
    }
}
