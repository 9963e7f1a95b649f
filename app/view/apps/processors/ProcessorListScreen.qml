pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The servers (processors) page: the user's servers in a table with edit and
// delete buttons, the add button that opens the server dialog, and the
// button that shows how to set up the server's agent.
PageScaffold {
    id: screen
    objectName: "ProcessorListScreen"

    readonly property ProcessorController controller:
        ControllerRegistry.put("ProcessorController", "") as ProcessorController

    title: qsTrId("servers")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("server_list") }]
    list: screen.controller
    fill: true

    MyCard {
        objectName: "serversCard"
        anchors.fill: parent
        anchors.leftMargin: Theme.flexSpacing
        anchors.rightMargin: Theme.flexSpacing
        paddingAll: 24

        ColumnLayout {
            width: parent.width
            height: parent.height
            spacing: 20

            // The introduction and the two buttons share a row while there is
            // room, and wrap on narrow windows.
            Flow {
                Layout.fillWidth: true
                spacing: 12

                MyText {
                    objectName: "addServerDescription"
                    width: parent.width >= 720 ? parent.width - buttons.width - 12 : parent.width
                    text: qsTrId("add_server_desc")
                    fontWeight: 600
                }
                // Side by side while both fit the width, one above the other
                // in a narrow window.
                Grid {
                    id: buttons
                    spacing: 12
                    columns: configureButton.implicitWidth + addButton.implicitWidth + 12 <= (buttons.parent as Item).width ? 2 : 1

                    MyButton {
                        id: configureButton
                        objectName: "configureServerButton"
                        form: "outlined"
                        borderRadiusAll: 8
                        borderColor: Theme.primaryText
                        onClicked: configurationDialog.open()

                        RowLayout {
                            spacing: 8
                            MyIcon { name: "settings"; size: 16; color: Theme.primaryText }
                            MyText {
                                text: qsTrId("configure_server")
                                fontWeight: 600
                                color: Theme.primaryText
                                softWrap: false
                            }
                        }
                    }
                    MyButton {
                        id: addButton
                        objectName: "addServerButton"
                        form: "rounded"
                        borderRadiusAll: 8
                        backgroundColor: Theme.primaryColor
                        onClicked: serverDialog.openCreate()

                        RowLayout {
                            spacing: 8
                            MyIcon { name: "plus"; size: 16; color: Theme.contentTheme.primaryForeground }
                            MyText {
                                text: qsTrId("add_server")
                                fontWeight: 600
                                color: Theme.contentTheme.primaryForeground
                                softWrap: false
                            }
                        }
                    }
                }
            }

            MyText {
                objectName: "noServers"
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                visible: screen.controller.processors.count === 0
                text: qsTrId("no_servers_found")
                textAlign: "center"
                muted: true
            }

            DataTable {
                objectName: "serverTable"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 180
                visible: screen.controller.processors.count > 0
                model: screen.controller.processors
                columns: [
                    { "role": "name", "title": qsTrId("name"), "width": 200 },
                    { "role": "baseUrl", "title": qsTrId("base_url") },
                    { "role": "createdAtText", "title": qsTrId("created_at"), "width": 170, "muted": true }
                ]
                actions: [
                    // On the button's own pale tint the palette's green reads only in the dark theme.
                    { "name": "editServer", "label": qsTrId("edit_server"), "glyph": "squarePen",
                      "color": Theme.dark ? Theme.contentTheme.success : Qt.darker(Theme.contentTheme.success, 1.45) },
                    { "name": "deleteServer", "label": qsTrId("delete_server"), "glyph": "trash2", "color": Theme.contentTheme.danger }
                ]
                onActionTriggered: (name, row, recordId) => {
                    if (name === "editServer")
                        serverDialog.openEdit(recordId)
                    else
                        screen.controller.deleteProcessor(recordId)
                }
            }
        }
    }

    AddProcessorScreen {
        id: serverDialog
        controller: screen.controller
    }

    ProcessorConfigurationDialog {
        id: configurationDialog
        message: screen.controller.configurationMessage
    }
}
