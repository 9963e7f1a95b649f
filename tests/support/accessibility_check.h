#pragma once

#include <QStringList>

class QQuickWindow;

/// What a screen reader could not tell apart in everything shown in the
/// window (the frame, the page and the open pop-ups and dialogs), one line per
/// fault naming the item:
/// - an item the user can operate (a button, a link, a field, a drop-down, a
///   check box, a switch, a menu entry, anything that takes the focus by Tab)
///   or a dialog, with no accessible name or no role of its kind;
/// - two such items side by side (one parent) with the same role and name;
/// - the same role and name on two rows of one list or table: an action
///   repeated on every row names its row.
/// It asks Qt for the names it publishes over the platform's accessibility
/// bridge; as there, a toolkit button without a name of the view's is named by
/// its text and a dialog by its title, and a password field, which Qt
/// publishes without a name, by its description.
[[nodiscard]] QStringList accessibilityFaults(QQuickWindow* window);
