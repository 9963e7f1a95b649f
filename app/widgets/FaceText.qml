pragma Singleton
import QtQuick

// The words of a control whose face is built of other items (a MyButton's
// content, a MenuButton's face): the first text shown in it, or the first
// text at all while none is shown (a label hidden behind a spinner). Glyphs
// (MyIcon) say nothing. A screen reader names the control by them.
QtObject {
    // Names a pop-up (a menu's, a drawer) for a reader: the name is held by the
    // pop-up's own item, the one in the window's overlay (a pop-up is no item).
    function namePopup(contentItem: Item, name: string): void {
        FaceText.describePopup(contentItem, name, "")
    }

    // Names a pop-up and gives it a description (a dialog's question or first
    // text), which a reader speaks after the name as the dialog opens.
    function describePopup(contentItem: Item, name: string, description: string): void {
        let item = contentItem
        while (item.parent !== null && !String(item.parent).startsWith("QQuickOverlay"))
            item = item.parent
        item.Accessible.name = name
        item.Accessible.description = description
    }

    // The last segment of a URL's path (a picture's file name), for a control
    // that names the picture it acts on.
    function fileName(url: string): string {
        const path = String(url).replace(/[?#].*$/, "")
        return path.substring(path.lastIndexOf("/") + 1)
    }

    // A record as a reader hears it: its parts, the empty ones left out,
    // joined by commas ("Picture 3, Leaves, Dec 15, 2026 04:10 PM").
    function spoken(parts: var): string {
        const said = []
        for (let i = 0; i < parts.length; ++i) {
            const part = String(parts[i] ?? "").trim()
            if (part.length > 0)
                said.push(part)
        }
        return said.join(", ")
    }

    // The first text shown in the item (none while none is shown): what a
    // dialog's content says first, read once it shows.
    function shown(item: Item): string {
        return FaceText._find(item, true)
    }

    function of(face: var): string {

        const text = face["text"]
        if (face["code"] === undefined && typeof text === "string" && text.trim().length > 0)
            return text.trim()
        return _find(face, true) || _find(face, false)
    }

    function _find(item: Item, shownOnly: bool): string {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (shownOnly && !child.visible)
                continue
            if (child.code === undefined && typeof child.text === "string" && child.text.trim().length > 0)
                return child.text.trim()
            const inner = _find(child, shownOnly)
            if (inner.length > 0)
                return inner
        }
        return ""
    }
}
