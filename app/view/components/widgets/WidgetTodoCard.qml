pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia
import Norvia.Core

// The to-do card: "N remaining" (every item counts) and "Archive" (empties
// the list), the items with their check boxes (a ticked item is struck
// through), and an input row whose "Add" appends the text and clears it.
GallerySection {
    id: card

    required property WidgetsController controller

    WidgetCardTitle {
        title: "TODO"
    }

    RowLayout {
        Layout.fillWidth: true
        MyText {
            objectName: "todoRemaining"
            Layout.fillWidth: true
            text: card.controller.remaining + " remaining"
            type: "bodyMedium"
            fontWeight: 600
            xMuted: true
            maxLines: 1
            overflow: "ellipsis"
        }
        MyButton {
            objectName: "todoArchive"
            form: "rounded"
            elevation: 0
            borderRadiusAll: 8
            backgroundColor: Theme.contentTheme.primary
            onClicked: card.controller.archiveTodos()
            MyText {
                text: "Archive"
                type: "bodyMedium"
                fontWeight: 600
                color: "white"
                softWrap: false
            }
        }
    }

    ListView {
        id: todoList
        objectName: "todoList"
        Layout.fillWidth: true
        Layout.preferredHeight: 276
        clip: true
        model: card.controller.todos
        boundsBehavior: Flickable.StopAtBounds
        delegate: RowLayout {
            id: todo
            required property int index
            required property string text
            required property bool done
            width: todoList.width
            spacing: 12
            MyCheckBox {
                objectName: "todoCheck:" + todo.text
                Accessible.name: todo.text
                checked: todo.done
                onToggled: card.controller.toggleTodoStatus(todo.index)
            }
            MyText {
                objectName: "todoText"
                Layout.fillWidth: true
                text: todo.text
                decoration: todo.done ? "lineThrough" : "none"
                maxLines: 2
                overflow: "ellipsis"
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        TextField {
            id: input
            cursorDelegate: FieldCursor {}
            objectName: "todoInput"
            Layout.fillWidth: true
            text: card.controller.todoController.text
            onTextEdited: card.controller.todoController.text = input.text
            placeholderText: "Add new todo"
            placeholderTextColor: Theme.placeholderText
            Accessible.name: input.placeholderText
            font.family: ChartKit.font(12, 500).family
            font.pixelSize: 12
            padding: 16
            selectByMouse: true
            background: FieldOutline {
                focused: input.activeFocus
            }
        }
        MyButton {
            objectName: "todoAdd"
            form: "rounded"
            elevation: 0
            borderRadiusAll: 4
            padding: 19
            backgroundColor: Theme.contentTheme.primary
            onClicked: {
                card.controller.addTodo(card.controller.todoController.text)
                card.controller.todoController.clear()
            }
            MyText {
                text: "Add"
                type: "bodyMedium"
                fontWeight: 600
                color: "white"
                softWrap: false
            }
        }
    }
}
