pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// Password reset: the e-mail address to send the reset to; a success leads
// back to the sign-in page. The field has the focus when the page opens.
AuthLayout {
    id: screen
    objectName: "ForgotPasswordScreen"

    readonly property ForgotPasswordController controller:
        ControllerRegistry.put("ForgotPasswordController", "forgot_password_controller") as ForgotPasswordController

    // The field takes the focus once the stack has made the page current (and
    // given the page itself the focus).
    Timer {
        interval: 0
        running: true
        onTriggered: emailField.input.forceActiveFocus()
    }

    ColumnLayout {
        width: parent.width
        height: Math.max(implicitHeight, parent.height)
        spacing: 0

        AuthPageLogo {
            objectName: "forgotLogo"
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 24 }

        MyText {
            Accessible.role: Accessible.Heading
            text: qsTrId("reset_password")
            type: "titleMedium"
            fontWeight: 600
            Layout.fillWidth: true
        }
        MyText {
            text: qsTrId("reset_password_desc")
            type: "bodySmall"
            muted: true
            Layout.fillWidth: true
            Layout.topMargin: 4
        }

        FormField {
            id: emailField
            objectName: "email"
            Layout.topMargin: 24
            validator: screen.controller.validator
            fieldName: "email"
            label: qsTrId("email_address")
            placeholderText: qsTrId("enter_your_email")
            inputMethodHints: Qt.ImhEmailCharactersOnly
            onSubmitted: screen.controller.onResetPassword()
        }

        AuthSubmitButton {
            objectName: "resetBtn"
            Layout.topMargin: 24
            text: qsTrId("reset_password")
            loading: screen.controller.loading
            onActivated: screen.controller.onResetPassword()
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 24 }

        AuthFooterLink {
            availableWidth: screen.width
            text: qsTrId("back_to")
            linkText: qsTrId("login")
            linkName: "loginLink"
            onActivated: screen.controller.gotoLogIn()
        }
    }
}
