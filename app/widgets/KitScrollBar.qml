import QtQuick
import QtQuick.Controls

// The kit's scroll bar: there only while its view has more than it shows. An
// idle bar is drawn clear but still takes the presses on its strip (a row's
// right edge, a field's foot); off, it takes none. While it shows it takes
// the presses on its strip, so the view leaves it that room (`room`).
//   room   the width of a vertical bar (the height of a horizontal one) while
//          it shows; 0 while it is off
ScrollBar {
    id: bar

    readonly property real room: bar.policy === ScrollBar.AlwaysOff ? 0
                                 : bar.vertical ? bar.width : bar.height

    policy: bar.size < 1.0 ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
}
