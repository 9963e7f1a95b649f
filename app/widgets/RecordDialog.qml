import QtQuick
import Norvia.Core

// The dialog that creates or edits one record: a RouteDialog bound to the
// page's RecordForm. Its title and action follow whether it edits, its action
// shows the form's spinner while the save runs (the fields take no input
// then), the error line shows why the last save failed, and it closes itself
// once a save has succeeded and the list is reloaded (only while it is still
// open). The page's fields are its children; the action calls the page's save.
//   form                         the controller's RecordForm
//   recordController             a record page's controller (RecordController):
//                                openCreate() and openEdit(id) prepare its form
//                                and open the dialog, and the action saves
//                                through its submit()
//   addHeading, editHeading      the title while creating / editing
//   addAction, editAction        the action's label while creating / editing
//                                (editAction defaults to addAction)
//   firstField                   the field that takes the focus as it opens
//                                (none: its first field, as every dialog)
//   signal actionTriggered()     the action (button, or Enter in a field that
//                                calls trigger())
RouteDialog {
    id: dialog

    required property RecordForm form
    property RecordController recordController: null
    property string addHeading
    property string editHeading: dialog.addHeading
    property string addAction
    property string editAction: dialog.addAction
    property Item firstField: null

    function openCreate(): void {
        dialog.recordController.prepareCreate()
        dialog.open()
    }

    function openEdit(id: var): void {
        if (dialog.recordController.prepareEdit(String(id)))
            dialog.open()
    }

    heading: dialog.form.editing ? dialog.editHeading : dialog.addHeading
    actionText: dialog.form.editing ? dialog.editAction : dialog.addAction
    busy: dialog.form.submitting
    lockWhileBusy: true
    errorText: dialog.form.failureText
    onActionTriggered: if (dialog.recordController) dialog.recordController.submit()
    initialFocus: dialog.firstField
    // A save still out when it closes says a failure on the page, not on the
    // error line of a dialog no longer in sight.
    onClosed: dialog.form.dismissed()

    Connections {
        target: dialog.form
        function onCloseRequested() { dialog.finish() }
    }
}
