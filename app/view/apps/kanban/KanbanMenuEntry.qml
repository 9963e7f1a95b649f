import QtQuick
import QtQuick.Layouts
import Norvia

// An entry of a kanban card's menu: a line glyph and its label.
MyMenuItem {
    id: entry

    property string label
    property string glyph

    objectName: "cardMenuEntry:" + entry.label
    // Drawn by the content below; a reader names the entry by its words.
    text: entry.label
    contentItem: RowLayout {
        spacing: 10
        MyIcon {
            set: "line"
            name: entry.glyph
            size: 16
        }
        MyText {
            Layout.fillWidth: true
            text: entry.label
            maxLines: 1
            softWrap: false
            overflow: "ellipsis"
        }
    }
}
