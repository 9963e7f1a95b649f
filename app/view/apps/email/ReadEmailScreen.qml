pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// The sample reading page: the folder panel (its compose dialog with this
// page's editor) beside one fixed sample message. It reads no data and takes
// no arguments; opened from the inbox, the inbox stays beneath it.
PageScaffold {
    id: screen
    objectName: "ReadEmailScreen"

    readonly property ReadEmailController controller: ControllerRegistry.put("ReadEmailController", "") as ReadEmailController

    title: qsTrId("email_read")
    breadcrumb: [{ "name": qsTrId("email") }, { "name": qsTrId("email_read") }]

    MyFlex {
        objectName: "readEmailGrid"
        x: Theme.flexSpacing / 2
        width: parent.width - Theme.flexSpacing

        MyFlexItem {
            sizes: "lg-2.5 md-5"
            EmailCompose {
                editor: screen.controller.quillHtmlEditor
            }
        }
        MyFlexItem {
            sizes: "lg-9.5 md-7"
            EmailDetail {
                objectName: "emailDetail"
            }
        }
    }
}
