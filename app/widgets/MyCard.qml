import QtQuick
import Norvia.Core

// MyCard: a box with one soft shadow.
//   borderRadiusAll  default 4
//   paddingAll       default 16 (most pages set 24); `padding` wins
//   marginAll        default 0; `margin` wins
//   color            default the theme's card colour
//   clipBehavior     "none" (default), "hardEdge", "antiAlias"
//   shadow           a MyShadow (default elevation 3 at the bottom), e.g.
//                    `shadow: MyShadow { elevation: 0.7 }`; drawn in the
//                    theme's shadow colour at alpha 25
//   width, height    fixed size; otherwise the children's implicit width and
//                    height plus padding
//   onTap            tap handler; a tap draws no feedback
KitBox {
    borderRadiusAll: Theme.cardRadius
    shadow: MyShadow {}
    // A card's controls stand together for a reader, apart from another
    // card's (two cards may each hold an "Export").
    Accessible.role: Accessible.Grouping
}
