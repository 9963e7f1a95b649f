pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The sample file manager: a panel (the "Create Now" menu, the storage
// locations, the storage gauge) beside the main card (a search field, the two
// view buttons, the quick-access tiles and the recent files). Only the view
// buttons keep a state, which highlight they show; nothing else changes.
PageScaffold {
    id: screen
    objectName: "FileManagerScreen"

    readonly property FileManagerController controller: ControllerRegistry.put("FileManagerController", "") as FileManagerController
    readonly property color secondaryInk: Theme.contentTheme.secondary

    title: qsTrId("file_manager")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("file_manager") }]

    MyFlex {
        objectName: "fileManagerGrid"
        x: Theme.flexSpacing / 2
        width: parent.width - Theme.flexSpacing

        MyFlexItem {
            sizes: "lg-2.5"

            MyCard {
                objectName: "createFilePanel"
                height: 730
                paddingAll: 24
                shadow: MyShadow { elevation: 0.5 }

                ColumnLayout {
                    width: parent.width
                    spacing: 0

                    MenuButton {
                        id: createNow
                        objectName: "createNow"
                        Layout.fillWidth: true
                        color: Theme.contentTheme.success
                        menuOffset: Qt.point(44, 44)
                        entries: [
                            { "text": qsTrId("folder"), "glyph": "folder5Line" },
                            { "text": qsTrId("file"), "glyph": "file2Line" },
                            { "text": qsTrId("document"), "glyph": "fileList3Line" },
                            { "text": qsTrId("choose_file"), "glyph": "uploadLine" }]
                        spacing: 8
                        MyIcon {
                            set: "line"
                            name: "fileAddLine"
                            size: 16
                            color: Theme.contentTheme.successForeground
                        }
                        MyText {
                            id: createText
                            // Cut with an ellipsis when the panel is narrow.
                            width: Math.min(createText.implicitWidth, createNow.width - 2 * createNow.padding - 48)
                            text: qsTrId("create_now")
                            type: "bodyMedium"
                            fontWeight: 600
                            color: Theme.contentTheme.successForeground
                            maxLines: 1
                            softWrap: false
                            overflow: "ellipsis"
                        }
                        MyIcon {
                            set: "line"
                            name: "arrowDownSFill"
                            size: 16
                            color: Theme.contentTheme.successForeground
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: 32
                        spacing: 24
                        Repeater {
                            model: [
                                { "text": qsTrId("my_files"), "glyph": "foldersLine" },
                                { "text": "Skyvault Drive", "glyph": "driveLine" },
                                { "text": "Boxwell Cloud", "glyph": "dropboxLine" },
                                { "text": qsTrId("share_with_me"), "glyph": "userVoiceLine" },
                                { "text": qsTrId("recent"), "glyph": "timeLine" },
                                { "text": qsTrId("starred"), "glyph": "starLine" },
                                { "text": qsTrId("deleted_file"), "glyph": "deleteBin5Line" }]
                            delegate: TapRow {
                                id: location
                                required property var modelData
                                objectName: "location:" + location.modelData.glyph
                                Layout.fillWidth: true
                                MyIcon {
                                    set: "line"
                                    name: location.modelData.glyph
                                    size: 18
                                    color: screen.secondaryInk
                                }
                                // A long name ("Partagés avec moi") goes on to a second line.
                                MyText {
                                    Layout.fillWidth: true
                                    text: location.modelData.text
                                    type: "bodyMedium"
                                    xMuted: true
                                }
                            }
                        }
                    }

                    Rectangle {
                        Layout.topMargin: 100
                        implicitWidth: freeText.implicitWidth + 24
                        implicitHeight: freeText.implicitHeight + 8
                        radius: 40
                        color: Theme.withAlpha(Theme.contentTheme.secondary, 60)
                        MyText {
                            id: freeText
                            anchors.centerIn: parent
                            text: qsTrId("free")
                            type: "bodyMedium"
                            fontWeight: 700
                            color: Theme.contentTheme.secondary
                            softWrap: false
                        }
                    }
                    MyText {
                        Layout.fillWidth: true
                        Layout.topMargin: 12
                        text: qsTrId("storage")
                        type: "bodyMedium"
                        fontWeight: 600
                        muted: true
                    }
                    MyProgressBar {
                        Layout.topMargin: 12
                        Layout.preferredWidth: Math.min(300, parent.width)
                        Layout.preferredHeight: 5
                        radius: 4
                        progress: 0.4
                        activeColor: Theme.contentTheme.success
                        inactiveColor: Theme.theme.dividerColor
                    }
                    MyText {
                        Layout.fillWidth: true
                        Layout.topMargin: 12
                        // The sample's figures in the language's form ("7,02 Go", "46 %").
                        text: qsTrId("storage_used").arg(qsTrId("size_in_gb").arg(Utils.numberText(7.02, 2)))
                                                    .arg(Utils.percentText(46, 0))
                                                    .arg(qsTrId("size_in_gb").arg(Utils.numberText(15, 0)))
                        type: "bodyMedium"
                        muted: true
                    }
                }
            }
        }

        MyFlexItem {
            sizes: "lg-9.5"

            MyCard {
                id: mainCard
                objectName: "fileDataCard"
                paddingAll: 24
                shadow: MyShadow { elevation: 0.5 }

                ColumnLayout {
                    width: parent.width
                    spacing: 0

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        TextField {
                            id: search
                            cursorDelegate: FieldCursor {}
                            objectName: "fileSearch"
                            Layout.preferredWidth: 250
                            Layout.minimumWidth: 120
                            Layout.fillWidth: false
                            selectByMouse: true
                            placeholderText: qsTrId("search_file")
                            Accessible.name: search.placeholderText
                            placeholderTextColor: Theme.placeholderText
                            font.family: "Poppins"
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            leftPadding: 44
                            rightPadding: 16
                            topPadding: 12
                            bottomPadding: 12
                            background: Rectangle {
                                radius: 4
                                color: Theme.withAlpha(Theme.theme.colorScheme.surfaceForeground, 14)
                            }
                            MyIcon {
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                name: "search"
                                size: 20
                                color: Theme.contentTheme.muted
                            }
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        Repeater {
                            model: [{ "value": 0, "glyph": "listUnordered", "name": qsTrId("list_view") },
                                    { "value": 1, "glyph": "gridFill", "name": qsTrId("grid_view") }]
                            delegate: Rectangle {
                                id: toggle
                                required property var modelData
                                readonly property bool selected: screen.controller.selectedViewToggle === toggle.modelData.value
                                objectName: "viewToggle:" + toggle.modelData.value
                                implicitWidth: 40
                                implicitHeight: 40
                                radius: 4
                                color: toggle.selected ? Theme.withAlpha(Theme.contentTheme.secondary, 60) : "transparent"
                                activeFocusOnTab: true
                                // One view of two: a radio button for a reader.
                                Accessible.role: Accessible.RadioButton
                                function accessiblePressAction(): void { screen.controller.onSelectGridToggle(toggle.modelData.value) }
                                function accessibleToggleAction(): void { screen.controller.onSelectGridToggle(toggle.modelData.value) }
                                Accessible.name: toggle.modelData.name
                                Accessible.checked: toggle.selected
                                Keys.onReturnPressed: screen.controller.onSelectGridToggle(toggle.modelData.value)
                                Keys.onSpacePressed: screen.controller.onSelectGridToggle(toggle.modelData.value)
                                MyIcon {
                                    anchors.centerIn: parent
                                    set: "line"
                                    name: toggle.modelData.glyph
                                    size: 16
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: screen.controller.onSelectGridToggle(toggle.modelData.value)
                                }
                                FocusRing {}
                            }
                        }
                    }

                    MyText {
                        Layout.fillWidth: true
                        Layout.topMargin: 20
                        text: qsTrId("quick_access")
                        type: "bodyMedium"
                        fontWeight: 600
                        muted: true
                    }
                    Flow {
                        Layout.fillWidth: true
                        Layout.topMargin: 20
                        spacing: 16
                        Repeater {
                            model: screen.controller.tiles
                            delegate: Rectangle {
                                id: tile
                                required property string glyph
                                required property string name
                                required property string sizeText
                                objectName: "quickTile:" + tile.name
                                width: Math.min(290, mainCard.width - 48)
                                height: 70
                                radius: 4
                                color: "transparent"
                                border.width: 1
                                border.color: Theme.theme.dividerColor
                                RowLayout {
                                    x: 12
                                    width: parent.width - 24
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 12
                                    Rectangle {
                                        implicitWidth: 34
                                        implicitHeight: 34
                                        radius: 4
                                        color: Theme.withAlpha(Theme.contentTheme.secondary, 32)
                                        MyIcon {
                                            anchors.centerIn: parent
                                            set: "line"
                                            name: tile.glyph
                                            size: 18
                                            color: screen.secondaryInk
                                        }
                                    }
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        spacing: 4
                                        MyText {
                                            Layout.fillWidth: true
                                            text: tile.name
                                            type: "bodyMedium"
                                            fontWeight: 700
                                            xMuted: true
                                            maxLines: 1
                                            overflow: "ellipsis"
                                        }
                                        MyText {
                                            objectName: "quickTileSize:" + tile.name
                                            text: tile.sizeText
                                            type: "bodySmall"
                                            xMuted: true
                                        }
                                    }
                                }
                            }
                        }
                    }

                    MyText {
                        Layout.fillWidth: true
                        Layout.topMargin: 20
                        text: qsTrId("recent")
                        type: "bodyMedium"
                        fontWeight: 600
                        muted: true
                    }
                    DataTable {
                        id: recentTable
                        objectName: "recentFiles"
                        Layout.fillWidth: true
                        Layout.topMargin: 20
                        Layout.preferredHeight: recentTable.implicitHeight
                        framed: true
                        rowHeight: 60
                        headingColor: Theme.withAlpha(Theme.contentTheme.secondary, 30)
                        headingTextColor: Theme.contentTheme.secondary
                        model: screen.controller.recentFiles
                        columns: [
                            { "role": "name", "title": qsTrId("name"), "width": 250 },
                            { "role": "dateText", "title": qsTrId("last_modified"), "width": 150, "delegate": modifiedCell,
                              "spoken": record => record.dateText + ", " + qsTrId("by_name").arg(record.modifiedBy) },
                            { "role": "sizeText", "title": qsTrId("size"), "width": 100 },
                            { "role": "owner", "title": qsTrId("owner"), "width": 140 },
                            { "role": "members", "title": qsTrId("members"), "width": 200, "delegate": membersCell,
                              "spoken": record => qsTrId("members_count").arg(record.members.length) },
                            { "role": "name", "title": qsTrId("action"), "width": 60, "delegate": actionCell }]
                    }
                }
            }
        }
    }

    Component {
        id: modifiedCell
        ColumnLayout {
            id: modified
            required property var rowData
            required property int rowIndex
            spacing: 2
            Item {
                Layout.fillHeight: true
            }
            MyText {
                objectName: "modifiedDate:" + modified.rowIndex
                Layout.fillWidth: true
                text: modified.rowData.dateText
                type: "bodyMedium"
                maxLines: 1
                overflow: "ellipsis"
            }
            MyText {
                Layout.fillWidth: true
                text: qsTrId("by_name").arg(modified.rowData.modifiedBy)
                type: "bodySmall"
                muted: true
                maxLines: 1
                overflow: "ellipsis"
            }
            Item {
                Layout.fillHeight: true
            }
        }
    }

    Component {
        id: membersCell
        Item {
            id: members
            required property var rowData
            required property int rowIndex
            Repeater {
                model: members.rowData.members
                delegate: Rectangle {
                    id: avatar
                    required property string modelData
                    required property int index
                    x: 18 + 20 * avatar.index
                    y: (members.height - avatar.height) / 2
                    width: 32
                    height: 32
                    radius: 16
                    color: Theme.theme.cardColor
                    CircleImage {
                        anchors.centerIn: parent
                        source: avatar.modelData
                        size: 28
                    }
                }
            }
        }
    }

    Component {
        id: actionCell
        Item {
            id: action
            required property var rowData
            required property int rowIndex
            MenuButton {
                objectName: "fileAction:" + action.rowIndex
                toolTip: qsTrId("file_actions")
                Accessible.name: qsTrId("file_actions") + " " + (action.rowData.name ?? "")
                anchors.verticalCenter: parent.verticalCenter
                padding: 8
                radius: 5
                color: Theme.withAlpha(Theme.contentTheme.primary, 13)
                entryType: "bodySmall"
                entryWeight: 500
                entries: [
                    { "text": qsTrId("share"), "glyph": "shareLine" },
                    { "text": qsTrId("get_sharable_link"), "glyph": "linkM" },
                    { "text": qsTrId("rename"), "glyph": "pencilLine" },
                    { "text": qsTrId("download"), "glyph": "downloadLine" },
                    { "text": qsTrId("remove"), "glyph": "deleteBin5Line" }]
                MyIcon {
                    name: "ellipsis"
                    size: 18
                }
            }
        }
    }
}
