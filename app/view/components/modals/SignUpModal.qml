import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The sign-up form dialog: the logo, three fields, the terms check box and
// "Sign up free" (which does nothing). It has no close control of its own: a
// tap outside, Escape or the back step close it. The check box starts
// unticked at every opening; each change flips `acceptTerms` once.
GalleryModal {
    id: modal

    property bool acceptTerms: false

    function toggleStateFlag(): void {
        modal.acceptTerms = !modal.acceptTerms
    }

    function onCheckBoxAccept(): void {
        modal.toggleStateFlag()
    }

    accessibleName: "Sign up free"

    ColumnLayout {
        width: modal.availableWidth
        spacing: 0

        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 20
            Layout.preferredHeight: 28
            Layout.preferredWidth: 28 * sourceSize.width / Math.max(1, sourceSize.height)
            fillMode: Image.PreserveAspectFit
            source: Assets.url(Theme.dark ? "assets/images/dummy/logo.png" : "assets/images/dummy/logo-dark.png")
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 20
            spacing: 20

            ModalField {
                label: "Name"
                hint: "Amani Kariuki"
            }
            ModalField {
                label: "Email Address"
                hint: "amani.kariuki@example.com"
            }
            ModalField {
                label: "Password"
                hint: "Enter your password"
                secret: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                MyCheckBox {
                    objectName: "acceptTermsBox"
                    held: true
                    checked: modal.acceptTerms
                    padding: 0
                    Accessible.name: "I accept Term and condition"
                    onClicked: modal.onCheckBoxAccept()
                }
                Flow {
                    Layout.fillWidth: true
                    MyText {
                        text: "I accept "
                        softWrap: false
                    }
                    MyText {
                        text: "Term and condition"
                        color: Theme.primaryColor
                        softWrap: false
                    }
                }
            }
            ModalAction {
                objectName: "signUpFree"
                Layout.alignment: Qt.AlignHCenter
                label: "Sign up free"
                look: "filled"
                tintName: "primary"
            }
        }
    }
}
