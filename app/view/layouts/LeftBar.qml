import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The navigation menu of every signed-in page: items and expandable groups,
// filtered for the signed-in account, with the entry of the page highlighted.
//   condensed: icons only (groups open their entries in a pop-up)
//   currentRoute: the path of the page the menu belongs to
Rectangle {
    id: leftBar

    property bool condensed: false
    property string currentRoute

    implicitWidth: condensed ? 60 : 240
    width: implicitWidth
    color: LayoutColors.leftBarBackground
    clip: true

    Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.InQuad } }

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

    LeftMenuModel {
        id: menu
        currentRoute: leftBar.currentRoute
        Component.onCompleted: load()
    }

    function open(route: string) {
        NavigationService.toNamed(route)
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
                model: menu
                delegate: Loader {
                    id: row
                    required property string kind
                    required property string labelKey
                    required property int glyph
                    required property string route
                    required property var links
                    required property bool active

                    width: entries.width
                    sourceComponent: kind === "label" ? sectionLabel : kind === "group" ? menuWidget : navigationItem
                }
            }
        }
    }

    component EntryBackground: Rectangle {
        property bool highlighted
        color: highlighted ? LayoutColors.leftBarActiveBackground : "transparent"
        radius: 4
    }

    Component {
        id: sectionLabel
        Item {
            readonly property string labelKey: parent ? parent.labelKey : ""
            implicitHeight: leftBar.condensed ? 0 : 30
            MyText {
                visible: !leftBar.condensed
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId(parent.labelKey).toUpperCase()
                type: "labelSmall"
                fontWeight: 700
                muted: true
                color: LayoutColors.leftBarLabel
                maxLines: 1
                softWrap: false
            }
        }
    }

    Component {
        id: navigationItem
        Item {
            id: item
            readonly property string labelKey: parent ? parent.labelKey : ""
            readonly property int glyph: parent ? parent.glyph : 0
            readonly property string route: parent ? parent.route : ""
            readonly property bool active: parent ? parent.active : false
            readonly property bool highlighted: active || hover.hovered

            objectName: "menu:" + route
            implicitHeight: 42

            EntryBackground {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.topMargin: 2
                anchors.bottomMargin: 2
                highlighted: item.highlighted
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: leftBar.condensed ? 0 : 20
                anchors.rightMargin: leftBar.condensed ? 0 : 16
                spacing: 16
                MyIcon {
                    code: item.glyph
                    size: 20
                    color: item.highlighted ? LayoutColors.leftBarActive : LayoutColors.leftBarOnBackground
                    Layout.alignment: leftBar.condensed ? Qt.AlignHCenter : Qt.AlignLeft
                    Layout.fillWidth: leftBar.condensed
                }
                MyText {
                    visible: !leftBar.condensed
                    text: qsTrId(item.labelKey)
                    type: "titleSmall"
                    fontWeight: 600
                    color: item.highlighted ? LayoutColors.leftBarActive : LayoutColors.leftBarOnBackground
                    maxLines: 1
                    softWrap: false
                    Layout.fillWidth: true
                }
            }
            HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: leftBar.open(item.route) }
        }
    }

    component MenuLinkItem: Item {
        id: link
        required property var entry
        signal chosen()
        readonly property bool highlighted: entry.active || linkHover.hovered

        objectName: "menu:" + entry.route
        implicitHeight: 36

        EntryBackground {
            anchors.fill: parent
            anchors.topMargin: 1
            anchors.bottomMargin: 1
            highlighted: link.highlighted
        }
        MyText {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            text: (leftBar.condensed ? "  " : "-  ") + qsTrId(link.entry.labelKey)
            type: "bodySmall"
            fontSize: 12.5
            fontWeight: 600
            color: link.highlighted ? LayoutColors.leftBarActive : LayoutColors.leftBarOnBackground
            maxLines: 1
            softWrap: false
        }
        HoverHandler { id: linkHover; cursorShape: Qt.PointingHandCursor }
        TapHandler { onTapped: link.chosen() }
    }

    Component {
        id: menuWidget
        Column {
            id: group
            readonly property string labelKey: parent ? parent.labelKey : ""
            readonly property int glyph: parent ? parent.glyph : 0
            readonly property var links: parent ? parent.links : []
            readonly property bool active: parent ? parent.active : false
            // The group holding the page being shown opens by itself.
            property bool expanded: active
            readonly property bool highlighted: expanded || groupHover.hovered

            objectName: "menuGroup:" + labelKey

            Item {
                id: header
                width: group.width
                height: 42

                EntryBackground {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    anchors.topMargin: 2
                    anchors.bottomMargin: 2
                    highlighted: leftBar.condensed && group.highlighted
                }

                RowLayout {
                    visible: !leftBar.condensed
                    anchors.fill: parent
                    anchors.leftMargin: 20
                    anchors.rightMargin: 16
                    spacing: 18
                    MyIcon {
                        code: group.glyph
                        size: 20
                        color: group.highlighted ? LayoutColors.leftBarActive : LayoutColors.leftBarOnBackground
                    }
                    MyText {
                        text: qsTrId(group.labelKey)
                        type: "titleSmall"
                        fontWeight: 600
                        color: group.highlighted ? LayoutColors.leftBarActive : LayoutColors.leftBarOnBackground
                        maxLines: 1
                        softWrap: false
                        overflow: "ellipsis"
                        Layout.fillWidth: true
                    }
                    MyIcon {
                        code: 57457
                        size: 18
                        color: LayoutColors.leftBarOnBackground
                        rotation: group.expanded ? 180 : 0
                        Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.InQuad } }
                    }
                }

                HoverHandler { id: groupHover; cursorShape: Qt.PointingHandCursor }
                TapHandler {
                    enabled: !leftBar.condensed
                    onTapped: group.expanded = !group.expanded
                }

                // Condensed: the glyph anchors a pop-up of the group's entries.
                CustomPopupMenu {
                    id: groupPopup
                    objectName: "groupPopup:" + group.labelKey
                    visible: leftBar.condensed
                    anchors.fill: parent
                    placement: "right"
                    MyIcon {
                        width: header.width
                        height: header.height
                        code: group.glyph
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
                                    model: group.links
                                    delegate: MenuLinkItem {
                                        required property var modelData
                                        entry: modelData
                                        objectName: "popupEntry:" + modelData.route
                                        width: popupColumn.width
                                        onChosen: {
                                            groupPopup.close()
                                            leftBar.open(entry.route)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Column {
                id: linkColumn
                visible: group.expanded && !leftBar.condensed
                x: 12 + 10
                width: group.width - 24 - 10
                Repeater {
                    model: group.links
                    delegate: MenuLinkItem {
                        required property var modelData
                        entry: modelData
                        width: linkColumn.width
                        onChosen: leftBar.open(entry.route)
                    }
                }
            }
        }
    }
}
