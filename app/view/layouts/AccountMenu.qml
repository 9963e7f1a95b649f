pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The account menu's content: profile, FAQs and sign-out. It widens from 150
// to fit its longest label on one line, up to 240 (beyond, a label wraps
// instead of running into the next row; a glyph keeps its size); each row
// takes the keyboard focus and opens with Enter or Space.
//   greeting: show the "welc!" line on top (the top bar's form)
//   signal routeChosen(string route): an entry that opens a page
//   signal signOutChosen()
Rectangle {
    id: menu

    property bool greeting: false
    signal routeChosen(string route)
    signal signOutChosen()

    implicitWidth: Math.min(240, Math.max(150, column.implicitWidth + 16))
    implicitHeight: column.implicitHeight + 16
    color: LayoutColors.card
    border.color: LayoutColors.border
    // The top bar's menu has rounder corners than the small window's.
    radius: menu.greeting ? 8 : Theme.buttonRadius

    component MenuButton: Rectangle {
        id: button
        property string glyph
        property color tint: LayoutColors.contentOnBackground
        property string label
        signal clicked()

        implicitWidth: row.implicitWidth + 16
        implicitHeight: Math.max(32, row.implicitHeight + 12)
        radius: Theme.buttonRadius
        color: area.containsMouse || button.activeFocus ? Theme.withAlpha(button.tint, area.pressed ? 40 : 20) : "transparent"
        activeFocusOnTab: true
        Accessible.role: Accessible.MenuItem
        Accessible.name: button.label
        Accessible.onPressAction: button.clicked()
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()
        Keys.onSpacePressed: button.clicked()

        RowLayout {
            id: row
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 8
            MyIcon {
                name: button.glyph
                size: 14
                color: button.tint
                Layout.alignment: Qt.AlignVCenter
                Layout.minimumWidth: 14
            }
            MyText {
                text: button.label
                type: "labelMedium"
                fontWeight: 600
                color: button.tint
                Layout.fillWidth: true
            }
        }
        FocusRing { gap: 0 }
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
        spacing: menu.greeting ? 8 : 4

        MyText {
            visible: menu.greeting
            text: qsTrId("welc")
            type: "labelMedium"
            fontWeight: 600
            color: LayoutColors.contentOnBackground
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.topMargin: 4
            // 12 after the greeting: the column's 8 and 4 more.
            Layout.bottomMargin: 4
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
