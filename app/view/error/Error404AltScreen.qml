pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The sample "page not found" page inside the signed-in frame; its "Back to
// Home" does nothing.
PageScaffold {
    id: screen
    objectName: "Error404AltScreen"

    readonly property Error404AltController controller:
        ControllerRegistry.put("Error404AltController", "error_404_alt_controller") as Error404AltController

    title: "404 Error"
    breadcrumb: [{ "name": "Pages" }, { "name": "404 Error" }]

    ColumnLayout {
        width: parent.width
        spacing: 0
        ErrorCode {
            code: "404"
            title: "PAGE NOT FOUND"
        }
        MyText {
            Layout.fillWidth: true
            Layout.leftMargin: Math.min(screen.Window.width / 3.5, screen.width / 2 - 120)
            Layout.rightMargin: Math.min(screen.Window.width / 3.5, screen.width / 2 - 120)
            Layout.topMargin: 20
            text: "It's looking like you may have taken a wrong turn. Don't worry... it happens to the best of us. Here's a little tip that might help you get back on track."
            type: "bodyMedium"
            muted: true
            textAlign: "center"
        }
        BackToHomeButton {
            objectName: "backToHome"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 20
        }
    }
}
