pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Norvia
import Norvia.Core

// The projects table: name, description, creation time and the row's edit
// and delete buttons. Each column is as wide as its widest cell; the table
// scrolls sideways when it is wider than the card.
//   model                      the controller's ProjectListModel
//   signal editRequested(id), deleteRequested(id)
Item {
    id: table

    property ProjectListModel model

    signal editRequested(string projectId)
    signal deleteRequested(string projectId)

    readonly property real headingHeight: 56
    readonly property real rowHeight: 60
    readonly property real edgeMargin: 24
    readonly property real columnSpacing: 105
    // Everything but the description column.
    readonly property real othersWidth: nameColumn.width + createdColumn.width + actionColumn.width
                                        + 3 * table.columnSpacing + 2 * table.edgeMargin
    readonly property int rows: table.model ? table.model.count : 0

    implicitHeight: flick.height + (scrollBar.visible ? scrollBar.height : 0)

    component Heading: Item {
        property alias text: headingText.text
        width: headingText.implicitWidth
        height: table.headingHeight
        MyText {
            id: headingText
            anchors.verticalCenter: parent.verticalCenter
            type: "labelLarge"
            fontWeight: 600
            softWrap: false
        }
    }

    component Cell: Item {
        property alias text: cellText.text
        property real maxWidth: Infinity
        width: Math.min(cellText.implicitWidth, maxWidth)
        height: table.rowHeight
        MyText {
            id: cellText
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            type: "bodyMedium"
            maxLines: 2
            overflow: "ellipsis"
        }
    }

    component SquareButton: MyContainer {
        id: square
        property int glyph
        property color accent
        paddingAll: 8
        borderRadiusAll: 8
        color: Theme.withAlpha(square.accent, 36)
        Accessible.role: Accessible.Button
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        MyIcon { code: square.glyph; size: 16; color: square.accent }
    }

    Flickable {
        id: flick
        width: table.width
        height: table.headingHeight + table.rows * table.rowHeight
        contentWidth: Math.max(width, grid.width + 2 * table.edgeMargin)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.horizontal: ScrollBar {
            id: scrollBar
            parent: table
            y: flick.height
            width: flick.width
            visible: flick.contentWidth > flick.width
            policy: ScrollBar.AlwaysOn
        }

        Rectangle {
            width: flick.contentWidth
            height: table.headingHeight
            color: Theme.withAlpha("#6C757D", 40)
        }

        Repeater {
            model: table.rows
            Rectangle {
                required property int index
                y: table.headingHeight + (index + 1) * table.rowHeight - 1
                width: flick.contentWidth
                height: 1
                color: Theme.theme.dividerColor
            }
        }

        // One column after another, each as wide as its widest cell; the
        // description takes what the card has left (and the table scrolls
        // sideways once even its least is too much).
        Row {
            id: grid
            x: table.edgeMargin
            spacing: table.columnSpacing

            Column {
                id: nameColumn
                Heading { text: qsTrId("name") }
                Repeater {
                    model: table.model
                    Cell {
                        required property string name
                        text: name
                        maxWidth: 240
                    }
                }
            }

            Column {
                width: Math.max(140, table.width - table.othersWidth)
                Heading { text: qsTrId("description") }
                Repeater {
                    model: table.model
                    Cell {
                        required property string description
                        text: description
                        width: parent.width
                    }
                }
            }

            Column {
                id: createdColumn
                Heading { text: qsTrId("created_at") }
                Repeater {
                    model: table.model
                    Cell {
                        required property string createdAtText
                        text: createdAtText
                    }
                }
            }

            Column {
                id: actionColumn
                Heading { text: qsTrId("action") }
                Repeater {
                    model: table.model
                    Item {
                        id: actions
                        required property string projectId
                        width: actionRow.width
                        height: table.rowHeight

                        Row {
                            id: actionRow
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8

                            SquareButton {
                                objectName: "editProject:" + actions.projectId
                                glyph: 57717
                                accent: "#17A497"
                                onTap: table.editRequested(actions.projectId)
                            }
                            SquareButton {
                                objectName: "deleteProject:" + actions.projectId
                                glyph: 57741
                                accent: "#D4526E"
                                onTap: table.deleteRequested(actions.projectId)
                            }
                        }
                    }
                }
            }
        }
    }
}
