pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia

// The column behind UnorderedList and OrderedList. Each item is a text (a
// row: its marker, a gap of 8, the text taking the rest of the width, 12
// under it) or an array (a nested list of the same kind, inset 16); any
// other item takes no space. An ordered marker is the item's position plus
// one, nested lists counting, so the item after a nested list skips a number.
//   items    texts and arrays
//   ordered  numbers ("1.") instead of bullets, the texts not muted
Item {
    id: list

    property var items: []
    property bool ordered: false

    // A layout, not a Column: a Column skips rows while the list is still
    // 0 wide, and the card would then lay the list out 0 high.
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: list.width
        spacing: 0

        Repeater {
            model: list.items
            delegate: Item {
                id: entry

                required property var modelData
                required property int index
                readonly property bool isText: typeof entry.modelData === "string"
                readonly property bool isList: Array.isArray(entry.modelData)

                objectName: entry.isText ? "listEntry" : entry.isList ? "nestedList" : "emptyEntry"
                Layout.fillWidth: true
                implicitHeight: entry.isText ? row.height + 12 : entry.isList ? nested.height : 0
                visible: entry.isText || entry.isList

                Item {
                    id: row
                    visible: entry.isText
                    width: list.width
                    height: Math.max(marker.height, itemText.height)

                    MyText {
                        id: marker
                        objectName: "listMarker"
                        text: list.ordered ? (entry.index + 1) + "." : "•"
                        type: "bodyMedium"
                        fontWeight: 600
                        softWrap: false
                    }
                    MyText {
                        id: itemText
                        objectName: "listText"
                        x: marker.width + 8
                        width: Math.max(0, list.width - itemText.x)
                        text: entry.isText ? entry.modelData : ""
                        type: "bodyMedium"
                        muted: !list.ordered
                    }
                }

                Loader {
                    id: nested
                    x: 16
                    width: list.width - 16
                    active: entry.isList
                    source: list.ordered ? "OrderedList.qml" : "UnorderedList.qml"
                    onLoaded: {
                        (nested.item as BulletList).items = entry.modelData
                    }
                }
            }
        }
    }
}
