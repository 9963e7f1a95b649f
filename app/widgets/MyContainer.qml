import QtQuick
import Norvia.Core

// MyContainer: a decorated box around its children.
//   borderRadius     per-corner radii {topLeft, topRight, bottomLeft, bottomRight}
//   borderRadiusAll  one radius for every corner (default 4)
//   paddingAll       default 16; `padding` (a number or MySpacing insets) wins
//   marginAll        default 0; `margin` (a number or MySpacing insets) wins
//   color            default the theme's card colour
//   bordered         draw a border (default off); `border` {width, color}
//                    wins over a 1-pixel border in `borderColor` (default the
//                    theme's divider colour); off ignores both. The border's
//                    width adds to the padding
//   clipBehavior     "none" (default), "hardEdge", "antiAlias": clip children
//   shape            "rectangle" (default) or "circle" (no corner radii)
//   width, height    fixed size; otherwise the children's implicit width and
//                    height plus padding and border
//   alignment        Qt.Align… flags placing the (first) child
//   onTap            tap handler; a tap draws no feedback
KitBox {
    borderRadiusAll: Theme.containerRadius
}
