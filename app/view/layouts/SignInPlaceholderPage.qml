import QtQuick
import QtQuick.Layouts
import Norvia

// A page of the sign-in frame not built yet: its screen's name in the card.
AuthLayout {
    id: page

    property string screenName

    objectName: page.screenName

    ColumnLayout {
        width: parent.width
        height: parent.height
        spacing: 8
        Item { Layout.fillHeight: true }
        MyText {
            Layout.alignment: Qt.AlignHCenter
            text: page.screenName
            type: "titleLarge"
            fontWeight: 600
        }
        MyText {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: parent.width
            text: qsTrId("page_not_built")
            type: "bodyMedium"
            textAlign: "center"
            muted: true
        }
        Item { Layout.fillHeight: true }
    }
}
