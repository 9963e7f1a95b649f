pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The sign-in page: language, e-mail and password, links to password reset
// and registration. A holder of a valid token is forwarded at once. The
// e-mail field has the focus when the page opens.
AuthLayout {
    id: screen
    objectName: "LoginScreen"

    readonly property LoginController controller:
        ControllerRegistry.put("LoginController", "login_controller") as LoginController

    Component.onCompleted: {
        screen.controller.checkLogin()
        emailField.input.forceActiveFocus()
        // Tab goes from field to field; the reset link, drawn beside the
        // password's label, comes after the password.
        emailField.input.KeyNavigation.tab = passwordField.input
        passwordField.input.KeyNavigation.backtab = emailField.input
        passwordField.input.KeyNavigation.tab = forgotLink
        forgotLink.KeyNavigation.backtab = passwordField.input
        forgotLink.KeyNavigation.tab = loginButton
        loginButton.KeyNavigation.backtab = forgotLink
    }
    // The page stack gives the focus to the page itself: it hands it on.
    onActiveFocusChanged: if (screen.activeFocus) emailField.input.forceActiveFocus()

    ColumnLayout {
        width: parent.width
        height: Math.max(implicitHeight, parent.height)
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Image {
                objectName: "loginLogo"
                source: Assets.picture(!Theme.dark ? "assets/images/dummy/logo-dark.png"
                                                                                   : "assets/images/dummy/logo.png")
                sourceSize.height: 64
                Layout.preferredHeight: 32
                Layout.preferredWidth: 32 * 396 / 120
                fillMode: Image.PreserveAspectFit
            }
            Item { Layout.fillWidth: true }
            LanguageMenu {
                objectName: "loginLanguageMenu"
                labelled: true
            }
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 24 }

        MyText {
            Accessible.role: Accessible.Heading
            text: qsTrId("sign_in")
            type: "headlineSmall"
            fontWeight: 600
            Layout.fillWidth: true
        }
        MyText {
            text: qsTrId("sign_in_desc")
            type: "bodySmall"
            muted: true
            Layout.fillWidth: true
            Layout.topMargin: 6
        }

        FormField {
            id: emailField
            objectName: "email"
            Layout.topMargin: 28
            validator: screen.controller.validator
            fieldName: "email"
            label: qsTrId("email_address")
            placeholderText: qsTrId("enter_your_email")
            inputMethodHints: MyKit.emailHints
            onSubmitted: screen.controller.onLogin()
        }

        // The password's label shares its row with the reset link.
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 20
            spacing: 8
            MyText {
                text: qsTrId("password")
                type: "labelLarge"
                fontWeight: 600
                Layout.fillWidth: true
            }
            TextLink {
                id: forgotLink
                objectName: "forgotButton"
                text: qsTrId("forgot_password")
                type: "labelMedium"
                textAlign: "end"
                Layout.maximumWidth: screen.pageWidth * 0.6
                onActivated: screen.controller.gotoForgotPasswordScreen()
            }
        }
        FormField {
            id: passwordField
            objectName: "password"
            Layout.topMargin: 6
            validator: screen.controller.validator
            fieldName: "password"
            accessibleName: qsTrId("password")
            placeholderText: qsTrId("enter_your_password")
            password: true
            onSubmitted: screen.controller.onLogin()
        }

        MyButton {
            id: loginButton
            objectName: "loginBtn"
            form: "block"
            Layout.fillWidth: true
            Layout.topMargin: 28
            backgroundColor: Theme.primaryColor
            onClicked: screen.controller.onLogin()

            RowLayout {
                spacing: 8
                BusyIndicator {
                    visible: screen.controller.loading
                    running: visible
                    Layout.preferredWidth: 20
                    Layout.preferredHeight: 20
                    Material.accent: Theme.contentTheme.primaryForeground
                }
                MyIcon {
                    visible: !screen.controller.loading
                    set: "line"
                    name: "loginBoxLine"
                    size: 16
                    color: Theme.contentTheme.primaryForeground
                }
                MyText {
                    visible: !screen.controller.loading
                    text: qsTrId("login")
                    type: "labelLarge"
                    color: Theme.contentTheme.primaryForeground
                }
            }
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 24 }

        // On two lines where the words are too long for one.
        GridLayout {
            Layout.alignment: MyKit.alignHCenter
            Layout.maximumWidth: screen.pageWidth
            columns: noAccount.implicitWidth + signUp.implicitWidth + 4 <= screen.pageWidth ? 2 : 1
            columnSpacing: 4
            rowSpacing: 2
            MyText {
                id: noAccount
                Layout.alignment: MyKit.alignHCenter
                Layout.maximumWidth: screen.pageWidth
                text: qsTrId("dont_have_account")
                type: "bodySmall"
                textAlign: "center"
                muted: true
            }
            TextLink {
                id: signUp
                Layout.alignment: MyKit.alignHCenter
                objectName: "signUpLink"
                text: qsTrId("sign_up")
                type: "bodySmall"
                fontWeight: 600
                decoration: "underline"
                onActivated: screen.controller.goToRegisterScreen()
            }
        }
    }
}
