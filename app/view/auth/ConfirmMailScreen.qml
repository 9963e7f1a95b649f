pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The page that asks the user to look for a mail, with a button to the home
// dashboard.
AuthLayout {
    id: screen
    objectName: "ConfirmMailScreen"

    readonly property ConfirmMailController controller:
        ControllerRegistry.put("ConfirmMailController", "confirm_mail_controller") as ConfirmMailController

    ColumnLayout {
        width: parent.width
        height: Math.max(implicitHeight, parent.height)
        spacing: 0

        AuthPageLogo {
            objectName: "confirmMailLogo"
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 24 }

        Image {
            objectName: "mailSentPicture"
            source: Assets.url("assets/images/svg/mail_sent.svg")
            sourceSize.width: 120
            sourceSize.height: 120
            Layout.preferredWidth: 60
            Layout.preferredHeight: 60
            Layout.alignment: Qt.AlignHCenter
            Accessible.role: Accessible.Graphic
        }
        MyText {
            Accessible.role: Accessible.Heading
            text: qsTrId("please_check_your_email")
            type: "titleMedium"
            fontWeight: 600
            textAlign: "center"
            Layout.fillWidth: true
            Layout.topMargin: 16
        }
        MyText {
            text: qsTrId("mail_sent_to").arg("you@example.com")
            type: "bodySmall"
            muted: true
            textAlign: "center"
            Layout.fillWidth: true
            Layout.topMargin: 6
        }

        AuthSubmitButton {
            objectName: "backHomeBtn"
            Layout.topMargin: 24
            text: qsTrId("back_to_home")
            glyph: "home4Line"
            onActivated: screen.controller.onLogin()
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 24 }

        MyText {
            text: qsTrId("confirm_mail_footer")
            type: "bodySmall"
            fontWeight: 600
            muted: true
            textAlign: "center"
            Layout.fillWidth: true
        }
    }
}
