pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The sample "internal server error" page on the sign-in card: back to the
// page it was opened from, or on to registration.
AuthLayout {
    id: screen
    objectName: "Error500Screen"

    readonly property Error500Controller controller:
        ControllerRegistry.put("Error500Controller", "") as Error500Controller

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
        Image {
            objectName: "startmanPicture"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 120
            Layout.preferredWidth: 120
            Layout.bottomMargin: 20
            source: Assets.url("assets/images/svg/startman.svg")
            sourceSize.width: 240
            sourceSize.height: 240
            fillMode: Image.PreserveAspectFit
            Accessible.role: Accessible.Graphic
        }
        ErrorCode {
            code: "500"
            title: "INTERNAL SERVER ERROR"
        }
        MyText {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.flexSpacing
            Layout.rightMargin: Theme.flexSpacing
            Layout.topMargin: 20
            textAlign: "center"
            type: "bodyMedium"
            muted: true
            label.lineHeight: 1.5
            textFormat: Text.StyledText
            text: "Why not try refreshing your page? or you can contact<b> Support</b>"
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
