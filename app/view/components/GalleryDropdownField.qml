pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Norvia
import Norvia.Core

// A filled drop-down field of the gallery's dropdowns page: the chosen entry
// (with the label floating above it when `floatingLabel`) and an arrow in a
// box of its fill, inset 16; it opens a menu of its entries under the box.
// The value has one owner, the page's controller: `activated` tells it the
// chosen entry's value, also when it is the one already shown.
// Keyboard: Tab reaches it; Space, Enter or Down opens the menu; Up and Down
// move, Enter chooses, Escape closes it.
//   label, floatingLabel   the label (only drawn floating over the value)
//   choices                {value, text} entries in order
//   value                  the chosen entry's value
//   fill, ink              the box's colour and its texts' and arrow's
//   menuColor              the menu's colour (texts in `menuInk`)
//   textType, valueType    the type of the entries, and of the shown value
//                          (default: the entries')
//   entryHeight            a menu entry's height (default 48)
//   menuMaxHeight          the menu's height at most (0: no limit)
//   menuHeight (read-only) the open menu's height
// objectNames (for "x"): "xMenu", "xEntry:" + the entry's text.
FocusScope {
    id: field

    property string label
    property bool floatingLabel: false
    property bool dense: false
    property var choices: []
    property int value: 0
    property color fill: Theme.withAlpha(Theme.theme.colorScheme.surfaceForeground, Theme.dark ? 25 : 10)
    property color ink: Theme.theme.colorScheme.surfaceForeground
    property color menuColor: Theme.contentTheme.background
    property color menuInk: field.ink
    property string textType: "bodyMedium"
    property string valueType: field.textType
    property real entryHeight: 48
    property real menuMaxHeight: 0
    readonly property real menuHeight: menu.height
    readonly property bool menuOpen: menu.visible
    readonly property string valueText: {
        for (let i = 0; i < field.choices.length; ++i)
            if (field.choices[i].value === field.value)
                return field.choices[i].text
        return ""
    }
    readonly property real _entriesWidth: {
        let widest = 0
        for (let i = 0; i < widths.count; ++i)
        {
            const entry = widths.itemAt(i) as MyText
            if (entry)
                widest = Math.max(widest, entry.implicitWidth)
        }
        return widest
    }

    signal activated(int value)

    function openMenu(): void {
        menu.open()
        list.currentIndex = Math.max(0, field.choices.findIndex(choice => choice.value === field.value))
        list.forceActiveFocus()
    }

    implicitWidth: Math.max(field._entriesWidth, labelText.implicitWidth) + 32 + 24 + 4
    implicitHeight: box.height
    activeFocusOnTab: true
    Accessible.role: Accessible.ComboBox
    Accessible.name: field.label
    Accessible.description: field.valueText
    Accessible.onPressAction: field.openMenu()
    ReaderState.expanded: menu.visible
    Keys.onSpacePressed: field.openMenu()
    Keys.onReturnPressed: field.openMenu()
    Keys.onEnterPressed: field.openMenu()
    Keys.onDownPressed: field.openMenu()

    // The entries' natural widths, for the field's own.
    Repeater {
        id: widths
        model: field.choices
        delegate: MyText {
            required property var modelData
            visible: false
            text: modelData.text
            type: field.textType
            fontWeight: 600
        }
    }

    Rectangle {
        id: box
        objectName: field.objectName + "Box"
        width: field.width
        height: content.height + (field.dense ? 24 : 32)
        radius: 8
        color: field.fill

        Column {
            id: content
            x: 16
            y: field.dense ? 12 : 16
            width: box.width - 32 - 28
            MyText {
                id: labelText
                visible: field.floatingLabel
                width: parent.width
                text: field.label
                type: "bodySmall"
                color: field.ink
                maxLines: 1
                overflow: "ellipsis"
            }
            MyText {
                objectName: field.objectName + "Value"
                width: parent.width
                text: field.valueText
                type: field.valueType
                color: field.ink
                maxLines: 1
                overflow: "ellipsis"
            }
        }
        MyIcon {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "chevronDown"
            size: 20
            color: field.ink
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                field.forceActiveFocus()
                field.openMenu()
            }
        }
        FocusRing { parent: box; shown: field.activeFocus && !menu.visible; radius: 11 }
    }

    Popup {
        id: menu
        objectName: field.objectName + "Menu"
        y: box.height + 2
        width: field.width
        height: field.menuMaxHeight > 0 ? Math.min(field.menuMaxHeight, list.contentHeight + 16)
                                        : list.contentHeight + 16
        padding: 0
        topPadding: 8
        bottomPadding: 8
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onClosed: field.forceActiveFocus()
        onAboutToShow: FaceText.namePopup(menu.contentItem, field.Accessible.name)
        background: Rectangle {
            radius: 4
            color: field.menuColor
            border.width: 1
            border.color: Theme.theme.dividerColor
        }
        // The list is the pop-up's one child: the pop-up takes its size.
        ListView {
            id: list
            anchors.fill: parent
            objectName: field.objectName + "List"
            clip: true
            model: field.choices
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: true
            focus: true
            activeFocusOnTab: true
            Accessible.role: Accessible.List
            Accessible.name: field.Accessible.name
            Keys.onReturnPressed: list.choose(list.currentIndex)
            Keys.onEnterPressed: list.choose(list.currentIndex)
            Keys.onSpacePressed: list.choose(list.currentIndex)
            function choose(row: int): void {
                if (row < 0 || row >= field.choices.length)
                    return
                const chosen = field.choices[row].value
                menu.close()
                field.activated(chosen)
            }
            delegate: Rectangle {
                id: entry
                required property var modelData
                required property int index
                objectName: field.objectName + "Entry:" + entry.modelData.text
                Accessible.role: Accessible.ListItem
                Accessible.name: entry.modelData.text
                Accessible.selected: entry.ListView.isCurrentItem
                Accessible.onPressAction: list.choose(entry.index)
                width: list.width
                height: field.entryHeight
                color: entry.index === list.currentIndex && list.activeFocus ? Theme.withAlpha(field.menuInk, 30)
                     : entryArea.containsMouse ? Theme.withAlpha(field.menuInk, 18) : "transparent"
                MyText {
                    x: 16
                    width: parent.width - 32
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.modelData.text
                    type: field.textType
                    fontWeight: 600
                    color: field.menuInk
                    maxLines: 1
                    overflow: "ellipsis"
                }
                // The entry the keys are on: the tint alone is too faint to see.
                FocusRing {
                    shown: entry.index === list.currentIndex && list.activeFocus
                    gap: -2
                    border.color: field.menuInk
                }
                MouseArea {
                    id: entryArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: list.choose(entry.index)
                }
            }
        }
    }
}
