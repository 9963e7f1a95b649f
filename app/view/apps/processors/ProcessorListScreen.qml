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

    RecordTableCard {
        objectName: "serversCard"
        heading: qsTrId("add_server_desc")
        createText: qsTrId("add_server")
        createName: "addServerButton"
        model: screen.controller.processors
        tableName: "serverTable"
        emptyName: "noServers"
        emptyText: qsTrId("no_servers_found")
        columns: [
            { "role": "name", "title": qsTrId("name"), "width": 200 },
            { "role": "baseUrl", "title": qsTrId("base_url") },
            { "role": "createdAtText", "title": qsTrId("created_at"), "width": 170, "muted": true }
        ]
        editAction: "editServer"
        deleteAction: "deleteServer"
        editLabel: qsTrId("edit_server")
        deleteLabel: qsTrId("delete_server")
        // On the button's own pale tint the palette's green reads only in the dark theme.
        editColor: Theme.dark ? Theme.contentTheme.success : Qt.darker(Theme.contentTheme.success, 1.45)
        onCreateRequested: serverDialog.dialog().openCreate()
        onEditRequested: recordId => serverDialog.dialog().openEdit(recordId)
        onDeleteRequested: recordId => screen.controller.deleteRecord(recordId)
        tools: [
            MyButton {
                objectName: "configureServerButton"
                form: "outlined"
                borderRadiusAll: 8
                borderColor: Theme.primaryText
                onClicked: configurationDialog.dialog().open()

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
        ]
    }

    LazyObject {
        id: serverDialog
        host: screen
        component: Component { AddProcessorScreen { controller: screen.controller } }
        function dialog(): AddProcessorScreen { return serverDialog.get() as AddProcessorScreen }
    }

    LazyObject {
        id: configurationDialog
        host: screen
        component: Component {
            ProcessorConfigurationDialog {
                message: screen.controller.configurationMessage
            }
        }
        function dialog(): ProcessorConfigurationDialog { return configurationDialog.get() as ProcessorConfigurationDialog }
    }
}
