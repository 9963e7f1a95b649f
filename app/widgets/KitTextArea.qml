import QtQuick
import QtQuick.Controls

// The kit's multi-line text field: Tab and Shift+Tab move on to the next and
// the previous control instead of typing a tab (Ctrl+Tab too, as everywhere
// else), so the keyboard never stays caught in it; its hint wraps, whole. Put it in a KitScrollView
// when its text may outgrow it, its `rightPadding` keeping the bar's strip
// (the view's `barRoom`) free.
TextArea {
    id: area

    function leave(forward: bool): void {
        const next = area.nextItemInFocusChain(forward)
        if (next)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    wrapMode: TextEdit.Wrap
    // Its hint wraps as its text does (the style draws it on one line, cut).
    Component.onCompleted: {
        for (let i = 0; i < area.children.length; ++i) {
            const child = area.children[i]
            if (child["elide"] !== undefined && child["wrapMode"] !== undefined)
                child["wrapMode"] = Text.Wrap
        }
    }
    selectByMouse: true
    cursorDelegate: FieldCursor {}
    Keys.onTabPressed: event => {
        area.leave(true)
        event.accepted = true
    }
    Keys.onBacktabPressed: event => {
        area.leave(false)
        event.accepted = true
    }
}
