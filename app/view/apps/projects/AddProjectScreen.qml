pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The dialog that creates or edits a project. Its state lives in the page's
// controller: the form's texts, the messages under the fields and the error
// line. It closes itself once a save has succeeded and the list is reloaded.
//   controller          the page's ProjectController
//   openCreate()        an empty form for a new project
//   openEdit(projectId) the form filled from that project
Dialog {
    id: dialog
    objectName: "projectDialog"

    required property ProjectController controller
    property int routeId: 0

    function openCreate(): void {
        dialog.controller.validator.formKey = form
        dialog.controller.prepareCreateProject()
        dialog.open()
    }

    function openEdit(projectId: string): void {
        dialog.controller.validator.formKey = form
        if (dialog.controller.prepareEditProject(projectId))
            dialog.open()
    }

    // Shown in the window's overlay, which lies outside the root view and so
    // does not inherit its theme.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primaryColor
    Material.accent: Theme.primaryColor
    anchors.centerIn: Overlay.overlay
    width: Math.max(250, Math.min(450, Overlay.overlay ? Overlay.overlay.width - 48 : 450))
    height: Math.min(implicitHeight, Overlay.overlay ? Overlay.overlay.height - 48 : implicitHeight)
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 24
    topPadding: 20

    background: Rectangle {
        radius: 8
        color: Theme.theme.colorScheme.surface
    }

    onAboutToShow: routeId = NavigationService.dialogOpened()
    onOpened: nameField.forceActiveFocus()
    onClosed: NavigationService.dialogClosed(routeId)

    Connections {
        target: NavigationService
        function onDialogCloseRequested(routeId: int) {
            if (routeId === dialog.routeId)
                dialog.close()
        }
    }

    Connections {
        target: dialog.controller
        function onCloseDialogRequested() { dialog.close() }
    }

    component Outline: Rectangle {
        property bool focused
        property bool failed
        readonly property var border_: focused ? UIMixin.focusedInputBorder : UIMixin.outlineInputBorder
        color: "transparent"
        radius: border_.radius
        border.width: border_.width
        border.color: failed ? Theme.contentTheme.danger : border_.color
    }

    component FieldMessage: MyText {
        property string message
        Layout.fillWidth: true
        visible: message.length > 0
        text: message
        type: "bodySmall"
        color: Theme.contentTheme.danger
    }

    contentItem: ScrollView {
        id: scroller
        clip: true
        contentWidth: availableWidth
        implicitHeight: form.implicitHeight

        ColumnLayout {
            id: form
            objectName: "projectForm"
            width: scroller.availableWidth
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: 4

                MyText {
                    objectName: "projectDialogTitle"
                    Layout.fillWidth: true
                    text: dialog.controller.editing ? qsTrId("edit_project") : qsTrId("add_project")
                    type: "titleMedium"
                    fontWeight: 600
                }
                MyIcon {
                    objectName: "projectDialogClose"
                    code: 57777
                    size: 18
                    Accessible.role: Accessible.Button
                    TapHandler { onTapped: dialog.close() }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
            }

            TextField {
                id: nameField
                objectName: "projectNameField"
                Layout.fillWidth: true
                placeholderText: qsTrId("project_name")
                text: dialog.controller.nameController.text
                onTextEdited: dialog.controller.nameController.text = text
                enabled: !dialog.controller.submitting
                selectByMouse: true
                leftPadding: 14
                rightPadding: 14
                background: Outline {
                    implicitHeight: 48
                    focused: nameField.activeFocus
                    failed: nameError.visible
                }
                Keys.onReturnPressed: dialog.controller.submitProject()
                Keys.onEnterPressed: dialog.controller.submitProject()
            }
            FieldMessage {
                id: nameError
                objectName: "projectNameError"
                Layout.topMargin: -6
                message: dialog.controller.validator.fieldErrors["name"] ?? ""
            }

            ScrollView {
                Layout.fillWidth: true
                // Exactly four lines.
                Layout.preferredHeight: descriptionField.topPadding + descriptionField.bottomPadding
                                        + 4 * metrics.height
                enabled: !dialog.controller.submitting

                TextArea {
                    id: descriptionField
                    objectName: "projectDescriptionField"
                    placeholderText: qsTrId("project_description")
                    text: dialog.controller.descriptionController.text
                    onTextChanged: if (text !== dialog.controller.descriptionController.text)
                                       dialog.controller.descriptionController.text = text
                    wrapMode: TextEdit.Wrap
                    selectByMouse: true
                    leftPadding: 14
                    rightPadding: 14
                    topPadding: 12
                    bottomPadding: 12
                    background: Outline {
                        focused: descriptionField.activeFocus
                        failed: descriptionError.visible
                    }
                }
            }
            FontMetrics {
                id: metrics
                font: descriptionField.font
            }
            FieldMessage {
                id: descriptionError
                objectName: "projectDescriptionError"
                Layout.topMargin: -6
                message: dialog.controller.descriptionError
            }

            FieldMessage {
                objectName: "projectErrorLine"
                type: "labelMedium"
                message: dialog.controller.errorText
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 12

                Item { Layout.fillWidth: true }
                MyButton {
                    objectName: "projectDialogCancel"
                    form: "rounded"
                    borderRadiusAll: 12
                    backgroundColor: Theme.withAlpha("#6C757D", 36)
                    onClicked: dialog.close()

                    MyText {
                        text: qsTrId("close")
                        fontWeight: 600
                        color: "#6C757D"
                        softWrap: false
                    }
                }
                MyButton {
                    id: saveButton
                    objectName: "projectDialogSave"
                    form: "rounded"
                    borderRadiusAll: 12
                    backgroundColor: Theme.primaryColor
                    onClicked: dialog.controller.submitProject()

                    Item {
                        implicitWidth: Math.max(saveLabel.implicitWidth, 16)
                        implicitHeight: Math.max(saveLabel.implicitHeight, 16)
                        width: implicitWidth
                        height: implicitHeight

                        BusyIndicator {
                            objectName: "projectDialogSpinner"
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            padding: 0
                            visible: dialog.controller.submitting
                            running: visible
                            Material.accent: "white"
                        }
                        MyText {
                            id: saveLabel
                            anchors.centerIn: parent
                            visible: !dialog.controller.submitting
                            text: dialog.controller.editing ? qsTrId("update_project") : qsTrId("add_project")
                            fontWeight: 600
                            color: "white"
                            softWrap: false
                        }
                    }
                }
            }
        }
    }
}
