pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The sample "page not found" page on the sign-in card: back to the page it
// was opened from, or on to registration.
AuthLayout {
    id: screen
    objectName: "Error404Screen"

    readonly property Error404Controller controller:
        ControllerRegistry.put("Error404Controller", "") as Error404Controller

    ColumnLayout {
        width: parent.width
        height: Math.max(implicitHeight, parent.height)
        spacing: 0

        AuthPageLogo {
            objectName: "errorLogo"
            Layout.leftMargin: 4
            Layout.topMargin: 4
        }
        Item { Layout.fillHeight: true; Layout.minimumHeight: 24 }
        ErrorCode {
            code: "4😢4"
            title: "PAGE NOT FOUND"
        }
        BackToHomeButton {
            objectName: "backToHome"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 20
            onClicked: screen.controller.backToHome()
        }
        Item { Layout.fillHeight: true; Layout.minimumHeight: 24 }
        AuthFooterLink {
            availableWidth: screen.width
            text: "Don't have an account? "
            linkText: "Sign Up"
            linkName: "signUpLink"
            onActivated: screen.controller.goToRegisterScreen()
        }
    }
}
