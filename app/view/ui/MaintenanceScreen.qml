pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The sample maintenance notice: the whole window, without the left menu or
// the top bar, a box centred on a background picture.
Flickable {
    id: screen
    objectName: "MaintenanceScreen"

    readonly property MaintenanceController controller:
        ControllerRegistry.put("MaintenanceController", "maintenance_controller") as MaintenanceController
    // The filler texts, read once for every note.
    readonly property var texts: screen.controller.dummyTexts
    readonly property string media: MyScreenMedia.typeFromWidth(screen.width)
    // The box's share of the window: 6 of 12 from lg up, 7.5 on md, 10 on sm, all of xs.
    readonly property real boxColumns: screen.media === "xs" ? 12 : screen.media === "sm" ? 10
                                     : screen.media === "md" ? 7.5 : 6
    readonly property real boxPadding: screen.media === "xs" ? 24 : 40
    readonly property var notes: [
        { "glyph": "vipDiamondLine", "heading": "Why is the Site Down?" },
        { "glyph": "timeLine", "heading": "What is the Downtime?" },
        { "glyph": "questionMark", "heading": "Do you need Support?" }
    ]

    contentWidth: width
    contentHeight: Math.max(height, box.height + 48)
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Image {
        objectName: "maintenanceBackground"
        width: screen.width
        height: screen.contentHeight
        source: Assets.url("assets/images/svg/maintenance_bg.svg")
        sourceSize.width: 1600
        sourceSize.height: 1000
        fillMode: Image.PreserveAspectCrop
    }

    MyContainer {
        id: box
        objectName: "maintenanceBox"
        width: Math.floor(screen.width * screen.boxColumns / 12) - 24
        x: (screen.width - width) / 2
        y: Math.max(24, (screen.height - height) / 2)
        paddingAll: screen.boxPadding
        color: Theme.theme.cardColor
        borderRadiusAll: 8

        ColumnLayout {
            width: parent.width
            spacing: 0
            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: 200
                Layout.preferredWidth: 300
                source: Assets.url("assets/images/svg/maintenance.svg")
                sourceSize.width: 600
                sourceSize.height: 400
                fillMode: Image.PreserveAspectFit
            }
            MyText {
                Layout.fillWidth: true
                Layout.topMargin: 40
                Accessible.role: Accessible.Heading
                text: "Site is Under Maintenance"
                type: "titleLarge"
                fontWeight: 600
                muted: true
                textAlign: "center"
            }
            MyText {
                Layout.fillWidth: true
                Layout.topMargin: 20
                text: "We're making the system more awesome. We'll be back shortly."
                type: "bodySmall"
                fontWeight: 600
                xMuted: true
                textAlign: "center"
            }
            // The three notes: side by side, one per row on the smallest windows.
            Grid {
                id: notesGrid
                readonly property int perRow: screen.media === "xs" ? 1 : 3
                readonly property real noteWidth: (box.width - 2 * screen.boxPadding - (notesGrid.perRow - 1) * 24) / notesGrid.perRow
                Layout.topMargin: 32
                columns: notesGrid.perRow
                columnSpacing: 24
                rowSpacing: 24
                Repeater {
                    model: screen.notes
                    delegate: Column {
                        id: note
                        required property var modelData
                        required property int index
                        width: notesGrid.noteWidth
                        spacing: 0
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 60
                            height: 60
                            radius: 30
                            color: Theme.color("primary")
                            MyIcon {
                                anchors.centerIn: parent
                                name: note.modelData.glyph
                                set: "line"
                                size: 24
                                color: "white"
                            }
                        }
                        Item { width: 1; height: 20 }
                        MyText {
                            width: note.width
                            text: note.modelData.heading
                            type: "titleMedium"
                            fontWeight: 600
                            textAlign: "center"
                        }
                        Item { width: 1; height: 8 }
                        MyText {
                            width: note.width
                            text: screen.texts[note.index]
                            type: "bodySmall"
                            xMuted: true
                            textAlign: "center"
                            maxLines: 3
                            overflow: "ellipsis"
                        }
                    }
                }
            }
        }
    }
}
