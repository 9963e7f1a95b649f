pragma Singleton
import QtQuick

// The words of a control whose face is built of other items (a MyButton's
// content, a MenuButton's face): the first text shown in it, or the first
// text at all while none is shown (a label hidden behind a spinner). Glyphs
// (MyIcon) say nothing. A screen reader names the control by them.
QtObject {
    function of(face: Item): string {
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
