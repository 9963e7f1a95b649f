import QtQuick
import Norvia
import Norvia.Core

// The dialog that registers or edits a server. Its state lives in the page's
// controller; the user name and password it was given are forgotten when it
// closes. It closes itself once a save has succeeded and the list is reloaded.
//   controller            the page's ProcessorController
//   openCreate()          an empty form for a new server
//   openEdit(processorId) the form for that server (credentials to type again)
RouteDialog {
    id: dialog
    objectName: "serverDialog"

    required property ProcessorController controller

    function openCreate(): void {
        dialog.controller.prepareCreateProcessor()
        dialog.open()
    }

    function openEdit(processorId: string): void {
        if (dialog.controller.prepareEditProcessor(processorId))
            dialog.open()
    }

    heading: dialog.controller.editing ? qsTrId("edit_server") : qsTrId("add_server")
    busy: dialog.controller.isSubmitting
    errorText: dialog.controller.errorText
    actionText: dialog.controller.editing ? qsTrId("update_server") : qsTrId("add_server")
    onActionTriggered: dialog.controller.submitProcessor()
    onOpened: nameField.input.forceActiveFocus()
    onClosed: dialog.controller.dialogClosed()

    Connections {
        target: dialog.controller
        function onCloseDialogRequested() { dialog.finish() }
    }

    FormField {
        id: nameField
        objectName: "serverName"
        validator: dialog.controller.validator
        fieldName: "name"
        placeholderText: qsTrId("server_name")
        enabled: !dialog.controller.isSubmitting
        onSubmitted: dialog.trigger()
    }
    FormField {
        objectName: "serverBaseUrl"
        validator: dialog.controller.validator
        fieldName: "base_url"
        placeholderText: qsTrId("base_url")
        inputMethodHints: Qt.ImhUrlCharactersOnly
        enabled: !dialog.controller.isSubmitting
        onSubmitted: dialog.trigger()
    }
    FormField {
        objectName: "serverUsername"
        validator: dialog.controller.validator
        fieldName: "username"
        placeholderText: qsTrId("api_username")
        enabled: !dialog.controller.isSubmitting
        onSubmitted: dialog.trigger()
    }
    FormField {
        objectName: "serverPassword"
        validator: dialog.controller.validator
        fieldName: "password"
        placeholderText: qsTrId("api_password")
        password: true
        enabled: !dialog.controller.isSubmitting
        onSubmitted: dialog.trigger()
    }
}
