pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The supervised training on a data file: the project, the target column and
// its type, an algorithm of that type, the model's name and the file. Every
// missing item shows under its field at once. Its state lives in the models
// page's controller; it closes itself once the training has started.
RouteDialog {
    id: dialog
    objectName: "trainSckitDialog"

    required property ModelsController controller
    readonly property var fieldErrors: dialog.controller.sckitFieldErrors

    heading: qsTrId("train_sckit")
    busy: dialog.controller.trainingSubmitting
    errorText: dialog.controller.sckitFailureText
    actionText: qsTrId("start_training")
    onActionTriggered: dialog.controller.trainSckitModel()

    Connections {
        target: dialog.controller
        function onSckitTrainingFinished() { dialog.finish() }
    }

    SearchableDropDown {
        objectName: "sckitProject"
        Layout.fillWidth: true
        label: qsTrId("select_project")
        placeholderText: qsTrId("select_project")
        choices: dialog.controller.projectChoices
        value: dialog.controller.selectedProjectId
        message: dialog.fieldErrors["project"] ?? ""
        onActivated: value => dialog.controller.setSelectedProject(value)
    }

    FormField {
        objectName: "sckitTarget"
        validator: dialog.controller.form
        fieldName: "target_column"
        label: qsTrId("target_column_name")
        placeholderText: qsTrId("target_column_name_desc")
    }

    SearchableDropDown {
        objectName: "sckitTargetType"
        Layout.fillWidth: true
        label: qsTrId("target_column_type") + " *"
        searchable: false
        choices: dialog.controller.algorithmTypes
        value: dialog.controller.selectedAlgorithmType
        onActivated: value => dialog.controller.setSelectedAlgorithmType(value)
    }

    SearchableDropDown {
        objectName: "sckitAlgorithm"
        Layout.fillWidth: true
        label: qsTrId("algorithm") + " *"
        placeholderText: qsTrId("select_algorithm")
        searchable: false
        choices: dialog.controller.algorithmChoices
        value: dialog.controller.selectedAlgorithmId
        onActivated: value => dialog.controller.setSelectedAlgorith(value)
    }

    FormField {
        objectName: "sckitName"
        validator: dialog.controller.form
        fieldName: "name"
        label: qsTrId("model_name")
        placeholderText: qsTrId("enter_model_name")
        message: dialog.fieldErrors["name"] ?? ""
    }

    // The data file: its name with a remove button once chosen, the choose
    // button, and the types accepted.
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8

        MyText {
            Layout.fillWidth: true
            text: qsTrId("data_file") + " *"
            type: "labelLarge"
            fontWeight: 600
        }
        RowLayout {
            Layout.fillWidth: true
            visible: dialog.controller.selectedFileName.length > 0
            spacing: 8
            MyIcon { name: "file"; size: 18; color: Theme.contentTheme.secondary }
            MyText {
                objectName: "sckitFileName"
                Layout.fillWidth: true
                text: dialog.controller.selectedFileName
                maxLines: 1
                overflow: "ellipsis"
            }
            SquareButton {
                objectName: "sckitRemoveFile"
                glyph: "x"
                accent: Theme.contentTheme.danger
                // Named for what it takes away, not as the dialog's close.
                Accessible.name: qsTrId("remove_file") + ": " + dialog.controller.selectedFileName
                onTap: dialog.controller.removeFile()
            }
        }
        MyButton {
            objectName: "sckitChooseFile"
            form: "rounded"
            borderRadiusAll: 8
            backgroundColor: Theme.withAlpha(Theme.primaryColor, 36)
            onClicked: dialog.controller.selectFile()
            RowLayout {
                spacing: 8
                MyIcon { name: "upload"; size: 16; color: Theme.primaryText }
                MyText {
                    Layout.maximumWidth: Math.max(120, dialog.availableWidth - 72)
                    text: qsTrId("selected_labeled_data_file")
                    color: Theme.primaryText
                    fontWeight: 600
                    maxLines: 2
                    overflow: "ellipsis"
                }
            }
        }
        MyText {
            objectName: "sckitFileError"
            Layout.fillWidth: true
            visible: (dialog.fieldErrors["file"] ?? "").length > 0
            text: dialog.fieldErrors["file"] ?? ""
            type: "bodySmall"
            color: Theme.contentTheme.danger
        }
        MyText {
            Layout.fillWidth: true
            text: qsTrId("supported_sckit_formats")
            type: "bodySmall"
            muted: true
        }
    }
}
