pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// What the chosen retraining task needs and its inputs, shared by the two
// retraining dialogs: the description, the columns each input's files must
// hold, then one row per input (a text field, a file to pick, or the project
// whose images are used). Nothing while no task is chosen. However many the
// gateway lists (a task may ask for forty inputs, an input for thousands of
// columns), every one is there: the lines and the inputs in sight are built
// (RowsInSight, FieldsInSight), the dialog scrolling through all of them, and
// an input the retraining finds wanting is scrolled into sight.
//   controller    the dialog's ModelsController
//   description   the text above the requirements
// The controller keeps both lists as list models, set once per task chosen: a
// picked file changes its input's row alone, which keeps its items (the button
// that picked keeps the focus).
// The rows stand in a column (a positioner), not in a layout: the controller
// changes the lists while the dialog is closed (the form is reset once it
// closes), and a closed pop-up lies outside the window, so no layout in it is
// polished; Qt 6.4's layouts keep listing a row the repeater has destroyed
// until they are, and a resize of the window, which still sets the closed
// dialog's width, laid them out over the destroyed rows (a crash). A column
// forgets a row the moment it leaves it.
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

    // Each input's line and the columns it asks for, a line each (whole in
    // its tooltip when cut).
    Item {
        id: requirements
        objectName: "retrainRequirements"
        width: taskBlock.width
        height: linesInSight.contentHeight
        visible: linesInSight.count > 0

        // A line's height: an input's line, the taller of the two.
        MyText {
            id: lineSize
            visible: false
            text: "X"
            fontWeight: 700
        }
        RowsInSight {
            id: linesInSight
            width: requirements.width
            height: linesInSight.contentHeight
            model: taskBlock.controller.retrainRequirements
            rowHeight: lineSize.implicitHeight + 2
        }
        Repeater {
            model: linesInSight.rows
            MyText {
                id: line
                required property string lineText
                required property bool heading
                required property real cellY
                x: line.heading ? 0 : 8
                y: line.cellY
                width: requirements.width - line.x
                text: line.heading ? line.lineText : "\u2022 " + line.lineText
                fontWeight: line.heading ? 700 : undefined
                type: line.heading ? "" : "bodySmall"
                maxLines: 1
                overflow: "ellipsis"
            }
        }
    }

    FieldsInSight {
        id: inputs
        objectName: "retrainInputs"
        width: taskBlock.width
        model: taskBlock.controller.retrainInputs
        namePrefix: "input:"
        validator: taskBlock.controller.form
        rowHeight: inputSize.implicitHeight + inputs.spacing

        // A row's height: a text input's, the tallest of the three.
        FormField {
            id: inputSize
            visible: false
            width: inputs.width
            label: "X"
            labelLines: 1
        }

        delegate: Item {
            id: inputRow
            required property string name
            required property string kind
            required property string label
            required property string fileText
            required property real cellY
            y: inputRow.cellY
            width: inputs.width
            height: inputs.rowHeight - inputs.spacing

            FormField {
                objectName: "retrainInput:" + inputRow.name
                width: inputRow.width
                visible: inputRow.kind === "text"
                validator: inputRow.kind === "text" ? taskBlock.controller.form : null
                fieldName: "input:" + inputRow.name
                label: inputRow.label
                labelLines: 1
            }

            SearchableDropDown {
                objectName: "retrainProject"
                width: inputRow.width
                visible: inputRow.kind === "project"
                placeholderText: qsTrId("select_proj_with_images")
                choices: taskBlock.controller.projectChoices
                value: taskBlock.controller.selectedProjectId
                onActivated: value => taskBlock.controller.setSelectedProject(value)
            }

            RowLayout {
                width: inputRow.width
                visible: inputRow.kind === "file"
                spacing: 12
                MyButton {
                    objectName: "retrainPick:" + inputRow.name
                    form: "outlined"
                    borderColor: Theme.primaryText
                    onClicked: taskBlock.controller.updateRetrainFileInput(inputRow.name)
                    MyText {
                        text: qsTrId("pick_file")
                        color: Theme.primaryText
                        fontWeight: 600
                        softWrap: false
                    }
                }
                MyText {
                    objectName: "retrainFile:" + inputRow.name
                    Layout.fillWidth: true
                    text: inputRow.name + ": " + inputRow.fileText
                    maxLines: 2
                    overflow: "ellipsis"
                }
            }
        }
    }
}
