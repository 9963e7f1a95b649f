pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The form of the contact and update-suggestion pages, in one card that takes
// half the width on large windows and the whole width below. The contact page
// shows name, e-mail address, subject and message; the update-suggestion page
// the message alone. Each field has its label above, its hint inside and the
// same words below (the field's message in their place when it has one).
// Enter in a one-line field sends, as the submit button does.
//   controller   the page's ContactController
//   suggestion   the update-suggestion page's form (the message alone)
MyFlex {
    id: contactForm

    required property ContactController controller
    property bool suggestion: false
    readonly property MyFormValidator validator: contactForm.controller.validator

    function submit(): void {
        if (!contactForm.controller.submitting)
            contactForm.controller.submitContact()
    }

    contentPadding: false

    // The words under a field.
    component Note: MyText {
        Layout.fillWidth: true
        type: "bodySmall"
        muted: true
    }

    // A one-line field with its label, hint and note; Enter in it sends.
    component NotedField: ColumnLayout {
        id: noted

        required property MyFormValidator validator
        required property string fieldName
        required property string label
        required property string hint
        property alias inputMethodHints: field.inputMethodHints

        signal submitted()

        Layout.fillWidth: true
        spacing: 4

        FormField {
            id: field
            objectName: "contact:" + noted.fieldName
            validator: noted.validator
            fieldName: noted.fieldName
            label: noted.label
            placeholderText: noted.hint
            onSubmitted: noted.submitted()
        }
        Note {
            visible: field.shownMessage.length === 0
            text: noted.hint
        }
    }

    MyFlexItem {
        sizes: "lg-6"

        MyCard {
            objectName: "contactCard"
            paddingAll: 24

            ColumnLayout {
                width: parent.width
                spacing: 20

                MyText {
                    objectName: "contactIntro"
                    Layout.fillWidth: true
                    text: contactForm.suggestion ? qsTrId("fill_suggestion_form") : qsTrId("fill_contact_form")
                    fontWeight: 600
                }

                // Fields that are not shown do not exist, so that only the
                // shown ones are checked when the form is sent.
                LazyLoader {
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    active: !contactForm.suggestion
                    visible: active
                    component: ColumnLayout {
                        spacing: 20
                        NotedField {
                            validator: contactForm.validator
                            enabled: !contactForm.controller.submitting
                            onSubmitted: contactForm.submit()
                            fieldName: "name"
                            label: qsTrId("name")
                            hint: qsTrId("enter_your_name")
                        }
                        NotedField {
                            validator: contactForm.validator
                            enabled: !contactForm.controller.submitting
                            onSubmitted: contactForm.submit()
                            fieldName: "email"
                            label: qsTrId("email_address")
                            hint: qsTrId("enter_your_email")
                            inputMethodHints: Qt.ImhEmailCharactersOnly
                        }
                        NotedField {
                            validator: contactForm.validator
                            enabled: !contactForm.controller.submitting
                            onSubmitted: contactForm.submit()
                            fieldName: "subject"
                            label: qsTrId("subject")
                            hint: qsTrId("enter_subject")
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6

                    MyText {
                        id: messageLabel
                        Layout.fillWidth: true
                        text: contactForm.suggestion ? qsTrId("update_details") : qsTrId("message")
                        type: "labelLarge"
                        fontWeight: 600
                    }
                    // The message is a field of the form like the others: shown
                    // (mounted) while the box exists, its message from the form.
                    FormArea {
                        id: messageArea
                        readonly property string fieldName: "message"
                        objectName: "contact:message"
                        textController: contactForm.validator.getController(messageArea.fieldName)
                        placeholderText: contactForm.suggestion ? qsTrId("update_details") : qsTrId("enter_message")
                        // Named by the label over it; its hint is its description.
                        accessibleName: messageLabel.text
                        lines: Math.min(5, Math.max(3, messageArea.area.lineCount))
                        // The size of the one-line fields' text.
                        area.font.pixelSize: 14
                        message: contactForm.validator.fieldErrors[messageArea.fieldName] ?? ""
                        enabled: !contactForm.controller.submitting
                        FieldMount {
                            validator: contactForm.validator
                            fieldName: messageArea.fieldName
                            item: messageArea
                        }
                    }
                    Note {
                        visible: messageArea.message.length === 0
                        text: messageArea.placeholderText
                    }
                }

                MyButton {
                    objectName: "contactSubmit"
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.primaryColor
                    Accessible.name: qsTrId("submit")
                    onClicked: contactForm.submit()

                    Item {
                        implicitWidth: Math.max(submitText.implicitWidth, 20)
                        implicitHeight: Math.max(submitText.implicitHeight, 20)

                        MyText {
                            id: submitText
                            anchors.centerIn: parent
                            visible: !contactForm.controller.submitting
                            text: qsTrId("submit")
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            softWrap: false
                        }
                        BusyIndicator {
                            objectName: "contactSubmitting"
                            anchors.centerIn: parent
                            width: 20
                            height: 20
                            padding: 0
                            visible: contactForm.controller.submitting
                            running: contactForm.controller.submitting
                            Material.accent: Theme.contentTheme.primaryForeground
                        }
                    }
                }
            }
        }
    }
}
