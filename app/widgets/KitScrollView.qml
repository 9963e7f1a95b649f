import QtQuick
import QtQuick.Controls

// The kit's scroll view over a text area or a body that wraps: it scrolls up
// and down only, its bar is there only while its content outgrows it (an idle
// bar, drawn clear, would still take the presses on its strip: a field's
// right edge, its foot), and the content keeps the bar's strip free
// (`barRoom`), whether it shows or not, so a text does not wrap anew as its
// bar comes. It takes the wheel only while its content outgrows it;
// otherwise the wheel goes on to what holds it (a dialog's body, the page): a
// scroll view keeps every wheel that reaches it, and its view takes one
// whenever its content's height differs from its own, taller or not.
//   overflows   its content is taller than it
//   barRoom     the width of the strip the bar takes when it shows
ScrollView {
    id: view

    readonly property bool overflows: view.contentHeight > view.availableHeight + 0.5
    readonly property real barRoom: view.ScrollBar.vertical.implicitWidth

    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
    ScrollBar.vertical.policy: view.overflows ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
    wheelEnabled: view.overflows

    Binding {
        target: view.contentItem
        property: "interactive"
        value: view.overflows
    }
}
