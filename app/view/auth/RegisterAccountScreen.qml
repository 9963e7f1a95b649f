pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// Registration: an individual or a business account (the business's name and
// e-mail address only for a business), the person's name, e-mail address and
// password, the terms to accept, and the sign-up request.
AuthLayout {
    id: screen
    objectName: "RegisterAccountScreen"

    readonly property RegisterAccountController controller:
        ControllerRegistry.put("RegisterAccountController", "register-account_controller") as RegisterAccountController
    readonly property bool business: screen.controller.selectedAccountType === "business"

    // The keyboard starts on the form's first control; the page stack gives
    // the focus to the page itself, which hands it on.
    Component.onCompleted: accountType.focusField()
    onActiveFocusChanged: if (screen.activeFocus) accountType.focusField()

    ColumnLayout {
        width: parent.width
        height: Math.max(implicitHeight, parent.height)
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            AuthPageLogo {
                objectName: "registerLogo"
            }
            Item { Layout.fillWidth: true }
            LanguageMenu {
                objectName: "registerLanguageMenu"
                labelled: true
                headed: true
                horizontalOffset: -10
            }
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 20 }

        MyText {
            Accessible.role: Accessible.Heading
            text: qsTrId("free_sign_up")
            type: "titleMedium"
            fontWeight: 600
            Layout.fillWidth: true
        }
        MyText {
            text: qsTrId("sign_up_desc")
            type: "bodySmall"
            muted: true
            Layout.fillWidth: true
            Layout.topMargin: 4
        }

        // The kit's drop-down: a reader hears the option under the highlight
        // as it moves.
        SearchableDropDown {
            id: accountType
            objectName: "accountType"
            Layout.fillWidth: true
            Layout.topMargin: 20
            label: qsTrId("select_account_type")
            searchable: false
            // Black words on a white menu, in either theme.
            lightMenu: true
            // The two kinds in the language's words (English shows them as sent).
            choices: {
                const list = []
                for (const type of screen.controller.accountTypes)
                    list.push({ "text": qsTrId("account_type_" + type), "value": type })
                return list
            }
            value: screen.controller.selectedAccountType
            onActivated: value => screen.controller.setSelectedAccountType(value)
        }

        // Only a business account has these; built only while they are shown,
        // so that only they take part in the form's checks.
        LazyLoader {
            objectName: "businessFields"
            Layout.fillWidth: true
            Layout.topMargin: 16
            visible: screen.business
            active: screen.business
            component: ColumnLayout {
                spacing: 16
                FormField {
                    objectName: "business_name"
                    validator: screen.controller.validator
                    fieldName: "business_name"
                    label: qsTrId("label_business_name")
                    placeholderText: qsTrId("hint_enter_business_name")
                    onSubmitted: screen.controller.onRegsiter()
                }
                FormField {
                    objectName: "business_email"
                    validator: screen.controller.validator
                    fieldName: "business_email"
                    label: qsTrId("label_business_email_address")
                    placeholderText: qsTrId("hint_enter_business_address")
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                    onSubmitted: screen.controller.onRegsiter()
                }
                MyText {
                    text: qsTrId("business_admin_user_details")
                    fontSize: 18
                    fontWeight: 600
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                }
            }
        }

        FormField {
            id: nameField
            objectName: "name"
            Layout.topMargin: 16
            validator: screen.controller.validator
            fieldName: "name"
            label: qsTrId("name")
            placeholderText: qsTrId("hint_enter_name")
            onSubmitted: screen.controller.onRegsiter()
        }
        FormField {
            objectName: "email"
            Layout.topMargin: 16
            validator: screen.controller.validator
            fieldName: "email"
            label: qsTrId("email_address")
            placeholderText: qsTrId("hint_enter_email_address")
            inputMethodHints: Qt.ImhEmailCharactersOnly
            onSubmitted: screen.controller.onRegsiter()
        }
        FormField {
            objectName: "password"
            Layout.topMargin: 16
            validator: screen.controller.validator
            fieldName: "password"
            label: qsTrId("password")
            placeholderText: qsTrId("hint_enter_password")
            password: true
            onSubmitted: screen.controller.onRegsiter()
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 12
            spacing: 2
            MyCheckBox {
                objectName: "termsBox"
                checked: screen.controller.termsAccepted
                Accessible.name: qsTrId("accept_terms_and_conditions")
                Layout.leftMargin: -8
                onClicked: screen.controller.termAndConditionsToggle()
            }
            TextLink {
                objectName: "termsLink"
                // The check box accepts the terms; the link opens them.
                Accessible.name: qsTrId("open_terms")
                text: qsTrId("accept_terms_and_conditions")
                type: "bodySmall"
                fontWeight: 600
                Layout.fillWidth: true
                onActivated: screen.controller.openTerms()
            }
        }

        AuthSubmitButton {
            objectName: "signUpBtn"
            Layout.topMargin: 12
            text: qsTrId("sign_up")
            loading: screen.controller.loading
            onActivated: screen.controller.onRegsiter()
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 20 }

        AuthFooterLink {
            availableWidth: screen.width
            text: qsTrId("already_have_account")
            linkText: qsTrId("login")
            linkName: "loginLink"
            onActivated: screen.controller.gotoLogIn()
        }
    }
}
