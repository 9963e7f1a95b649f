import QtQuick
import Norvia
import Norvia.Core

// The contact page: name and e-mail address filled in from the signed-in
// user, a subject and a message, sent to the platform's team; once sent, the
// dashboard takes this page's place.
PageScaffold {
    id: screen
    objectName: "ContactScreen"

    readonly property ContactController controller: ControllerRegistry.put("ContactController", "") as ContactController

    title: qsTrId("contact_us")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("contact_us") }]

    ContactUsForm {
        x: Theme.flexSpacing
        width: parent.width - 2 * Theme.flexSpacing
        controller: screen.controller
    }
}
