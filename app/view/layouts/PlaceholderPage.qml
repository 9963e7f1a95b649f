import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia.Core

// A page not built yet: it names its screen and the route that opened it.
Page {
    id: page

    property string screenName
    property string route

    objectName: screenName
    Component.onCompleted: route = NavigationService.currentRoute

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 8

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: page.screenName
            font.pixelSize: 28
            font.weight: Font.DemiBold
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: page.route
            opacity: 0.7
        }
    }
}
