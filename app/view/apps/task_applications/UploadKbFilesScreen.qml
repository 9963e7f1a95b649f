pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// Uploads documents into a project for a knowledge-base task application:
// the project, the documents (any type, several at once), then the upload,
// after which the application's prediction page opens over the dialog.
//   openFor(application)   the application as the gateway gives it ("id", "name")
RouteDialog {
    id: dialog
    objectName: "kbUploadDialog"

    property var application: ({})
    readonly property UploadKbFilesController controller:
        ControllerRegistry.put("UploadKbFilesController", "") as UploadKbFilesController

    function openFor(application: var): void {
        dialog.application = application
        dialog.controller.opened()
        dialog.open()
    }

    heading: qsTrId("train_application_model").arg(dialog.application.name ?? "")
    busy: dialog.controller.submitting
    errorText: dialog.controller.failureText
    actionText: qsTrId("retrain")
    actionGlyph: "refreshLine"
    busyText: qsTrId("retraining")
    closeOutlined: true
    onActionTriggered: dialog.controller.submitFor(dialog.application.id ?? 0)
    onClosed: dialog.controller.closed()

    MyText {
        Layout.fillWidth: true
        text: qsTrId("kb1") + ":"
        type: "titleSmall"
        fontWeight: 700
    }
    Repeater {
        model: ["kb2", "kb3", "kb4"]
        MyText {
            id: bullet
            required property string modelData
            Layout.fillWidth: true
            Layout.leftMargin: 8
            text: "\u2022 " + qsTrId(bullet.modelData) + "."
            type: "bodySmall"
        }
    }

    SearchableDropDown {
        objectName: "kbProject"
        Layout.fillWidth: true
        Layout.topMargin: 4
        placeholderText: qsTrId("select_project_docs")
        choices: dialog.controller.projectChoices
        value: dialog.controller.selectedProjectId
        onActivated: value => dialog.controller.setSelectedProject(value)
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        MyButton {
            objectName: "kbPickDocuments"
            Layout.alignment: Qt.AlignTop
            form: "outlined"
            borderRadiusAll: 8
            borderColor: Theme.primaryText
            onClicked: dialog.controller.updateRetrainFileInput()
            MyText {
                text: qsTrId("pick_documents")
                color: Theme.primaryText
                fontWeight: 600
                softWrap: false
            }
        }

        MyText {
            objectName: "kbNoDocuments"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            visible: dialog.controller.documentNames.length === 0
            text: qsTrId("no_file_selected")
            muted: true
        }

        Flow {
            Layout.fillWidth: true
            visible: dialog.controller.documentNames.length > 0
            spacing: 6

            Repeater {
                model: dialog.controller.documentNames
                Rectangle {
                    id: chip
                    required property string modelData
                    required property int index
                    objectName: "kbDocument:" + chip.index
                    width: Math.min(chipRow.implicitWidth + 20, parent ? parent.width : 200)
                    height: 30
                    radius: 15
                    color: Theme.withAlpha(Theme.primaryColor, 30)

                    RowLayout {
                        id: chipRow
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        spacing: 6
                        MyText {
                            Layout.fillWidth: true
                            text: chip.modelData
                            type: "labelMedium"
                            maxLines: 1
                            softWrap: false
                            overflow: "ellipsis"
                        }
                        MyIcon {
                            objectName: "kbRemoveDocument:" + chip.index
                            name: "x"
                            size: 14
                            activeFocusOnTab: true
                            Accessible.role: Accessible.Button
                            Accessible.name: qsTrId("remove_file") + " " + chip.modelData
                            function accessiblePressAction(): void { dialog.controller.removeFile(chip.index) }
                            Accessible.ignored: false
                            Keys.onSpacePressed: dialog.controller.removeFile(chip.index)
                            Keys.onReturnPressed: dialog.controller.removeFile(chip.index)
                            FocusRing {}
                            MouseArea {
                                anchors.fill: parent
                                anchors.margins: -6
                                cursorShape: Qt.PointingHandCursor
                                onClicked: dialog.controller.removeFile(chip.index)
                            }
                        }
                    }
                }
            }
        }
    }
}
