pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The navigation menu of every signed-in page: items and expandable groups,
// filtered for the signed-in account, with the entry of the page highlighted.
// Every entry takes the keyboard focus (Tab) and opens with Enter or Space.
//   condensed: icons only (groups open their entries in a pop-up)
//   menu: the frame's menu model (filtered rows, the active entry marked)
Rectangle {
    id: leftBar

    property bool condensed: false
    required property LeftMenuModel menu

    implicitWidth: leftBar.condensed ? Frame.condensedLeftBarWidth : Frame.leftBarWidth
    width: implicitWidth
    color: LayoutColors.leftBarBackground
    clip: true

    Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.InQuad } }

    function open(route: string): void {
        NavigationService.toTopLevel(route)
    }

    // A light shadow to the right.
    Rectangle {
        anchors.left: parent.right
        width: 3
        height: parent.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.08) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    // An entry's highlight: the page shown, the pointer over it, or the focus.
    component EntryBackground: Rectangle {
        id: entryBackground
        property bool highlighted
        property bool focused
        color: entryBackground.highlighted ? LayoutColors.leftBarActiveBackground : "transparent"
        radius: 4
        FocusRing {
            shown: entryBackground.focused
            gap: 0
            border.color: Theme.palettePrimaryText
        }
    }

    // One pressable entry: a tap or Enter/Space activates it. The press is
    // taken here, so nothing under the menu (a page behind the drawer) sees it.
    // The entry of the page shown (drawn highlighted) is the one selected for
    // a reader.
    component Entry: FocusScope {
        id: entry
        signal activated()
        property bool current: false
        readonly property bool hovered: entryArea.containsMouse
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.selectable: true
        Accessible.selected: entry.current
        function accessiblePressAction(): void { entry.activated() }
        Keys.onReturnPressed: entry.activated()
        Keys.onEnterPressed: entry.activated()
        Keys.onSpacePressed: entry.activated()
        MouseArea {
            id: entryArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: entry.activated()
        }
    }

    // A title keeps its neighbours' size: one wider than its place (a long
    // translation) goes on to a second line, and its entry grows to hold it.
    component FittedTitle: MyText {
        maxLines: 2
        overflow: "ellipsis"
    }

    component EntryText: FittedTitle {
        required property bool highlighted
        type: "titleSmall"
        fontSize: 14
        fontWeight: 600
        color: highlighted ? LayoutColors.leftBarActive : LayoutColors.leftBarOnBackground
    }

    component MenuLinkItem: Entry {
        id: link
        required property var entry
        readonly property bool highlighted: link.entry.active || link.hovered

        current: link.entry.active

        objectName: "menu:" + link.entry.route
        implicitHeight: Math.max(36, linkTitle.implicitHeight + 10)
        Accessible.name: qsTrId(link.entry.labelKey)

        EntryBackground {
            anchors.fill: parent
            anchors.topMargin: 1
            anchors.bottomMargin: 1
            highlighted: link.highlighted
            focused: link.activeFocus
        }
        FittedTitle {
            id: linkTitle
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 14
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: (leftBar.condensed ? "  " : "-  ") + qsTrId(link.entry.labelKey)
            type: "bodySmall"
            fontSize: 12.5
            fontWeight: 600
            color: link.highlighted ? LayoutColors.leftBarActive : LayoutColors.leftBarOnBackground
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: entries.implicitHeight + 20 + 32
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Column {
            id: entries
            y: 20
            width: scroller.width

            Repeater {
                model: leftBar.menu
                delegate: LazyLoader {
                    id: row
                    required property int kind
                    required property string labelKey
                    required property int glyph
                    required property string route
                    required property var links
                    required property bool active

                    width: entries.width
                    component: row.kind === LeftMenuModel.LabelEntry ? sectionLabel
                                   : row.kind === LeftMenuModel.GroupEntry ? menuWidget : navigationItem

                    Component {
                        id: sectionLabel
                        Item {
                            implicitHeight: leftBar.condensed ? 0 : 30
                            MyText {
                                visible: !leftBar.condensed
                                anchors.left: parent.left
                                anchors.leftMargin: 20
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId(row.labelKey).toUpperCase()
                                type: "labelSmall"
                                fontWeight: 700
                                muted: true
                                color: LayoutColors.leftBarLabel
                                maxLines: 1
                                softWrap: false
                                overflow: "ellipsis"
                            }
                        }
                    }

                    Component {
                        id: navigationItem
                        Entry {
                            id: item
                            readonly property bool active: row.active
                            readonly property bool highlighted: row.active || item.hovered

                            objectName: "menu:" + row.route
                            current: row.active
                            implicitHeight: leftBar.condensed ? 42 : Math.max(42, itemTitle.implicitHeight + 14)
                            Accessible.name: qsTrId(row.labelKey)
                            onActivated: leftBar.open(row.route)

                            EntryBackground {
                                anchors.fill: parent
                                anchors.leftMargin: 10
                                anchors.rightMargin: 10
                                anchors.topMargin: 2
                                anchors.bottomMargin: 2
                                highlighted: item.highlighted
                                focused: item.activeFocus
                            }
                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: leftBar.condensed ? 0 : 20
                                anchors.rightMargin: leftBar.condensed ? 0 : 16
                                spacing: 16
                                MyIcon {
                                    code: row.glyph
                                    size: 20
                                    color: item.highlighted ? LayoutColors.leftBarActive : LayoutColors.leftBarOnBackground
                                    Layout.alignment: leftBar.condensed ? Qt.AlignHCenter : Qt.AlignLeft
                                    Layout.fillWidth: leftBar.condensed
                                }
                                EntryText {
                                    id: itemTitle
                                    visible: !leftBar.condensed
                                    text: qsTrId(row.labelKey)
                                    highlighted: item.highlighted
                                    Layout.fillWidth: true
                                }
                            }
                        }
                    }

                    Component {
                        id: menuWidget
                        Column {
                            id: group
                            // The group holding the page being shown opens by itself: when
                            // the group is made, and again whenever another page is shown,
                            // whatever the header's clicks did before.
                            property bool expanded: row.active
                            readonly property bool highlighted: group.expanded || header.hovered

                            objectName: "menuGroup:" + row.labelKey

                            Connections {
                                target: leftBar.menu
                                function onCurrentRouteChanged() {
                                    group.expanded = row.active
                                }
                            }

                            Entry {
                                id: header
                                objectName: "menuGroupHeader:" + row.labelKey
                                width: group.width
                                height: leftBar.condensed ? 42 : Math.max(42, groupTitle.implicitHeight + 14)
                                Accessible.name: qsTrId(row.labelKey)
                                // Condensed, its glyph is drawn highlighted for the page shown.
                                current: leftBar.condensed && row.active
                                // A group opens in place, or (condensed) as a pop-up.
                                ReaderState.expanded: leftBar.condensed ? groupPopup.open : group.expanded
                                onActivated: {
                                    if (leftBar.condensed)
                                        groupPopup.show()
                                    else
                                        group.expanded = !group.expanded
                                }

                                EntryBackground {
                                    anchors.fill: parent
                                    anchors.leftMargin: 10
                                    anchors.rightMargin: 10
                                    anchors.topMargin: 2
                                    anchors.bottomMargin: 2
                                    highlighted: leftBar.condensed && group.highlighted
                                    focused: header.activeFocus
                                }

                                // The chevron stands close to the title, so a long title
                                // keeps its room.
                                RowLayout {
                                    visible: !leftBar.condensed
                                    anchors.fill: parent
                                    anchors.leftMargin: 20
                                    anchors.rightMargin: 14
                                    spacing: 0
                                    MyIcon {
                                        code: row.glyph
                                        size: 20
                                        color: group.highlighted ? LayoutColors.leftBarActive : LayoutColors.leftBarOnBackground
                                        Layout.rightMargin: 18
                                    }
                                    EntryText {
                                        id: groupTitle
                                        text: qsTrId(row.labelKey)
                                        highlighted: group.highlighted
                                        Layout.fillWidth: true
                                        Layout.rightMargin: 4
                                    }
                                    MyIcon {
                                        name: "chevronDown"
                                        size: 18
                                        color: LayoutColors.leftBarOnBackground
                                        rotation: group.expanded ? 180 : 0
                                        Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.InQuad } }
                                    }
                                }

                                // Condensed: the glyph anchors a pop-up of the group's entries.
                                CustomPopupMenu {
                                    id: groupPopup
                                    objectName: "groupPopup:" + row.labelKey
                                    visible: leftBar.condensed
                                    anchors.fill: parent
                                    placement: "right"
                                    // The header is the control: no second one over it.
                                    anchorControl: false
                                    MyIcon {
                                        width: header.width
                                        height: header.height
                                        code: row.glyph
                                        size: 20
                                        color: group.highlighted ? LayoutColors.leftBarActive : LayoutColors.leftBarOnBackground
                                    }
                                    menuBuilder: Component {
                                        Rectangle {
                                            implicitWidth: 190
                                            implicitHeight: popupColumn.implicitHeight + 16
                                            color: LayoutColors.leftBarBackground
                                            border.color: LayoutColors.border
                                            radius: 4
                                            Column {
                                                id: popupColumn
                                                x: 8
                                                y: 8
                                                width: parent.width - 16
                                                Repeater {
                                                    model: row.links
                                                    delegate: MenuLinkItem {
                                                        id: popupLink
                                                        required property var modelData
                                                        entry: popupLink.modelData
                                                        objectName: "popupEntry:" + popupLink.modelData.route
                                                        width: popupColumn.width
                                                        onActivated: {
                                                            groupPopup.close()
                                                            leftBar.open(popupLink.modelData.route)
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            // The group's entries, together under its name for a reader
                            // (two groups may hold entries of one name: "Text").
                            Column {
                                id: linkColumn
                                visible: group.expanded && !leftBar.condensed
                                Accessible.role: Accessible.Grouping
                                Accessible.name: qsTrId(row.labelKey)
                                x: 12 + 10
                                width: group.width - 24 - 10
                                Repeater {
                                    model: row.links
                                    delegate: MenuLinkItem {
                                        id: groupLink
                                        required property var modelData
                                        entry: groupLink.modelData
                                        width: linkColumn.width
                                        onActivated: leftBar.open(groupLink.modelData.route)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
