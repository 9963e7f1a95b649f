import QtQuick
import Norvia.Core

// MyFlex: the 12-column responsive grid. Its children are MyFlexItem cells;
// the screen class comes from the window's width, the pixel widths from the
// grid's own width (floor(width × columns ÷ 12)).
//   spacing            space between boxes and the gutter width; unset: no
//                      space between boxes and the standard 24 gutter
//   contentPadding     true (default): half a gutter on both sides of every
//                      cell; false: none at the outer edges of a row
//   wrapAlignment      "start" (default), "end", "center", "spaceBetween",
//                      "spaceAround", "spaceEvenly"
//   wrapCrossAlignment "start" (default), "end", "center"
//   runAlignment       "start" (default), "end", "center"
//   screenMediaType    the current class, read-only
// Rows are 24 apart; the grid's height follows its rows.
FlexGrid {
}
