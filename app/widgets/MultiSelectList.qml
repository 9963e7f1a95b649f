pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Norvia.Core

// A list of choices of which any number can be chosen, each row with its check
// box; its rows are made only as they scroll into view, so a long catalogue
// costs nothing until it is seen. It takes the keyboard focus as one control:
// Up and Down move through the rows, Space or Enter chooses or lets go the
// current row; a click does the same for the row clicked. Each row's
// objectName is the list's objectName + ":" + the row's value.
//   model        the choices (a RecordListModelBase)
//   textRole     the role a row shows (default "name")
//   valueRole    the role that identifies a choice (default "recordId")
//   selected     the chosen values (an array, in any order)
//   visibleRows  rows shown before the list scrolls (default 6)
//   signal toggled(var value)   a row was chosen or let go
//   accessibleName  what a reader calls the list (its label)
//   rewind()     back to the first row (a form opened anew)
Rectangle {
    id: multi

    property RecordListModelBase model
    property string textRole: "name"
    property string valueRole: "recordId"
    property var selected: []
    property int visibleRows: 6
    property real rowHeight: 40
    property string accessibleName
    readonly property alias list: rows
    readonly property var _border: rows.activeFocus ? UIMixin.focusedInputBorder : UIMixin.outlineInputBorder

    signal toggled(var value)

    function rewind(): void {
        rows.currentIndex = rows.count > 0 ? 0 : -1
        rows.positionViewAtBeginning()
    }

    implicitHeight: Math.max(1, Math.min(rows.count, multi.visibleRows)) * multi.rowHeight + 2 * border.width
    color: "transparent"
    radius: multi._border.radius
    border.width: rows.activeFocus ? Math.max(2, multi._border.width) : multi._border.width
    border.color: multi._border.color

    ListView {
        id: rows
        objectName: multi.objectName.length > 0 ? multi.objectName + "Rows" : ""
        anchors.fill: parent
        anchors.margins: multi.border.width
        clip: true
        model: multi.model
        activeFocusOnTab: true
        keyNavigationEnabled: true
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        // A reader meets the rows as a list's (told of the current one as it moves).
        Accessible.role: Accessible.List
        Accessible.name: multi.accessibleName
        ScrollBar.vertical: KitScrollBar { id: rowsBar }

        // Coming in by the keyboard, there is always a row to act on.
        onActiveFocusChanged: if (rows.activeFocus && rows.currentIndex < 0 && rows.count > 0) rows.currentIndex = 0

        function toggleCurrent(): void {
            if (rows.currentIndex >= 0 && rows.currentIndex < rows.count)
                multi.toggled(multi.model.get(rows.currentIndex)[multi.valueRole])
        }
        Keys.onSpacePressed: rows.toggleCurrent()
        Keys.onReturnPressed: rows.toggleCurrent()
        Keys.onEnterPressed: rows.toggleCurrent()

        delegate: Item {
            id: choice

            required property var model
            required property int index
            readonly property var value: choice.model[multi.valueRole]
            readonly property bool checked: multi.selected.indexOf(choice.value) >= 0
            readonly property bool current: rows.activeFocus && rows.currentIndex === choice.index

            objectName: multi.objectName + ":" + choice.value
            // Beside the bar while it shows, which takes its own strip.
            width: rows.width - rowsBar.room
            height: multi.rowHeight
            Accessible.role: Accessible.CheckBox
            Accessible.name: label.text
            Accessible.checked: choice.checked
            // A reader's press or toggle chooses the row, or lets it go.
            function accessiblePressAction(): void { choice.choose() }
            function accessibleToggleAction(): void { choice.choose() }
            function choose(): void {
                rows.currentIndex = choice.index
                multi.toggled(choice.value)
            }

            Rectangle {
                anchors.fill: parent
                color: choice.current ? Theme.withAlpha(Theme.primaryColor, 40)
                     : hover.hovered ? Theme.withAlpha(Theme.primaryColor, 18) : "transparent"
            }
            Rectangle {
                id: box
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                radius: 4
                color: choice.checked ? Theme.primaryColor : "transparent"
                border.width: 2
                border.color: choice.checked ? Theme.primaryColor : Theme.contentTheme.muted
                MyIcon {
                    anchors.centerIn: parent
                    visible: choice.checked
                    name: "check"
                    size: 14
                    color: Theme.contentTheme.primaryForeground
                }
            }
            MyText {
                id: label
                x: box.x + box.width + 12
                width: choice.width - x - 12
                anchors.verticalCenter: parent.verticalCenter
                text: choice.model[multi.textRole] ?? ""
                maxLines: 1
                softWrap: false
                overflow: "ellipsis"
            }
            HoverHandler {
                id: hover
                cursorShape: Qt.PointingHandCursor
            }
            TapHandler {
                onTapped: {
                    rows.forceActiveFocus(Qt.MouseFocusReason)
                    choice.choose()
                }
            }
        }
    }
}
