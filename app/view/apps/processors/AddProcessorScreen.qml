import QtQuick
import Norvia
import Norvia.Core

// The dialog that registers or edits a server. Its state lives in the page's
// controller (see RecordDialog); closed, it keeps what was typed.
//   controller            the page's ProcessorController
//   openCreate()          an empty form for a new server
//   openEdit(processorId) the form for that server (its name and base URL;
//                         the user name and password as they stand)
RecordDialog {
    id: dialog
    objectName: "serverDialog"

    required property ProcessorController controller

    form: dialog.controller.form
    recordController: dialog.controller
    addHeading: qsTrId("add_server")
    editHeading: qsTrId("edit_server")
    addAction: qsTrId("add_server")
    editAction: qsTrId("update_server")
    firstField: nameField.input

    FormField {
        id: nameField
        objectName: "serverName"
        validator: dialog.form.validator
        fieldName: "name"
        placeholderText: qsTrId("server_name")
        onSubmitted: dialog.trigger()
    }
    FormField {
        objectName: "serverBaseUrl"
        validator: dialog.form.validator
        fieldName: "base_url"
        placeholderText: qsTrId("base_url")
        inputMethodHints: Qt.ImhUrlCharactersOnly
        onSubmitted: dialog.trigger()
    }
    FormField {
        objectName: "serverUsername"
        validator: dialog.form.validator
        fieldName: "username"
        placeholderText: qsTrId("api_username")
        onSubmitted: dialog.trigger()
    }
    FormField {
        objectName: "serverPassword"
        validator: dialog.form.validator
        fieldName: "password"
        placeholderText: qsTrId("api_password")
        password: true
        onSubmitted: dialog.trigger()
    }
}
