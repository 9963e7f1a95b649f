pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The image categories page: the user's categories in a table with edit and
// delete buttons, the create button that opens the category dialog, and the
// refresh button that loads the projects and the categories again.
PageScaffold {
    id: screen
    objectName: "ImageCategoryListScreen"

    readonly property ImageCategoryController controller: ControllerRegistry.put("ImageCategoryController", "") as ImageCategoryController

    title: qsTrId("image_categories")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("image_categories") }]
    list: screen.controller
    fill: true
    tools: [
        ToolButton {
            id: refresh
            objectName: "refreshCategories"
            implicitWidth: 40
            implicitHeight: 40
            enabled: !screen.controller.loading
            Accessible.name: qsTrId("refresh")
            ToolTip.text: qsTrId("refresh")
            ToolTip.visible: refresh.hovered
            ToolTip.delay: 600
            contentItem: MyIcon {
                name: "refreshLine"
                set: "line"
                size: 22
            }
            onClicked: screen.refresh()
            Keys.onReturnPressed: screen.refresh()
            Keys.onEnterPressed: screen.refresh()
        }
    ]

    function refresh(): void {
        screen.controller.fetchProjects()
        screen.controller.fetchCategories()
    }

    // The dialog's project choices.
    Component.onCompleted: screen.controller.fetchProjects()

    MyCard {
        objectName: "categoriesCard"
        anchors.fill: parent
        anchors.leftMargin: Theme.flexSpacing
        anchors.rightMargin: Theme.flexSpacing
        paddingAll: 24

        ColumnLayout {
            width: parent.width
            height: parent.height
            spacing: 20

            // The heading and the create button share a row while there is
            // room, and stack on narrow windows.
            GridLayout {
                Layout.fillWidth: true
                columns: screen.width >= 576 ? 2 : 1
                columnSpacing: 16
                rowSpacing: 12

                MyText {
                    Layout.fillWidth: true
                    text: qsTrId("image_categories_h1")
                    fontWeight: 600
                }
                MyButton {
                    objectName: "createCategoryButton"
                    form: "rounded"
                    borderRadiusAll: 8
                    backgroundColor: Theme.primaryColor
                    Layout.alignment: Qt.AlignTop
                    onClicked: categoryDialog.openCreate()

                    RowLayout {
                        spacing: 8
                        MyIcon { name: "plus"; size: 16; color: Theme.contentTheme.primaryForeground }
                        MyText {
                            text: qsTrId("create_category")
                            fontWeight: 600
                            color: Theme.contentTheme.primaryForeground
                            softWrap: false
                        }
                    }
                }
            }

            MyText {
                objectName: "noCategories"
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                visible: screen.controller.categories.count === 0
                text: qsTrId("no_categories")
                textAlign: "center"
                muted: true
            }

            DataTable {
                objectName: "categoryTable"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 180
                visible: screen.controller.categories.count > 0
                model: screen.controller.categories
                columns: [
                    { "role": "name", "title": qsTrId("name"), "width": 220 },
                    { "role": "projectText", "title": qsTrId("project") },
                    { "role": "createdAtText", "title": qsTrId("created_at"), "width": 190 }
                ]
                actions: [
                    { "name": "editCategory", "label": qsTrId("edit_category"), "glyph": "squarePen", "color": Theme.contentTheme.success },
                    { "name": "deleteCategory", "label": qsTrId("delete_category"), "glyph": "trash2", "color": Theme.contentTheme.danger }
                ]
                onActionTriggered: (name, row, recordId) => {
                    if (name === "editCategory")
                        categoryDialog.openEdit(recordId)
                    else
                        screen.controller.deleteCategory(recordId)
                }
            }
        }
    }

    AddImageCategoryScreen {
        id: categoryDialog
        controller: screen.controller
    }
}
