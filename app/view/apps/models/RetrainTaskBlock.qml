pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// What the chosen retraining task needs and its inputs, shared by the two
// retraining dialogs: the description, the columns each input's files must
// hold, then one row per input (a text field, a file to pick, or the project
// whose images are used). Nothing while no task is chosen. What the gateway
// lists is shown up to a bound (twenty inputs, twenty columns for each), the
// rest counted ("…and 12 more").
//   controller    the dialog's ModelsController
//   description   the text above the requirements
// The repeated rows stand in columns (positioners), not in layouts: the
// controller changes the lists while the dialog is closed (the form is reset
// once it closes), and a closed pop-up lies outside the window, so no layout
// in it is polished; Qt 6.4's layouts keep listing a row the repeater has
// destroyed until they are, and a resize of the window, which still sets the
// closed dialog's width, laid them out over the destroyed rows (a crash). A
// column forgets a row the moment it leaves it.
Column {
    id: taskBlock

    required property ModelsController controller
    property string description

    visible: taskBlock.controller.hasRetrainTask
    spacing: 12

    MyText {
        objectName: "retrainTaskDescription"
        width: taskBlock.width
        visible: taskBlock.description.length > 0
        text: taskBlock.description
        muted: true
    }

    readonly property int shownInputs: 20
    readonly property var requirements: taskBlock.controller.retrainRequirements
    readonly property var inputs: taskBlock.controller.retrainInputs

    Repeater {
        model: taskBlock.requirements.slice(0, taskBlock.shownInputs)
        Column {
            id: requirement
            required property var modelData
            width: taskBlock.width
            spacing: 2
            MyText {
                width: requirement.width
                text: requirement.modelData.title
                fontWeight: 700
            }
            Repeater {
                model: requirement.modelData.lines
                MyText {
                    id: line
                    required property string modelData
                    x: 8
                    width: requirement.width - 8
                    text: "\u2022 " + line.modelData
                    type: "bodySmall"
                }
            }
            MyText {
                x: 8
                width: requirement.width - 8
                visible: requirement.modelData.more > 0
                text: qsTrId("and_more").arg(requirement.modelData.more)
                type: "bodySmall"
                muted: true
            }
        }
    }
    MyText {
        width: taskBlock.width
        visible: taskBlock.requirements.length > taskBlock.shownInputs
        text: qsTrId("and_more").arg(taskBlock.requirements.length - taskBlock.shownInputs)
        muted: true
    }

    Repeater {
        model: taskBlock.inputs.slice(0, taskBlock.shownInputs)
        ColumnLayout {
            id: inputRow
            required property var modelData
            width: taskBlock.width
            spacing: 6

            FormField {
                objectName: "retrainInput:" + inputRow.modelData.name
                visible: inputRow.modelData.kind === "text"
                validator: inputRow.modelData.kind === "text" ? taskBlock.controller.form : null
                fieldName: "input:" + inputRow.modelData.name
                label: inputRow.modelData.label
            }

            SearchableDropDown {
                objectName: "retrainProject"
                Layout.fillWidth: true
                visible: inputRow.modelData.kind === "project"
                placeholderText: qsTrId("select_proj_with_images")
                choices: taskBlock.controller.projectChoices
                value: taskBlock.controller.selectedProjectId
                onActivated: value => taskBlock.controller.setSelectedProject(value)
            }

            RowLayout {
                Layout.fillWidth: true
                visible: inputRow.modelData.kind === "file"
                spacing: 12
                MyButton {
                    objectName: "retrainPick:" + inputRow.modelData.name
                    form: "outlined"
                    borderColor: Theme.primaryText
                    onClicked: taskBlock.controller.updateRetrainFileInput(inputRow.modelData.name)
                    MyText {
                        text: qsTrId("pick_file")
                        color: Theme.primaryText
                        fontWeight: 600
                        softWrap: false
                    }
                }
                MyText {
                    objectName: "retrainFile:" + inputRow.modelData.name
                    Layout.fillWidth: true
                    text: inputRow.modelData.name + ": " + inputRow.modelData.fileText
                    maxLines: 2
                    overflow: "ellipsis"
                }
            }
        }
    }
    MyText {
        objectName: "retrainMoreInputs"
        width: taskBlock.width
        visible: taskBlock.inputs.length > taskBlock.shownInputs
        text: qsTrId("and_more").arg(taskBlock.inputs.length - taskBlock.shownInputs)
        muted: true
    }
}
