import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The sign-in form dialog: the logo, two fields, "Remember me" and "Sign in"
// (which does nothing). It has no close control of its own: a tap outside,
// Escape or the back step close it. The check box starts unticked at every
// opening; each change flips `rememberMe` once.
GalleryModal {
    id: modal

    property bool rememberMe: false

    function toggleStateFlag(): void {
        modal.rememberMe = !modal.rememberMe
    }

    function onRemember(): void {
        modal.toggleStateFlag()
    }

    accessibleName: "Sign in"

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
                    objectName: "rememberMeBox"
                    held: true
                    checked: modal.rememberMe
                    padding: 0
                    Accessible.name: "Remember me"
                    onClicked: modal.onRemember()
                }
                MyText {
                    Layout.fillWidth: true
                    text: "Remember me"
                }
            }
            ModalAction {
                objectName: "signIn"
                Layout.alignment: Qt.AlignHCenter
                label: "Sign in"
                look: "filled"
                tintName: "primary"
            }
        }
    }
}
