#include "accessibility_check.h"

#include <QAccessible>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

bool operable(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Dial:
    case QAccessible::PageTab:
    case QAccessible::ListItem:
    case QAccessible::Row:
    case QAccessible::Dialog:
    case QAccessible::PopupMenu:
      return true;
    default:
      return false;
  }
}

/// Whether the user can operate the item: it takes the focus by Tab, or it is
/// a toolkit button or an editable text.
bool takesInput(const QQuickItem* item) {
  if (item->activeFocusOnTab()) return true;
  if (item->inherits("QQuickAbstractButton")) return true;
  if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
    return !item->property("readOnly").toBool();
  return false;
}

QString describe(const QQuickItem* item) {
  QStringList path;
  for (const QQuickItem* at = item; at != nullptr && path.size() < 4; at = at->parentItem()) {
    if (!at->objectName().isEmpty())
      path.prepend(at->objectName());
    else if (at == item)
      path.prepend(QString::fromLatin1(at->metaObject()->className()).section(QLatin1Char('_'), 0, 0));
  }
  return path.join(QLatin1Char('/'));
}

QString roleName(QAccessible::Role role) {
  static const QHash<int, QString> names = {
      {QAccessible::Button, QStringLiteral("button")},       {QAccessible::CheckBox, QStringLiteral("check box")},
      {QAccessible::RadioButton, QStringLiteral("radio")},   {QAccessible::ComboBox, QStringLiteral("drop-down")},
      {QAccessible::EditableText, QStringLiteral("field")}, {QAccessible::Link, QStringLiteral("link")},
      {QAccessible::MenuItem, QStringLiteral("menu entry")}, {QAccessible::ButtonMenu, QStringLiteral("menu button")},
      {QAccessible::Slider, QStringLiteral("slider")},       {QAccessible::PageTab, QStringLiteral("tab")},
      {QAccessible::ListItem, QStringLiteral("list item")},  {QAccessible::Row, QStringLiteral("row")},
      {QAccessible::Dialog, QStringLiteral("dialog")},       {QAccessible::PopupMenu, QStringLiteral("menu")},
  };
  return names.value(role, QStringLiteral("role %1").arg(int(role)));
}

/// The delegate of a list or table that holds the item, and its view; none
/// outside one.
std::pair<const QQuickItem*, const QQuickItem*> rowOf(const QQuickItem* item) {
  for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
    const QQuickItem* content = at->parentItem();
    const QQuickItem* view = content != nullptr ? content->parentItem() : nullptr;
    if (view != nullptr && view->inherits("QQuickItemView")) return {at, view};
  }
  return {nullptr, nullptr};
}

struct Named {
  const QQuickItem* item;
  QAccessible::Role role;
  QString name;
};

void collect(QQuickItem* item, QList<Named>& found, QStringList& faults) {
  if (item == nullptr || !item->isVisible() || item->opacity() <= 0.01) return;
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
  // Ignored by the accessibility bridge, with everything inside it.
  if (accessible != nullptr && accessible->state().invisible) return;
  if (item->isEnabled() && item->width() > 0 && item->height() > 0 && accessible != nullptr) {
    const QAccessible::Role role = accessible->role();
    if (operable(role) || takesInput(item)) {
      QString name = accessible->text(QAccessible::Name).trimmed();
      // With a reader listening, a toolkit button takes its text for its name
      // and a dialog its title, unless the view gives another.
      if (name.isEmpty() && item->inherits("QQuickAbstractButton"))
        name = item->property("text").toString().trimmed();
      if (name.isEmpty() && item->inherits("QQuickPopupItem") && item->parent() != nullptr)
        name = item->parent()->property("title").toString().trimmed();
      // Any role a reader can speak: a list, a map, a column's heading that
      // takes the focus are not buttons, but say what they are.
      const bool hasRole = role != QAccessible::NoRole && role != QAccessible::Client;
      if (!hasRole)
        faults << QStringLiteral("no role: %1").arg(describe(item));
      else if (name.isEmpty())
        faults << QStringLiteral("unnamed %1: %2").arg(roleName(role), describe(item));
      else
        found.append({item, role, name});
    }
  }
  for (QQuickItem* child : item->childItems()) collect(child, found, faults);
}

}  // namespace

QStringList accessibilityFaults(QQuickWindow* window) {
  QStringList faults;
  if (window == nullptr) return faults;
  // Qt's controls publish their roles once a reader listens.
  if (!QAccessible::isActive()) QAccessible::setActive(true);
  QList<Named> found;
  collect(window->contentItem(), found, faults);
  for (qsizetype i = 0; i < found.size(); ++i) {
    const Named& a = found.at(i);
    for (qsizetype j = i + 1; j < found.size(); ++j) {
      const Named& b = found.at(j);
      // Two rows of the same texts are the same record twice: the reader reads both.
      if (a.role != b.role || a.name != b.name || a.role == QAccessible::Row) continue;
      if (a.item->parentItem() == b.item->parentItem()) {
        faults << QStringLiteral("two %1s named \"%2\" side by side: %3").arg(roleName(a.role), a.name, describe(a.item));
        continue;
      }
      const auto [rowA, viewA] = rowOf(a.item);
      const auto [rowB, viewB] = rowOf(b.item);
      if (viewA != nullptr && viewA == viewB && rowA != rowB)
        faults << QStringLiteral("the %1 \"%2\" does not name its row: %3").arg(roleName(a.role), a.name, describe(a.item));
    }
  }
  faults.removeDuplicates();
  return faults;
}
