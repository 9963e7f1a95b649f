pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The signed-out farewell page, with a link back to the sign-in page.
AuthLayout {
    id: screen
    objectName: "LogOutScreen"

    readonly property LogOutController controller:
        ControllerRegistry.put("LogOutController", "log_out_controller") as LogOutController

    ColumnLayout {
        width: parent.width
        height: Math.max(implicitHeight, parent.height)
        spacing: 0

        AuthPageLogo {
            objectName: "logOutLogo"
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 24 }

        MyText {
            Accessible.role: Accessible.Heading
            text: qsTrId("see_you_again")
            type: "titleMedium"
            fontWeight: 600
            textAlign: "center"
            Layout.fillWidth: true
        }
        MyText {
            text: qsTrId("signed_out_desc")
            type: "bodySmall"
            muted: true
            textAlign: "center"
            Layout.fillWidth: true
            Layout.topMargin: 4
        }
        Image {
            objectName: "logOutPicture"
            source: Assets.url("assets/images/svg/logout.svg")
            sourceSize.width: 262
            sourceSize.height: 262
            Layout.preferredWidth: 131
            Layout.preferredHeight: 131
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 24
            Accessible.role: Accessible.Graphic
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 24 }

        AuthFooterLink {
            availableWidth: screen.width
            text: qsTrId("back_to_log_in_lead")
            linkText: qsTrId("back_to_log_in_link")
            linkName: "logInLink"
            onActivated: screen.controller.goToLogInScreen()
        }
    }
}
