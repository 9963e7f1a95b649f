pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The sign-in page: language, e-mail and password, links to password reset
// and registration. A holder of a valid token is forwarded at once.
AuthLayout {
    id: screen
    objectName: "LoginScreen"

    readonly property LoginController controller: ControllerRegistry.put("LoginController", "login_controller")
    readonly property MyFormValidator validator: controller.validator

    Component.onCompleted: {
        validator.formKey = form
        controller.checkLogin()
    }

    component FieldLabel: MyText {
        type: "labelLarge"
        fontWeight: 600
    }

    component FormField: TextField {
        id: field
        property string fieldName
        readonly property TextFieldController textController: screen.validator.getController(fieldName)
        readonly property string error: screen.validator.fieldErrors[fieldName] ?? ""

        Layout.fillWidth: true
        text: textController ? textController.text : ""
        onTextEdited: if (textController) textController.text = text
        font.pixelSize: 14
        selectByMouse: true
        Keys.onReturnPressed: screen.controller.onLogin()
        Keys.onEnterPressed: screen.controller.onLogin()
    }

    component FieldError: MyText {
        property string message
        visible: message.length > 0
        text: message
        type: "bodySmall"
        color: Theme.contentTheme.danger
        Layout.fillWidth: true
    }

    ColumnLayout {
        id: form
        width: parent.width
        height: Math.max(implicitHeight, parent.height)
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Image {
                objectName: "loginLogo"
                source: Assets.url(AppNotifier.themeMode === "light" ? "assets/images/dummy/logo-dark.png"
                                                                       : "assets/images/dummy/logo.png")
                sourceSize.height: 64
                Layout.preferredHeight: 32
                Layout.preferredWidth: 32 * 396 / 120
                fillMode: Image.PreserveAspectFit
            }
            Item { Layout.fillWidth: true }
            CustomPopupMenu {
                id: languageMenu
                objectName: "loginLanguageMenu"
                RowLayout {
                    spacing: 6
                    MyText { text: qsTrId("language"); type: "labelMedium"; muted: true }
                    Image {
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 15
                        source: Assets.url("assets/lang/" + AppNotifier.languageCode + ".jpg")
                        sourceSize: Qt.size(40, 30)
                        fillMode: Image.PreserveAspectCrop
                    }
                    MyIcon { code: 57457; size: 14; color: Theme.contentTheme.muted }
                }
                menuBuilder: Component {
                    LanguageSelector {
                        onChosen: code => {
                            languageMenu.close()
                            screen.controller.chooseLanguage(code)
                        }
                    }
                }
            }
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 24 }

        MyText {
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

        FieldLabel {
            text: qsTrId("email_address")
            Layout.topMargin: 28
            Layout.bottomMargin: 8
        }
        FormField {
            id: emailField
            objectName: "emailField"
            fieldName: "email"
            placeholderText: qsTrId("enter_your_email")
            inputMethodHints: Qt.ImhEmailCharactersOnly
        }
        FieldError { objectName: "emailError"; message: emailField.error; Layout.topMargin: 4 }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.bottomMargin: 8
            FieldLabel { text: qsTrId("password"); Layout.fillWidth: true }
            MyText {
                objectName: "forgotButton"
                text: qsTrId("forgot_password") + "?"
                type: "labelMedium"
                color: Theme.primaryColor
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: screen.controller.gotoForgotPasswordScreen()
                }
            }
        }
        FormField {
            id: passwordField
            objectName: "passwordField"
            fieldName: "password"
            placeholderText: qsTrId("enter_your_password")
            echoMode: TextInput.Password
        }
        FieldError { objectName: "passwordError"; message: passwordField.error; Layout.topMargin: 4 }

        MyButton {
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
                    Material.accent: "#FFFFFF"
                }
                MyIcon {
                    visible: !screen.controller.loading
                    set: "line"
                    code: 0xEED4
                    size: 16
                    color: "#FFFFFF"
                }
                MyText {
                    visible: !screen.controller.loading
                    text: qsTrId("login")
                    type: "labelLarge"
                    color: "#FFFFFF"
                }
            }
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 24 }

        Row {
            Layout.alignment: Qt.AlignHCenter
            MyText { text: qsTrId("dont_have_account") + "? "; type: "bodySmall"; muted: true }
            MyText {
                objectName: "signUpLink"
                text: qsTrId("sign_up")
                type: "bodySmall"
                fontWeight: 600
                decoration: "underline"
                color: Theme.primaryColor
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: screen.controller.goToRegisterScreen()
                }
            }
        }
    }
}
