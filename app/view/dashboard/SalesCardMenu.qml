import QtQuick
import Norvia
import Norvia.Core

// The sales dashboard's card menu: a vertical ellipsis that opens four report
// entries at `menuOffset`; choosing one only closes the menu.
//   card   the card's title, which a reader hears with the menu
MenuButton {
    id: menu
    property string card
    padding: 4
    menuOffset: Qt.point(-140, 30)
    entries: [{ "text": "Sales Report" }, { "text": "Export Report" }, { "text": "Profit" }, { "text": "Action" }]
    Accessible.name: menu.card.length > 0 ? menu.card + " menu" : "Menu"
    MyIcon {
        name: "ellipsisVertical"
        size: 16
        color: Theme.theme.colorScheme.surfaceForeground
    }
}
