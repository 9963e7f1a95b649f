pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The lock page: the signed-in person's password opens the home dashboard
// once the gateway has accepted it for the stored e-mail address; a refused
// password shows the gateway's answer and keeps the page. The field starts
// with the build's sample password.
AuthLayout {
    id: screen
    objectName: "LockScreen"

    readonly property LockController controller:
        ControllerRegistry.put("LockController", "lock_controller") as LockController

    component SocialButton: MyContainer {
        id: social
        property string glyph
        property color tint
        shape: "circle"
        paddingAll: 4
        color: "transparent"
        bordered: true
        borderColor: social.tint
        MyIcon {
            set: "line"
            name: social.glyph
            size: 18
            color: social.tint
        }
    }

    ColumnLayout {
        width: parent.width
        height: Math.max(implicitHeight, parent.height)
        spacing: 0

        AuthPageLogo {
            objectName: "lockLogo"
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 20 }

        CircleImage {
            objectName: "lockAvatar"
            source: "assets/images/users/avatar-1.jpg"
            size: 52
            Layout.alignment: Qt.AlignHCenter
        }
        MyText {
            Accessible.role: Accessible.Heading
            objectName: "lockGreeting"
            text: qsTrId("lock_greeting").arg(screen.controller.firstName)
            type: "titleMedium"
            fontWeight: 600
            textAlign: "center"
            maxLines: 1
            overflow: "ellipsis"
            Layout.fillWidth: true
            Layout.topMargin: 12
        }
        MyText {
            text: qsTrId("lock_enter_password_desc")
            type: "bodySmall"
            muted: true
            textAlign: "center"
            Layout.fillWidth: true
            Layout.topMargin: 4
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 20 }

        FormField {
            id: passwordField
            objectName: "password"
            validator: screen.controller.validator
            fieldName: "password"
            label: qsTrId("password")
            placeholderText: qsTrId("enter_your_password")
            password: true
            onSubmitted: screen.controller.onLogin()
        }

        AuthSubmitButton {
            objectName: "unlockBtn"
            Layout.topMargin: 20
            text: qsTrId("lock_log_in")
            glyph: "loginBoxLine"
            loading: screen.controller.loading
            onActivated: screen.controller.onLogin()
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 20 }

        MyText {
            text: qsTrId("authentication_in_with")
            type: "bodyMedium"
            fontWeight: 600
            textAlign: "center"
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            spacing: 12
            SocialButton { glyph: "facebookCircleFill"; tint: Theme.primaryText }
            SocialButton { glyph: "googleFill"; tint: Theme.contentTheme.danger }
            // The light blue reads too faintly on the light card: a deeper shade there.
            SocialButton { glyph: "twitterFill"; tint: Theme.dark ? Theme.contentTheme.info : Qt.darker(Theme.contentTheme.info, 1.5) }
            SocialButton { glyph: "githubFill"; tint: Theme.contentTheme.secondary }
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 20 }

        AuthFooterLink {
            availableWidth: screen.width
            text: qsTrId("lock_no_account")
            linkText: qsTrId("lock_sign_up")
            linkName: "signUpLink"
            onActivated: screen.controller.goToRegisterScreen()
        }
    }
}
