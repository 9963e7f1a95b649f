pragma Singleton
import QtQuick

// The page frames' measures, shared by the frames and the pages inside them.
// `large` follows the window: the root view keeps it up to date.
QtObject {
    /// Windows from this width get the left menu and the top bar.
    readonly property int breakpoint: 769
    readonly property real topBarHeight: 70
    readonly property real smallBarHeight: 56
    readonly property real leftBarWidth: 240
    readonly property real condensedLeftBarWidth: 60
    /// The signed-in frame is in its large form.
    property bool large: true
}
