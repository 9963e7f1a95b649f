pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// The mail toolbar of the inbox and the reading page: four grey blocks (three
// glyphs, then three menus); nothing in it has an effect but opening and
// closing the menus.
Flow {
    id: toolbar

    spacing: 20

    component Block: Rectangle {
        default property alias content: blockRow.data
        implicitWidth: blockRow.implicitWidth + 24
        implicitHeight: blockRow.implicitHeight + 24
        color: Theme.contentTheme.secondary
        Row {
            id: blockRow
            anchors.centerIn: parent
            spacing: 20
        }
    }

    component WhiteGlyph: MyIcon {
        set: "line"
        size: 18
        color: Theme.contentTheme.secondaryForeground
    }

    component Chevron: MyIcon {
        name: "chevronDown"
        size: 18
        color: Theme.contentTheme.secondaryForeground
    }

    Block {
        objectName: "mailActions"
        WhiteGlyph { name: "inboxArchiveLine" }
        WhiteGlyph { name: "spam2Line" }
        WhiteGlyph { name: "deleteBinLine" }
    }
    MenuButton {
        objectName: "folderMenu"
        toolTip: qsTrId("folder")
        color: Theme.contentTheme.secondary
        implicitHeight: 42
        entries: [{ "text": qsTrId("social") }, { "text": qsTrId("promotion") },
                  { "text": qsTrId("updates") }, { "text": qsTrId("forums") }]
        WhiteGlyph { name: "folder2Line" }
        Chevron {}
    }
    MenuButton {
        objectName: "labelMenu"
        toolTip: qsTrId("labels")
        color: Theme.contentTheme.secondary
        implicitHeight: 42
        entries: [{ "text": qsTrId("updates") }, { "text": qsTrId("social") },
                  { "text": qsTrId("promotion") }, { "text": qsTrId("forums") }]
        WhiteGlyph { name: "priceTag3Line" }
        Chevron {}
    }
    MenuButton {
        objectName: "moreMenu"
        toolTip: qsTrId("more")
        color: Theme.contentTheme.secondary
        implicitHeight: 42
        entries: [{ "text": qsTrId("mark_as_unread") }, { "text": qsTrId("add_to_task") },
                  { "text": qsTrId("add_star") }, { "text": qsTrId("mute") }]
        WhiteGlyph { name: "moreLine" }
        MyText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("more")
            type: "bodyMedium"
            fontWeight: 600
            color: Theme.contentTheme.secondaryForeground
            softWrap: false
        }
        Chevron {}
    }
}
