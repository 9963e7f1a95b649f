#pragma once

#include <QStringList>

#include <functional>

class QQuickItem;
class QQuickWindow;

/// What a screen reader could not tell apart, or a keyboard could not reach,
/// in everything shown in the window (the frame, the page and the open pop-ups
/// and dialogs), one line per fault naming the item:
/// - an item the user can operate (a button, a link, a field, a drop-down, a
///   check box, a switch, a menu entry, a list's option, anything that takes
///   the focus by Tab) or a dialog, with no accessible name or no role of its
///   kind;
/// - two such items side by side (one parent, in the window or in the
///   reader's tree) with the same role and name;
/// - the same role and name on two rows of one list or table: an action
///   repeated on every row names its row;
/// - a name that reads as an identifier (a UUID, a JSON text, a machine-made
///   file name or number);
/// - "Press" listed twice among an item's actions, offered by a text, or
///   doing nothing;
/// - a check box or switch published as a plain button (not checkable), or
///   an on/off button published as a push button;
/// - a state not heard as it is drawn: a control turned off heard as on, a
///   pop-up that blocks the page not modal, a read-only text editable, a
///   drop-down that does not say whether its list is open, an alert without
///   words;
/// - a control inside a control, or a menu entry, drop-down or tab a reader
///   cannot press by its action;
/// - an item Tab reaches that a reader never meets (out of the tree, or
///   without a role);
/// - an item that answers a click (a mouse area or tap handler with a click
///   handler) that neither it nor an item around it takes the focus by Tab:
///   the keyboard cannot reach what it does;
/// - a name that carries markup where the item does not draw it as written;
/// - a field named by its placeholder while a label is drawn just above or
///   before it, or by a placeholder not drawn while it holds text;
/// - a pop-up described by words it does not show;
/// - a row (a list's entry, a table's row) whose name leaves out a text it
///   shows;
/// - a window with no heading shown.
/// Then it opens, one at a time, every pop-up that what is shown can open (a
/// drop-down's list, a date or time field's picker, a menu button's or an
/// anchored menu's menu, and the dialogs a page builds when first asked for,
/// with the pop-ups of their own fields) and checks each while it is open, then
/// closes it again.
/// It asks Qt for the names it publishes over the platform's accessibility
/// bridge; as there, a toolkit button without a name of the view's is named by
/// its text and a dialog by its title.
/// `openersIn` limits where the pop-ups' openers are looked for (a page, so
/// that the frame's menus are not opened again with every page); by default
/// the whole window.
[[nodiscard]] QStringList accessibilityFaults(QQuickWindow* window, QQuickItem* openersIn = nullptr);

/// The same for what is shown now, without opening anything and without the
/// heading: the check of one open pop-up.
[[nodiscard]] QStringList shownAccessibilityFaults(QQuickWindow* window);

/// Opens, one at a time, every dialog built when first asked for (LazyObject)
/// within `scope` (by default the whole window), as accessibilityFaults()
/// does: `check` gets each while it is open, with what to call it and its
/// content item; then it closes again.
void eachPageDialog(QQuickWindow* window, QQuickItem* scope,
                    const std::function<void(const QString& what, QQuickItem* content)>& check);
