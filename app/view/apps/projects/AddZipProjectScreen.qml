pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The zip upload of images into a project: the project, the archive (picked
// or given by its URL), and the upload. Opened by its route the page stands
// alone (no menu, no top bar), a dialog box in the middle of the window that
// closes itself after a successful upload; inside AddZipProjectDialog it is
// the dialog's content and asks the dialog to close. Either way it works on
// the registered AddZippedImagesController (the image gallery's, when the
// gallery opened it).
//   standalone        true on its route; false inside a dialog
//   closeRequested()  (inside a dialog) close, or a successful upload
Item {
    id: screen
    objectName: "AddZipProjectScreen"

    property bool standalone: true
    readonly property AddZippedImagesController controller: ControllerRegistry.put("AddZippedImagesController", "") as AddZippedImagesController

    // Inside a dialog: asked to close (after an upload, say); the upload is
    // not sent again while the dialog closes (the second click of a double click).
    property bool closing: false

    signal closeRequested()

    function upload(): void {
        if (!screen.closing)
            screen.controller.submitProjectZip()
    }

    implicitWidth: 450
    implicitHeight: box.implicitHeight + (screen.standalone ? 48 : 0)

    function close(): void {
        if (!screen.standalone) {
            screen.closing = true
            screen.closeRequested()
            return
        }
        // Only while this page is the one shown: a page beneath a newer one
        // never closes the newer one.
        if (NavigationService.currentPath !== RoutesName.projectsZip || NavigationService.depth === 0)
            return
        if (NavigationService.depth > 1)
            NavigationService.back()
        else
            NavigationService.offAllNamed(RoutesName.home)
    }

    // The choices load as the page opens.
    Component.onCompleted: screen.controller.fetchProjects()

    Connections {
        target: screen.controller
        function onUploadSucceeded() { screen.close() }
    }

    Rectangle {
        anchors.fill: parent
        visible: screen.standalone
        color: Theme.theme.scaffoldBackgroundColor
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        clip: true
        contentWidth: availableWidth
        contentHeight: Math.max(screen.height, box.implicitHeight + (screen.standalone ? 48 : 0))

        Rectangle {
            id: box
            objectName: "zipUploadBox"
            width: screen.standalone ? Math.max(250, Math.min(450, scroller.availableWidth - 48)) : scroller.availableWidth
            implicitHeight: column.implicitHeight + 48
            height: implicitHeight
            x: Math.round((scroller.availableWidth - box.width) / 2)
            y: screen.standalone ? Math.max(24, Math.round((screen.height - box.height) / 2)) : 0
            radius: 8
            color: Theme.theme.colorScheme.surface
            border.width: screen.standalone ? 1 : 0
            border.color: Theme.withAlpha(Theme.contentTheme.muted, 40)

            ColumnLayout {
                id: column
                anchors.fill: parent
                anchors.margins: 24
                spacing: 16

                MyText {
                    Accessible.role: Accessible.Heading
                    objectName: "zipTitle"
                    Layout.fillWidth: true
                    text: qsTrId("add_images_from_zip_file")
                    type: "titleMedium"
                    fontWeight: 600
                }
                MyText {
                    Layout.fillWidth: true
                    text: qsTrId("zip_file_explanation")
                    muted: true
                }

                SearchableDropDown {
                    objectName: "zipProject"
                    placeholderText: qsTrId("select_project")
                    searchPlaceholderText: qsTrId("search_project") + "..."
                    choices: screen.controller.projectChoices
                    value: screen.controller.selectedProjectId
                    onActivated: value => screen.controller.setSelectedProjectId(value)
                }

                GridLayout {
                    Layout.fillWidth: true
                    columns: column.width >= 360 ? 2 : 1
                    columnSpacing: 12
                    rowSpacing: 12

                    MyButton {
                        objectName: "pickZipButton"
                        form: "outlined"
                        borderRadiusAll: 8
                        borderColor: Theme.primaryColor
                        Layout.maximumWidth: column.width >= 360 ? column.width / 2 : column.width
                        onClicked: screen.controller.pickZipFile()

                        RowLayout {
                            spacing: 8
                            MyIcon { name: "fileZipLine"; set: "line"; size: 16; color: Theme.primaryText }
                            MyText {
                                Layout.maximumWidth: column.width >= 360 ? column.width / 2 - 60 : column.width - 60
                                text: screen.controller.pickedZipName.length > 0 ? screen.controller.pickedZipName
                                                                                 : qsTrId("pick_zip_file")
                                fontWeight: 600
                                color: Theme.primaryText
                                // The prompt wraps, whole; a picked file's name ends in an ellipsis.
                                maxLines: screen.controller.pickedZipName.length > 0 ? 1 : 0
                                overflow: "ellipsis"
                            }
                        }
                    }
                    TextField {
                        id: urlField
                        cursorDelegate: FieldCursor {}
                        objectName: "zipUrlField"
                        Layout.fillWidth: true
                        placeholderText: qsTrId("zip_url")
                        placeholderTextColor: Theme.placeholderText
                        Accessible.name: urlField.placeholderText
                        text: screen.controller.zipUrlController.text
                        onTextEdited: screen.controller.zipUrlController.text = urlField.text
                        inputMethodHints: Qt.ImhUrlCharactersOnly
                        font.pixelSize: 14
                        selectByMouse: true
                        leftPadding: 14
                        rightPadding: 14
                        background: FieldOutline {
                            focused: urlField.activeFocus
                        }
                        Keys.onReturnPressed: screen.upload()
                        Keys.onEnterPressed: screen.upload()
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    spacing: 12

                    Item { Layout.fillWidth: true }
                    MyButton {
                        objectName: "zipClose"
                        form: "rounded"
                        borderRadiusAll: 12
                        backgroundColor: Theme.withAlpha(Theme.contentTheme.muted, 36)
                        onClicked: screen.close()

                        MyText {
                            text: qsTrId("close")
                            fontWeight: 600
                            color: Theme.contentTheme.backgroundForeground
                            softWrap: false
                        }
                    }
                    MyButton {
                        objectName: "zipUpload"
                        form: "rounded"
                        borderRadiusAll: 12
                        backgroundColor: Theme.primaryColor
                        enabled: !screen.controller.loading
                        onClicked: screen.upload()

                        Item {
                            implicitWidth: Math.max(uploadLabel.implicitWidth, 16)
                            implicitHeight: Math.max(uploadLabel.implicitHeight, 16)
                            width: implicitWidth
                            height: implicitHeight

                            BusyIndicator {
                                objectName: "zipSpinner"
                                anchors.centerIn: parent
                                width: 16
                                height: 16
                                padding: 0
                                visible: screen.controller.loading
                                running: visible
                                Material.accent: Theme.contentTheme.primaryForeground
                            }
                            MyText {
                                id: uploadLabel
                                anchors.centerIn: parent
                                visible: !screen.controller.loading
                                text: qsTrId("upload")
                                fontWeight: 600
                                color: Theme.contentTheme.primaryForeground
                                softWrap: false
                            }
                        }
                    }
                }
            }
        }
    }
}
