pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// A dashboard panel card with reload, minimise and close controls in its
// title row. Its state (CustomCardPortletsState) lives as long as the card:
// a closed card keeps its grid cell's width and draws nothing.
Item {
    id: portlet

    readonly property CustomCardPortletsState state: CustomCardPortletsState {}
    /// Its place among cards alike (from 1), which a reader hears with its
    /// controls; 0 for a card that stands alone.
    property int place: 0
    readonly property string title: "Card title"
    readonly property string spokenTitle: portlet.place > 0 ? portlet.title + " " + portlet.place : portlet.title

    implicitHeight: portlet.state.isClosed ? 0 : card.implicitHeight

    // One icon control of the title row: a line-set glyph in its own tap area,
    // a button named by what it does to which card.
    component PortletIcon: AbstractButton {
        id: control
        property int code
        implicitWidth: 30
        implicitHeight: 30
        padding: 0
        focusPolicy: Qt.StrongFocus
        // The text is not drawn: it names the glyph, in its tooltip and (with
        // the card's title) for a screen reader.
        Accessible.name: control.text + " " + portlet.spokenTitle
        ToolTip.text: control.text
        ToolTip.visible: control.hovered || control.visualFocus
        ToolTip.delay: 400
        contentItem: Item {
            MyIcon {
                anchors.centerIn: parent
                set: "line"
                code: control.code
                size: 18
            }
        }
        background: Rectangle {
            radius: 15
            color: Theme.theme.colorScheme.surfaceForeground
            opacity: control.down ? 0.12 : control.hovered ? 0.06 : 0
        }
        FocusRing { radius: 15 }
    }

    MyCard {
        id: card
        objectName: "portletCard"
        visible: !portlet.state.isClosed
        width: portlet.width
        paddingAll: 20

        ColumnLayout {
            width: card.width - 40
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                MyText {
                    Layout.fillWidth: true
                    text: portlet.title
                    type: "bodyMedium"
                    fontWeight: 600
                    maxLines: 1
                    overflow: "ellipsis"
                }
                PortletIcon {
                    objectName: "portletReload"
                    code: 0xF064
                    text: "Reload"
                    onClicked: portlet.state.onLoadingToggle()
                }
                Item { implicitWidth: 12 }
                PortletIcon {
                    objectName: "portletMinimize"
                    code: portlet.state.isMinimized ? 0xEA13 : 0xF1AF
                    text: portlet.state.isMinimized ? "Expand" : "Minimize"
                    onClicked: portlet.state.onMinimizeToggle()
                }
                Item { implicitWidth: 12 }
                PortletIcon {
                    objectName: "portletClose"
                    code: 0xEB99
                    text: "Close"
                    onClicked: portlet.state.onCloseToggle()
                }
            }

            Item {
                visible: !portlet.state.isMinimized
                implicitHeight: 20
            }

            Item {
                Layout.fillWidth: true
                // Said outright: a layout takes an item's present height for
                // an implicit height of 0, which kept a minimised card's body.
                Layout.preferredHeight: implicitHeight
                clip: true
                implicitHeight: Math.max(paragraph.visible ? paragraph.implicitHeight : 0,
                                         spinner.visible ? spinner.implicitHeight : 0)
                MyText {
                    id: paragraph
                    objectName: "portletText"
                    visible: !portlet.state.isMinimized
                    width: parent.width
                    anchors.centerIn: parent
                    type: "bodySmall"
                    fontWeight: 600
                    xMuted: true
                    letterSpacing: 0.5
                    color: portlet.state.isLoading ? Qt.alpha(Theme.theme.colorScheme.secondary, 2 / 255)
                                                   : Theme.theme.colorScheme.surfaceForeground
                    text: "Amara Okonkwo and Teodor Lindqvist opened the quarterly review with a look at "
                        + "the numbers, while Priya Ramaswamy kept the notes. Lucía Ferreira asked why the northern "
                        + "depots had shipped late twice in a row, and Jonas Whitcombe promised a fuller answer by "
                        + "Friday. After lunch the group walked through the new dashboard, card by card, and agreed "
                        + "that every panel should reload on its own, fold away when nobody needs it and close for "
                        + "good once its work is done. Mei Tanaka thanked everyone for staying late."
                }
                BusyIndicator {
                    id: spinner
                    objectName: "portletSpinner"
                    visible: portlet.state.isLoading
                    running: portlet.state.isLoading
                    anchors.centerIn: parent
                }
            }
        }
    }
}
