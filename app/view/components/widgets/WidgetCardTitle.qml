import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The title row of a dashboard content card: the title, and at the end the
// card's menu button (the vertical ellipsis) whose menu lists "Setting" and
// "Action"; choosing either only closes it. A gap of 20 follows the row.
//   menuShift   the menu's offset across from the button (-10; -100 on the chat card)
ColumnLayout {
    id: heading

    property string title
    property real menuShift: -10

    Layout.fillWidth: true
    spacing: 0

    // An entry without a value: choosing it closes the menu.
    component MenuEntry: MyMenuItem {
        id: entry
        objectName: "menuEntry:" + entry.text
        topPadding: 8
        bottomPadding: 8
        leftPadding: 16
        rightPadding: 16
        contentItem: MyText {
            text: entry.text
            type: "bodyMedium"
            fontWeight: 600
            softWrap: false
        }
    }

    RowLayout {
        Layout.fillWidth: true
        MyText {
            objectName: "cardTitle"
            Layout.fillWidth: true
            text: heading.title
            type: "bodyMedium"
            fontWeight: 600
            maxLines: 1
            overflow: "ellipsis"
        }
        Item {
            id: menuButton
            objectName: heading.title + "Menu"
            implicitWidth: 28
            implicitHeight: 28
            activeFocusOnTab: true
            Accessible.role: Accessible.ButtonMenu
            function accessiblePressAction(): void { menu.open() }
            Accessible.name: heading.title + " menu"
            ReaderState.expanded: menu.visible
            Keys.onSpacePressed: menu.open()
            Keys.onReturnPressed: menu.open()
            Keys.onEnterPressed: menu.open()
            MyIcon {
                anchors.centerIn: parent
                name: "ellipsisVertical"
                size: 16
            }
            TapHandler {
                cursorShape: Qt.PointingHandCursor
                onTapped: menu.open()
            }
            FocusRing {}

            Menu {
                id: menu
                objectName: heading.title + "MenuPopup"
                title: menuButton.Accessible.name
                x: heading.menuShift
                y: 30
                background: Rectangle {
                    implicitWidth: 140
                    radius: 8
                    color: Theme.theme.cardColor
                }
                MenuEntry { text: "Setting" }
                MenuEntry { text: "Action" }
            }
        }
    }
    Item { implicitHeight: 20 }
}
