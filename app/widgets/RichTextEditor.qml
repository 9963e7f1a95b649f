pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Norvia.Core

// A rich-text editor in a bordered box: a formatting tool bar (bold, italic,
// underline, heading 1 and 2, plain paragraph, bulleted and numbered lists,
// the four alignments; undo and redo on request) over a native text area in
// rich text. Both work through a RichTextEditorController, which gives the
// area its starting content each time the editor is built. Pasted or dropped
// HTML goes through the controller, which cleans it first (no scripts, event
// attributes, "javascript:"/"data:" links or pictures).
//   controller      the RichTextEditorController
//   placeholderText the hint shown while the area is empty (a reader hears it
//                   as the area's description)
//   accessibleName  what a reader calls the area: what it holds ("Message"),
//                   never its hint, which is not drawn while it holds text
//   editorHeight    the area's height (default 150)
//   minimumHeight   when above 0, the area grows with its text from this height
//                   instead of keeping `editorHeight`
//   loading         a thin spinner over the area
//   textWeight      the weight of the area's text (400)
//   hintWeight      the weight of the hint (600)
//   undoButtons     undo and redo at the tool bar's end (default false)
//   textArea        the TextArea
// objectNames: the editor's objectName + "Area", + "Tool:" and the tool's name
// ("bold", "italic", "underline", "h1", "h2", "paragraph", "bullet",
// "numbered", "left", "center", "right", "justify", "undo", "redo"), + "Box"
// (the area's box) and + "Hint".
// The area's signals (text, focus, selection, height, editing done) go to the
// controller, which writes them to its events category (off by default).
Rectangle {
    id: editor

    property RichTextEditorController controller
    property string placeholderText
    property string accessibleName
    property real editorHeight: 150
    property real minimumHeight: 0
    property bool loading: false
    property bool undoButtons: false
    property int textWeight: 400
    property int hintWeight: 600
    readonly property alias textArea: area

    readonly property var _tools: {
        // `label`: what a reader hears, in the current language; `kind`: a
        // style turned on and off ("toggle", a check box for a reader), one
        // of a set ("choice", a radio button), or an action.
        const tools = [
            { "name": "bold", "glyph": "bold", "label": qsTrId("editor_bold"), "kind": "toggle" },
            { "name": "italic", "glyph": "italic", "label": qsTrId("editor_italic"), "kind": "toggle" },
            { "name": "underline", "glyph": "underline", "label": qsTrId("editor_underline"), "kind": "toggle" },
            { "name": "h1", "glyph": "h1", "label": qsTrId("editor_heading_1"), "kind": "choice" },
            { "name": "h2", "glyph": "h2", "label": qsTrId("editor_heading_2"), "kind": "choice" },
            { "name": "paragraph", "glyph": "paragraph", "label": qsTrId("editor_paragraph"), "kind": "choice" },
            { "name": "bullet", "glyph": "listUnordered", "label": qsTrId("editor_bulleted_list"), "kind": "toggle" },
            { "name": "numbered", "glyph": "listOrdered", "label": qsTrId("editor_numbered_list"), "kind": "toggle" },
            { "name": "left", "glyph": "alignLeft", "label": qsTrId("editor_align_left"), "kind": "choice" },
            { "name": "center", "glyph": "alignCenter", "label": qsTrId("editor_align_center"), "kind": "choice" },
            { "name": "right", "glyph": "alignRight", "label": qsTrId("editor_align_right"), "kind": "choice" },
            { "name": "justify", "glyph": "alignJustify", "label": qsTrId("editor_justify"), "kind": "choice" }]
        if (editor.undoButtons)
            tools.push({ "name": "undo", "glyph": "arrowGoBackLine", "label": qsTrId("editor_undo"), "kind": "action" },
                       { "name": "redo", "glyph": "arrowGoForwardLine", "label": qsTrId("editor_redo"), "kind": "action" })
        return tools
    }

    function toolActive(name: string): bool {
        const c = editor.controller
        if (!c)
            return false
        switch (name) {
        case "bold": return c.bold
        case "italic": return c.italic
        case "underline": return c.underline
        case "h1": return c.heading === 1
        case "h2": return c.heading === 2
        case "paragraph": return c.heading === 0
        case "bullet": return c.list === "bullet"
        case "numbered": return c.list === "numbered"
        case "left": case "center": case "right": case "justify": return c.alignment === name
        }
        return false
    }

    function toolEnabled(name: string): bool {
        if (name === "undo")
            return area.canUndo
        if (name === "redo")
            return area.canRedo
        return editor.controller !== null
    }

    function applyTool(name: string): void {
        const c = editor.controller
        if (name === "undo")
            area.undo()
        else if (name === "redo")
            area.redo()
        else if (!c)
            return
        else if (name === "bold")
            c.toggleBold()
        else if (name === "italic")
            c.toggleItalic()
        else if (name === "underline")
            c.toggleUnderline()
        else if (name === "h1")
            c.setHeading(1)
        else if (name === "h2")
            c.setHeading(2)
        else if (name === "paragraph")
            c.setHeading(0)
        else if (name === "bullet" || name === "numbered")
            c.toggleList(name)
        else
            c.setAlignment(name)
    }

    implicitWidth: 300
    implicitHeight: column.implicitHeight + 2
    color: "transparent"
    radius: 4
    border.width: 1
    border.color: Theme.theme.dividerColor

    ColumnLayout {
        id: column
        x: 1
        y: 1
        width: editor.width - 2
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: toolFlow.implicitHeight + 16
            color: Theme.contentTheme.background

            Flow {
                id: toolFlow
                x: 8
                y: 8
                width: parent.width - 16
                spacing: 2

                Repeater {
                    model: editor._tools
                    delegate: Rectangle {
                        id: tool
                        required property var modelData
                        readonly property bool active: editor.toolActive(tool.modelData.name)
                        objectName: editor.objectName + "Tool:" + tool.modelData.name
                        width: 30
                        height: 30
                        radius: 4
                        enabled: editor.toolEnabled(tool.modelData.name)
                        opacity: tool.enabled ? 1 : 0.4
                        color: tool.active ? Theme.withAlpha(Theme.primaryColor, 40)
                                           : toolTap.containsMouse ? Theme.withAlpha(Theme.contentTheme.backgroundForeground, 20)
                                                                   : "transparent"
                        activeFocusOnTab: true
                        // An on/off tool says whether it is on (Qt 6.4's bridge
                        // has no toggle button: a check box, or a radio button
                        // for one of a set).
                        Accessible.role: tool.modelData.kind === "toggle" ? Accessible.CheckBox
                                       : tool.modelData.kind === "choice" ? Accessible.RadioButton : Accessible.Button
                        function accessiblePressAction(): void { editor.applyTool(tool.modelData.name) }
                        function accessibleToggleAction(): void { editor.applyTool(tool.modelData.name) }
                        Accessible.name: tool.modelData.label
                        Accessible.checked: tool.active
                        Keys.onReturnPressed: editor.applyTool(tool.modelData.name)
                        Keys.onSpacePressed: editor.applyTool(tool.modelData.name)

                        MyIcon {
                            anchors.centerIn: parent
                            set: "line"
                            name: tool.modelData.glyph
                            size: 18
                            color: Theme.contentTheme.backgroundForeground
                        }
                        MouseArea {
                            id: toolTap
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            // The area keeps the focus and its selection.
                            onPressed: mouse => mouse.accepted = true
                            onClicked: editor.applyTool(tool.modelData.name)
                        }
                        FocusRing {}
                    }
                }
            }
        }

        Rectangle {
            id: areaBox
            objectName: editor.objectName + "Box"
            Layout.fillWidth: true
            onHeightChanged: if (editor.controller && editor.controller.loaded) editor.controller.reportHeight(areaBox.height)
            Layout.preferredHeight: editor.minimumHeight > 0
                                    ? Math.max(editor.minimumHeight, area.implicitHeight)
                                    : editor.editorHeight
            color: Theme.contentTheme.background

            KitScrollView {
                id: scroller
                anchors.fill: parent

                KitTextArea {
                    id: area
                    cursorDelegate: FieldCursor {}
                    objectName: editor.objectName + "Area"
                    textFormat: TextEdit.RichText
                    wrapMode: TextEdit.Wrap
                    selectByMouse: true
                    persistentSelection: true
                    leftPadding: 10
                    topPadding: 5
                    rightPadding: Math.max(10, scroller.barRoom)
                    bottomPadding: 5
                    color: Theme.contentTheme.backgroundForeground
                    selectedTextColor: Theme.theme.colorScheme.primaryForeground
                    selectionColor: Theme.primaryColor
                    font.family: MyTextStyle.family(editor.textWeight)
                    font.pixelSize: 14
                    font.weight: editor.textWeight
                    background: null
                    Accessible.name: editor.accessibleName
                    // The hint is drawn below in its own style; the area holds it
                    // undrawn, as Qt gives a reader the area's placeholder for its
                    // description (in place of one given here) once one listens.
                    placeholderText: editor.placeholderText
                    placeholderTextColor: "transparent"
                    Accessible.description: editor.placeholderText

                    // Every paste goes through the controller, which cleans it.
                    Keys.onPressed: event => {
                        if (event.matches(StandardKey.Paste) && editor.controller) {
                            editor.controller.paste()
                            event.accepted = true
                        }
                    }
                    onTextChanged: if (editor.controller) editor.controller.reportTextChanged()
                    onActiveFocusChanged: if (editor.controller) editor.controller.reportFocus(area.activeFocus)
                    onSelectionStartChanged: area.reportSelection()
                    onSelectionEndChanged: area.reportSelection()
                    onCursorPositionChanged: area.reportSelection()
                    onEditingFinished: if (editor.controller) editor.controller.reportEditingFinished()
                    function reportSelection(): void {
                        if (editor.controller)
                            editor.controller.reportSelection(area.selectionStart, area.selectionEnd - area.selectionStart)
                    }

                    Component.onCompleted: if (editor.controller) editor.controller.document = area.textDocument
                    Component.onDestruction: {
                        if (editor.controller && editor.controller.document === area.textDocument)
                            editor.controller.document = null
                    }

                    // The middle button's paste (the selection clipboard) is
                    // not offered: it would bypass the cleaning.
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.MiddleButton
                    }
                }
            }

            // Links in the text are drawn in the theme's link colour.
            Binding {
                target: editor.controller
                property: "linkColor"
                value: Theme.primaryText
                when: editor.controller !== null
            }
            Binding {
                target: editor.controller
                property: "cursorPosition"
                value: area.cursorPosition
                when: editor.controller !== null
            }
            Binding {
                target: editor.controller
                property: "selectionStart"
                value: area.selectionStart
                when: editor.controller !== null
            }
            Binding {
                target: editor.controller
                property: "selectionEnd"
                value: area.selectionEnd
                when: editor.controller !== null
            }
            Connections {
                target: editor.controller
                function onCursorRequested(position: int): void {
                    area.cursorPosition = position
                }
            }

            // The hint, in bodyMedium of weight 600.
            MyText {
                objectName: editor.objectName + "Hint"
                x: area.leftPadding
                y: area.topPadding
                width: parent.width - area.leftPadding - area.rightPadding
                visible: area.length === 0 && area.preeditText.length === 0
                text: editor.placeholderText
                type: "bodyMedium"
                fontWeight: editor.hintWeight
                muted: true
                maxLines: 1
                overflow: "ellipsis"
            }

            // Dropped HTML goes through the controller too.
            DropArea {
                anchors.fill: parent
                keys: ["text/html", "text/plain"]
                onDropped: drop => {
                    if (!editor.controller)
                        return
                    area.cursorPosition = area.positionAt(drop.x - area.x, drop.y - area.y)
                    area.select(area.cursorPosition, area.cursorPosition)
                    if (drop.hasHtml)
                        editor.controller.insertHtml(drop.html)
                    else if (drop.hasText)
                        editor.controller.insertText(drop.text)
                    drop.accept(Qt.CopyAction)
                }
            }

            BusyIndicator {
                anchors.centerIn: parent
                visible: editor.loading
                running: editor.loading
                width: 32
                height: 32
            }
        }
    }
}
