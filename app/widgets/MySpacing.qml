pragma Singleton
import QtQuick

// MySpacing: the kit's insets, as {left, top, right, bottom} objects that
// MyContainer, MyCard and MyButton take as `padding` / `margin`.
//   zero()            0 on every side
//   all(v)            v on every side
//   x(v)              left and right v
//   y(v)              top and bottom v
//   xy(x, y)          left and right x, top and bottom y
//   symmetric(v)      top and bottom v
//   only({top, right, bottom, left})   the sides given (others 0)
//   nTop(v)           every side but the top
//   nBottom(v)        every side but the bottom
//   safeAreaTop()     the window's top safe-area inset (0 on the desktop)
//   insets(value, fallback)   a number or an insets object made complete;
//                             undefined gives `fallback`
// Gaps between items: the layouts' own `spacing`, or an empty
// `Item { implicitHeight: h }` / `Item { implicitWidth: w }` (height(h),
// width(w) and empty() give these sizes as {width, height}).
QtObject {
    function box(left: real, top: real, right: real, bottom: real): var {
        return { left: left, top: top, right: right, bottom: bottom }
    }
    function zero(): var { return box(0, 0, 0, 0) }
    function all(v: real): var { return box(v, v, v, v) }
    function x(v: real): var { return box(v, 0, v, 0) }
    function y(v: real): var { return box(0, v, 0, v) }
    function xy(h: real, v: real): var { return box(h, v, h, v) }
    function symmetric(v: real): var { return box(0, v, 0, v) }
    function only(sides: var): var {
        const s = sides || {}
        return box(s.left || 0, s.top || 0, s.right || 0, s.bottom || 0)
    }
    function nTop(v: real): var { return box(v, 0, v, v) }
    function nBottom(v: real): var { return box(v, v, v, 0) }
    function safeAreaTop(): real { return 0 }
    function height(h: real): var { return { width: 0, height: h } }
    function width(w: real): var { return { width: w, height: 0 } }
    function empty(): var { return { width: 0, height: 0 } }
    function insets(value: var, fallback: var): var {
        if (value === undefined || value === null)
            return fallback
        if (typeof value === "number")
            return all(value)
        return only(value)
    }
}
