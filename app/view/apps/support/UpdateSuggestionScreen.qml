import QtQuick
import Norvia
import Norvia.Core

// The update-suggestion page: the user describes the update they would like;
// name and e-mail address come from the signed-in user and the subject is
// fixed. Its form is its own (not the contact page's, which may lie beneath).
PageScaffold {
    id: screen
    objectName: "UpdateSuggestionScreen"

    readonly property ContactController controller:
        ControllerRegistry.put("ContactController", "update_suggestion") as ContactController

    title: qsTrId("app_update")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("app_update") }]

    Component.onCompleted: screen.controller.startUpdateSuggestion()

    ContactUsForm {
        x: Theme.flexSpacing
        width: parent.width - 2 * Theme.flexSpacing
        controller: screen.controller
        suggestion: true
    }
}
