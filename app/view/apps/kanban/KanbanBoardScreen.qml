pragma ComponentBehavior: Bound
import QtQuick
import Norvia
import Norvia.Core

// The sample kanban board: four groups of cards side by side, cards dragged
// within and between groups, groups reordered by their headers (each move
// goes to the log). "Add New" opens the add-task dialog, which appends to
// "To Do".
PageScaffold {
    id: screen
    objectName: "KanbanBoardScreen"

    readonly property KanbanBoardController pageController: ControllerRegistry.put("KanbanBoardController", "") as KanbanBoardController
    readonly property AddKanbanTaskController controller: ControllerRegistry.put("AddKanbanTaskController", "") as AddKanbanTaskController

    title: qsTrId("kanban_board")
    breadcrumb: [{ "name": qsTrId("apps") }, { "name": qsTrId("kanban_board") }]
    titleTools: [
        MyButton {
            objectName: "addKanbanTaskButton"
            form: "rounded"
            backgroundColor: Theme.contentTheme.success
            tapTargetSize: "shrinkWrap"
            onClicked: addDialog.dialog().open()
            MyText {
                text: qsTrId("add_new")
                type: "bodySmall"
                fontWeight: 600
                color: Theme.contentTheme.successForeground
                maxLines: 1
                softWrap: false
            }
        }
    ]

    KanbanBoardView {
        objectName: "kanbanBoard"
        x: Theme.flexSpacing
        width: parent.width - 2 * Theme.flexSpacing
        boardData: screen.controller.boardData
        // 400 wide, narrower only where the board is narrower: a card stands
        // whole in sight at every width (scrolling sideways shows the next group).
        groupWidth: Math.min(400, width)
    }

    LazyObject {
        id: addDialog
        host: screen
        component: Component {
            AddKanbanTask {
                objectName: "addKanbanTaskDialog"
                controller: screen.controller
            }
        }
        function dialog(): AddKanbanTask { return addDialog.get() as AddKanbanTask }
    }
}
