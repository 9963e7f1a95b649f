pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Norvia.Core

// A button that opens a menu of entries: its children are the face (glyphs,
// a text) drawn on `color` inside `padding`. A tap, or Enter or Space while
// it has the keyboard focus (Tab), opens the menu at `menuOffset` from the
// button's top-left corner; Up and Down move through the entries, Enter
// chooses one, Escape closes the menu.
//   entries        [{ text, glyph, set }]: a glyph (of `set`, "line" when
//                  absent) before the text, when given
//   color          the face's background (default none)
//   radius         the face's corners (default 0)
//   padding        around the face (default 12)
//   spacing        between the face's children (default 4)
//   menuOffset     where the menu opens (default Qt.point(0, 44))
//   menuRadius     the menu's corners (default 8)
//   entryType, entryWeight, entryGlyphSize   the entries' text and glyphs
//                  (default "bodyMedium", 600 and 16)
//   toolTip        its words where the face is glyphs only: shown while it is
//                  hovered or reached by Tab, and its name for a screen reader
//   signal chosen(int index, string text)    an entry was chosen; the menu
//                  closes either way
// objectNames: the button's objectName + "Menu" for the menu, + "Entry:" and
// the entry's text for each entry.
Item {
    id: button

    default property alias face: faceRow.data
    property var entries: []
    property color color: "transparent"
    property real radius: 0
    property real padding: 12
    property alias spacing: faceRow.spacing
    property point menuOffset: Qt.point(0, 44)
    property real menuRadius: 8
    property string entryType: "bodyMedium"
    property int entryWeight: 600
    property real entryGlyphSize: 16
    readonly property bool menuOpen: menu.visible
    property string toolTip: ""

    signal chosen(int index, string text)

    function openMenu(): void {
        menu.popup(button, button.menuOffset.x, button.menuOffset.y)
    }

    implicitWidth: faceRow.implicitWidth + 2 * button.padding
    implicitHeight: faceRow.implicitHeight + 2 * button.padding
    activeFocusOnTab: true
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: FaceText.of(faceRow) || button.toolTip
    Accessible.onPressAction: button.openMenu()
    ReaderState.expanded: button.menuOpen
    ToolTip.text: button.toolTip
    ToolTip.visible: button.toolTip.length > 0 && !button.menuOpen && (tap.containsMouse || FocusReturn.keyFocusItem === button)
    ToolTip.delay: 400
    Keys.onReturnPressed: button.openMenu()
    Keys.onEnterPressed: button.openMenu()
    Keys.onSpacePressed: button.openMenu()

    Rectangle {
        anchors.fill: parent
        radius: button.radius
        color: button.color
    }
    // The tap highlight.
    Rectangle {
        anchors.fill: parent
        radius: button.radius
        color: Theme.theme.colorScheme.surfaceForeground
        opacity: tap.pressed ? 0.12 : tap.containsMouse ? 0.05 : 0
    }
    Row {
        id: faceRow
        anchors.centerIn: parent
        spacing: 4
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.openMenu()
    }
    FocusRing {
        radius: button.radius
    }

    Menu {
        id: menu
        objectName: button.objectName + "Menu"
        title: button.Accessible.name
        Material.theme: Theme.dark ? Material.Dark : Material.Light
        topPadding: 8
        bottomPadding: 8
        background: Rectangle {
            implicitWidth: 160
            radius: button.menuRadius
            color: Theme.theme.colorScheme.surface
        }

        Instantiator {
            model: button.entries
            delegate: MyMenuItem {
                id: entry
                required property var modelData
                required property int index
                objectName: button.objectName + "Entry:" + entry.modelData.text
                leftPadding: 16
                rightPadding: 16
                topPadding: 8
                bottomPadding: 8
                implicitHeight: Math.max(10, entry.implicitContentHeight + entry.topPadding + entry.bottomPadding)
                implicitWidth: entry.implicitContentWidth + entry.leftPadding + entry.rightPadding
                Accessible.name: entry.modelData.text
                contentItem: Row {
                    spacing: 8
                    MyIcon {
                        visible: (entry.modelData.glyph ?? "").length > 0
                        anchors.verticalCenter: parent.verticalCenter
                        name: entry.modelData.glyph ?? ""
                        set: entry.modelData.set ?? "line"
                        size: button.entryGlyphSize
                    }
                    MyText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: entry.modelData.text
                        type: button.entryType
                        fontWeight: button.entryWeight
                        softWrap: false
                    }
                }
                onTriggered: button.chosen(entry.index, entry.modelData.text)
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object as MenuItem)
            onObjectRemoved: (index, object) => menu.removeItem(object as MenuItem)
        }
    }
}
