pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The account menu's content: profile, FAQs and sign-out.
//   greeting: show the "welc!" line on top (the top bar's form)
//   signal routeChosen(string route): an entry that opens a page
//   signal signOutChosen()
Rectangle {
    id: menu

    property bool greeting: false
    signal routeChosen(string route)
    signal signOutChosen()

    implicitWidth: 150
    implicitHeight: column.implicitHeight + 16
    color: LayoutColors.card
    border.color: LayoutColors.border
    radius: 4

    component MenuButton: Rectangle {
        id: button
        property string glyph
        property color tint: LayoutColors.contentOnBackground
        property string label
        signal clicked()

        implicitHeight: 32
        radius: Theme.buttonRadius
        color: area.containsMouse ? Theme.withAlpha(button.tint, area.pressed ? 40 : 20) : "transparent"

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 8
            MyIcon { name: button.glyph; size: 14; color: button.tint }
            MyText {
                text: button.label
                type: "labelMedium"
                fontWeight: 600
                color: button.tint
                Layout.fillWidth: true
            }
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: button.clicked()
        }
    }

    ColumnLayout {
        id: column
        x: 8
        y: 8
        width: parent.width - 16
        spacing: 4

        MyText {
            visible: menu.greeting
            text: qsTrId("welc") + "!"
            type: "labelMedium"
            fontWeight: 600
            color: LayoutColors.contentOnBackground
            Layout.leftMargin: 8
            Layout.topMargin: 4
            Layout.bottomMargin: 8
        }
        MenuButton {
            objectName: "accountMenu:profile"
            glyph: "user"
            label: qsTrId("my_account")
            Layout.fillWidth: true
            onClicked: menu.routeChosen(RoutesName.pagesProfile)
        }
        MenuButton {
            objectName: "accountMenu:faqs"
            glyph: menu.greeting ? "messageCircleQuestion" : "settings"
            label: qsTrId("faqs")
            Layout.fillWidth: true
            onClicked: menu.routeChosen(RoutesName.pagesFaqs)
        }
        Rectangle {
            visible: !menu.greeting
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: LayoutColors.divider
        }
        MenuButton {
            objectName: "accountMenu:logout"
            glyph: "logOut"
            tint: LayoutColors.danger
            label: qsTrId("logout")
            Layout.fillWidth: true
            onClicked: menu.signOutChosen()
        }
    }
}
