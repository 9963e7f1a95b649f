import QtQuick
import Norvia
import Norvia.Core

// One rich-text editor: the formatting tool bar (with undo and redo) over a
// native text area at least 300 high, started from a heading and a sample
// sentence. Nothing typed is kept; the editor's events go to its logging
// category.
GalleryPage {
    id: screen
    objectName: "EditorScreen"
    readonly property EditorController controller: ControllerRegistry.put("EditorController", "") as EditorController
    title: "Editors"
    section: "Forms"
    panels: true

    MyFlexItem {
        RichTextEditor {
            objectName: "pageEditor"
            controller: screen.controller.htmlEditorController
            placeholderText: "Hint text goes here"
            accessibleName: "Editor"
            minimumHeight: 300
            undoButtons: true
            textWeight: 600
            hintWeight: 400
            loading: !(screen.controller.htmlEditorController && screen.controller.htmlEditorController.loaded)
        }
    }
}
