#include "accessibility_check.h"

#include <algorithm>
#include <functional>

#include <QAccessible>
#include <QHash>
#include <QMetaMethod>
#include <QQuickItem>
#include <QRegularExpression>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QTextDocument>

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

/// Whether a name reads as an identifier rather than as what a person calls
/// the thing: a UUID, a JSON text, a machine-made file name or number.
bool identifierLike(const QString& name) {
  static const QRegularExpression patterns[] = {
      QRegularExpression(QStringLiteral("[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}")),
      QRegularExpression(QStringLiteral("[{\\[]\\s*\"?[\\w ]+\"?\\s*:")),
      QRegularExpression(QStringLiteral("(^|[\\s/])[\\w.-]*[0-9a-fA-F]{8,}[\\w.-]*\\.[A-Za-z0-9]{2,5}\\b")),
      QRegularExpression(QStringLiteral("\\b[0-9a-fA-F]{16,}\\b")),
  };
  return std::any_of(std::begin(patterns), std::end(patterns),
                     [&name](const QRegularExpression& pattern) { return pattern.match(name).hasMatch(); });
}

/// The item's Accessible attached object, if it has one.
QObject* attachedOf(const QQuickItem* item) {
  for (QObject* child : item->children()) {
    if (child->inherits("QQuickAccessibleAttached")) return child;
  }
  return nullptr;
}

/// What is wrong with the actions a reader is offered: "Press" twice, "Press"
/// on a text, or a "Press" that does nothing. Empty when nothing is.
QString actionFault(QQuickItem* item, QAccessibleInterface* accessible);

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
  /// The object of its parent in the reader's tree: side by side for a reader.
  const QObject* parent;
};

/// Whether a signal of the object named `signal` has a receiver (a QML
/// handler counts). QObject answers that only to itself: asked through a
/// pointer to its member, taken in a type that adds nothing to it (the
/// object is never cast to that type).
struct SignalReceivers : QObject {
  static bool connected(const QObject* object, const char* signal) {
    constexpr bool (QObject::*isConnected)(const QMetaMethod&) const = &SignalReceivers::isSignalConnected;
    const QMetaObject* type = object->metaObject();
    for (int i = 0; i < type->methodCount(); ++i) {
      const QMetaMethod method = type->method(i);
      if (method.methodType() == QMetaMethod::Signal && method.name() == signal && (object->*isConnected)(method))
        return true;
    }
    return false;
  }
};

QString actionFault(QQuickItem* item, QAccessibleInterface* accessible) {
  QAccessibleActionInterface* actions = accessible->actionInterface();
  if (actions == nullptr) return {};
  const QStringList listed = actions->actionNames();
  const qsizetype presses = listed.count(QAccessibleActionInterface::pressAction());
  if (presses > 1) return QStringLiteral("\"Press\" listed %1 times").arg(presses);
  if (presses == 0) return {};
  switch (accessible->role()) {
    case QAccessible::StaticText:
    case QAccessible::Heading:
    case QAccessible::Paragraph:
      return QStringLiteral("a text that offers \"Press\"");
    case QAccessible::Button:
    case QAccessible::Link:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton: {
      // Qt Quick lists "Press" (and "Toggle" for a check box or radio button)
      // for these roles and answers it by the item's own
      // accessiblePressAction() (accessibleToggleAction()), or the view's
      // Accessible.onPressAction (which lists it a second time). The
      // toolkit's own buttons do nothing at them in Qt 6.4: ReaderAccessible
      // answers them as a click.
      const QObject* attached = attachedOf(item);
      const bool toolkit = item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox");
      const auto answered = [&](const char* action, const char* signal) {
        return toolkit || item->metaObject()->indexOfMethod(action) >= 0 ||
               (attached != nullptr && SignalReceivers::connected(attached, signal));
      };
      if (!answered("accessiblePressAction()", "pressAction")) return QStringLiteral("a \"Press\" that does nothing");
      if (listed.contains(QAccessibleActionInterface::toggleAction()) &&
          !answered("accessibleToggleAction()", "toggleAction"))
        return QStringLiteral("a \"Toggle\" that does nothing");
      return {};
    }
    default:
      return {};
  }
}

/// Whether the keyboard reaches the item: it, or an item around it (a list
/// that moves through its rows, a calendar's grid), takes the focus by Tab.
bool reachedByTab(const QQuickItem* item) {
  for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
    if (at->activeFocusOnTab()) return true;
    const QVariant policy = at->property("focusPolicy");
    if (policy.isValid() && (policy.toInt() & Qt::TabFocus) != 0 && at->inherits("QQuickControl")) return true;
  }
  return false;
}

/// Whether the item holds, near enough to be its label, a check box or a
/// switch that Tab reaches: a tap on a toggle's text (or its row) toggles it
/// too, and the keyboard reaches the toggle itself.
bool holdsToggle(const QQuickItem* item, int depth = 3) {
  if (item == nullptr || depth < 0) return false;
  const bool toggle = item->inherits("QQuickCheckBox") || item->inherits("QQuickSwitch") ||
                     item->inherits("QQuickRadioButton") ||
                     (item->inherits("QQuickAbstractButton") && item->property("checkable").toBool());
  if (toggle && reachedByTab(item)) return true;
  const QList<QQuickItem*> children = item->childItems();
  return std::any_of(children.begin(), children.end(), [depth](const QQuickItem* c) { return holdsToggle(c, depth - 1); });
}

/// Items that answer a click the keyboard cannot reach.
void collectUnreachable(const QQuickItem* item, QStringList& faults) {
  // (A mouse area's own "enabled" hides the item's.)
  if (item->inherits("QQuickMouseArea") && item->property("enabled").toBool() &&
      SignalReceivers::connected(item, "clicked") && !reachedByTab(item->parentItem()) &&
      !holdsToggle(item->parentItem()))
    faults << QStringLiteral("clicked but not reached by Tab: %1").arg(describe(item->parentItem()));
  for (const QObject* child : item->children()) {
    if (!child->inherits("QQuickTapHandler") || !child->property("enabled").toBool()) continue;
    // The kit's boxes hand every tap on to their own signal "tap": they are
    // clickable where that has a handler.
    const QQuickItem* box = item->parentItem();
    const bool handOn = box != nullptr && box->metaObject()->indexOfSignal("tap()") >= 0;
    const bool tapped = handOn ? SignalReceivers::connected(box, "tap")
                               : SignalReceivers::connected(child, "tapped") || SignalReceivers::connected(child, "singleTapped");
    // A box's keyboard way in stands beside its content (KitTapTarget).
    const auto boxReached = [box] {
      const QList<QQuickItem*> beside = box->childItems();
      return std::any_of(beside.begin(), beside.end(), [](const QQuickItem* c) { return c->activeFocusOnTab(); });
    };
    if (tapped && !reachedByTab(item) && !(handOn && boxReached()) && !holdsToggle(item->parentItem()))
      faults << QStringLiteral("tapped but not reached by Tab: %1").arg(describe(item));
  }
}

/// The roles of a control a reader presses or toggles.
bool pressedControl(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
      return true;
    default:
      return false;
  }
}

/// Whether a control the accessible object stands for holds another control:
/// a reader meets one control twice.
bool insideControl(const QAccessibleInterface* accessible) {
  for (const QAccessibleInterface* at = accessible->parent(); at != nullptr; at = at->parent()) {
    if (pressedControl(at->role())) return true;
    if (at->role() == QAccessible::Window || at->role() == QAccessible::Dialog) return false;
  }
  return false;
}

/// What a reader is told of the item's state that is not how it is drawn
/// and acts; empty when all is told.
QString stateFaultOf(const QQuickItem* item, QAccessibleInterface* accessible) {
  const QAccessible::State state = accessible->state();
  const QAccessible::Role role = accessible->role();
  const bool control = operable(role) || takesInput(item);
  if (control && !item->isEnabled() && !state.disabled) return QStringLiteral("turned off, heard as turned on");
  if (item->inherits("QQuickPopupItem") && item->parent() != nullptr && item->parent()->property("modal").toBool() &&
      !state.modal)
    return QStringLiteral("a pop-up that blocks the page, not heard as modal");
  if (state.readOnly && state.editable) return QStringLiteral("a read-only text heard as editable");
  if (role == QAccessible::Button && (state.checkable || state.checked))
    return QStringLiteral("an on/off button heard as a push button");
  if (role == QAccessible::ComboBox && !state.expandable)
    return QStringLiteral("a drop-down that does not say whether its list is open");
  if (role == QAccessible::AlertMessage && accessible->text(QAccessible::Name).trimmed().isEmpty())
    return QStringLiteral("an alert without words");
  if (pressedControl(role) && insideControl(accessible)) return QStringLiteral("a control inside a control");
  if ((role == QAccessible::MenuItem || role == QAccessible::ComboBox || role == QAccessible::PageTab) &&
      item->isEnabled()) {
    const QAccessibleActionInterface* actions = accessible->actionInterface();
    if (actions == nullptr || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
      return QStringLiteral("a %1 a reader cannot press").arg(roleName(role));
  }
  return {};
}

/// Whether the view leaves the item out of a reader's tree (`Accessible.ignored`).
bool ignoredByReaders(const QQuickItem* item) {
  for (const QObject* child : item->children()) {
    if (child->inherits("QQuickAccessibleAttached")) return child->property("ignored").toBool();
  }
  return false;
}

/// The pop-up an item stands in (its item in the window's overlay); none for
/// the page and the frame.
const QQuickItem* popupOf(const QQuickItem* item) {
  for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
    if (at->inherits("QQuickPopupItem")) return at;
  }
  return nullptr;
}

/// Whether the item stands inside a control (a button's words, a field's
/// own texts): no label of another control.
bool withinControl(const QQuickItem* item) {
  for (const QQuickItem* at = item->parentItem(); at != nullptr; at = at->parentItem()) {
    if (at->inherits("QQuickPopupItem")) return false;
    if (takesInput(at) || at->inherits("QQuickComboBox")) return true;
  }
  return false;
}

QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

/// A text a reader finds, drawn where the eye reads it.
struct DrawnText {
  const QQuickItem* item;
  QString words;
  QRectF at;
  const QQuickItem* popup;
};

/// A field and the hint it shows while empty (its own, or its control's).
struct HintedField {
  const QQuickItem* item;
  QString name;
  QString hint;
  bool holdsText;
};

/// The hint of a field: its placeholder, or that of the control it is part
/// of (a drop-down's box, a rich text editor's area), a few levels up.
QString hintOf(const QQuickItem* item) {
  int depth = 0;
  for (const QQuickItem* at = item; at != nullptr && depth < 6; at = at->parentItem(), ++depth) {
    const QString hint = at->property("placeholderText").toString().trimmed();
    if (!hint.isEmpty()) return hint;
  }
  return {};
}

/// Markup a name carries: a tag of the rich and styled texts Qt draws, or an
/// entity.
bool carriesMarkup(const QString& name) {
  static const QRegularExpression markup(
      QStringLiteral("<\\s*/?\\s*(a|b|i|u|s|p|br|hr|span|font|div|mark|strong|em|sub|sup|del|ins|code|pre|tt|big|"
                     "small|h[1-6]|ul|ol|li|img|table|tr|td|th|center)\\b[^>]*>|&(amp|lt|gt|quot|nbsp|#\\d+);"),
      QRegularExpression::CaseInsensitiveOption);
  return markup.match(name).hasMatch();
}

/// Whether the item draws the name as it is written: it, or the text it
/// draws (a MyText's label), holds the name as plain text (a "<" of the
/// user's words is drawn as one, and heard so).
bool drawnAsWritten(const QQuickItem* item, const QString& name) {
  QList<const QQuickItem*> texts{item};
  for (const QQuickItem* child : item->childItems()) texts << child;
  return std::any_of(texts.cbegin(), texts.cend(), [&name](const QQuickItem* text) {
    if (!text->inherits("QQuickText") || text->property("text").toString() != name) return false;
    const int format = text->property("textFormat").toInt();  // PlainText 0, AutoText 2
    return format == 0 || (format == 2 && !Qt::mightBeRichText(name));
  });
}

/// The texts a row shows of its own (not those of a control on it), each
/// once.
void rowTexts(const QQuickItem* item, QStringList& texts, bool top = true) {
  if (item == nullptr || !item->isVisible() || item->opacity() <= 0.01) return;
  if (!top && (takesInput(item) || item->inherits("QQuickComboBox") || ignoredByReaders(item))) return;
  if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(item));
      !top && accessible != nullptr && accessible->role() == QAccessible::StaticText && !accessible->state().invisible &&
      item->width() > 0 && item->height() > 0) {
    const QString words = accessible->text(QAccessible::Name).simplified();
    if (!words.isEmpty() && !texts.contains(words)) texts << words;
    return;
  }
  for (const QQuickItem* child : item->childItems()) rowTexts(child, texts, false);
}

/// The words of a text a reader's hearing of it is checked by: numbers, and
/// words of three letters or more (a row's "by" or "of" may be said
/// otherwise), in lower case.
QStringList wordsOf(const QString& text) {
  static const QRegularExpression word(QStringLiteral("\\p{L}[\\p{L}\\p{N}_']*|\\p{N}+"));
  QStringList words;
  auto matches = word.globalMatch(text);
  while (matches.hasNext()) {
    const QString found = matches.next().captured().toCaseFolded();
    if (found.size() >= 3 || found.at(0).isDigit()) words << found;
  }
  return words;
}

/// What a row shows that its name leaves out: a text of it some word of
/// which the name does not say (a text cut with an ellipsis counts by its
/// whole words before it). Empty when its name says it all.
QStringList leftOut(const QQuickItem* row, const QString& name) {
  QStringList texts;
  rowTexts(row, texts);
  const QStringList heard = wordsOf(name);
  QStringList missing;
  for (const QString& text : std::as_const(texts)) {
    QStringList words = wordsOf(text);
    if ((text.endsWith(QChar(0x2026)) || text.endsWith(QLatin1String("..."))) && !words.isEmpty()) words.removeLast();
    if (std::any_of(words.cbegin(), words.cend(), [&heard](const QString& word) { return !heard.contains(word); }))
      missing << text;
  }
  return missing;
}

/// What collect() finds beside the named controls.
struct Seen {
  QList<DrawnText> texts;
  QList<HintedField> fields;
};

void collect(QQuickItem* item, QList<Named>& found, QStringList& faults, bool& heading, Seen& seen) {
  if (item == nullptr || !item->isVisible() || item->opacity() <= 0.01) return;
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
  // A Tab stop a reader never meets: the focus goes where a reader hears
  // nothing (a glyph made a button but left out of the tree).
  if (item->activeFocusOnTab() && item->isEnabled() && item->width() > 0 && item->height() > 0 &&
      (accessible == nullptr || accessible->state().invisible || accessible->role() == QAccessible::NoRole ||
       accessible->role() == QAccessible::Client || ignoredByReaders(item)))
    faults << QStringLiteral("a Tab stop a reader never meets: %1").arg(describe(item));
  // Ignored by the accessibility bridge, with everything inside it.
  if (accessible != nullptr && accessible->state().invisible) return;
  if (item->width() > 0 && item->height() > 0) {
    // A control turned off is heard as turned off (ReaderAccessible), and
    // named all the same.
    if (item->isEnabled()) collectUnreachable(item, faults);
    if (accessible != nullptr) {
      const QString wrongAction = actionFault(item, accessible);
      if (!wrongAction.isEmpty()) faults << QStringLiteral("%1: %2").arg(wrongAction, describe(item));
      // A toolkit check box or switch that is not checkable is published as a
      // plain button, without its state.
      if ((item->inherits("QQuickCheckBox") || item->inherits("QQuickSwitch")) &&
          accessible->role() != QAccessible::CheckBox)
        faults << QStringLiteral("a check box published as a %1: %2").arg(roleName(accessible->role()), describe(item));
      const QAccessible::Role role = accessible->role();
      const QString stateFault = stateFaultOf(item, accessible);
      if (!stateFault.isEmpty()) faults << QStringLiteral("%1: %2").arg(stateFault, describe(item));
      if (role == QAccessible::Heading && !accessible->text(QAccessible::Name).trimmed().isEmpty()) heading = true;
      const QString spokenName = accessible->text(QAccessible::Name);
      if (carriesMarkup(spokenName) && !drawnAsWritten(item, spokenName))
        faults << QStringLiteral("a name that carries markup, \"%1\": %2").arg(spokenName.left(80), describe(item));
      // A row (a list's entry) is heard as one: all it shows.
      if ((role == QAccessible::ListItem || role == QAccessible::Row) && !spokenName.trimmed().isEmpty()) {
        const QStringList missing = leftOut(item, spokenName);
        if (!missing.isEmpty())
          faults << QStringLiteral("a row heard without what it shows (%1): \"%2\": %3")
                        .arg(missing.join(QStringLiteral(" | ")).left(120), spokenName.left(80), describe(item));
      }
      if (role == QAccessible::StaticText && !spokenName.trimmed().isEmpty() && !withinControl(item))
        seen.texts.append({item, spokenName.trimmed(), sceneRect(item), popupOf(item)});
      if ((role == QAccessible::EditableText || role == QAccessible::ComboBox) && item->isEnabled()) {
        const QString hint = hintOf(item);
        if (!hint.isEmpty() && spokenName.trimmed() == hint)
          seen.fields.append({item, spokenName.trimmed(), hint,
                              role == QAccessible::EditableText && !item->property("text").toString().isEmpty()});
      }
      // A page still loading shows its spinner alone, and its heading after.
      if (item->inherits("QQuickBusyIndicator") && item->property("running").toBool()) heading = true;
      // Of a control turned off, only what a reader may press: a field turned
      // off is read as a text.
      const bool pressable = role == QAccessible::Button || role == QAccessible::Link ||
                             role == QAccessible::CheckBox || role == QAccessible::RadioButton;
      if ((operable(role) || takesInput(item)) && (item->isEnabled() || pressable)) {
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
        else {
          const QAccessibleInterface* parent = accessible->parent();
          found.append({item, role, name, parent != nullptr ? parent->object() : nullptr});
          if (identifierLike(name))
            faults << QStringLiteral("the %1 \"%2\" is named by an identifier: %3").arg(roleName(role), name, describe(item));
        }
      }
    }
  }
  for (QQuickItem* child : item->childItems()) collect(child, found, faults, heading, seen);
}

/// Words as a reader compares them: a label's closing colon and the case
/// aside.
QString comparable(const QString& words) {
  QString text = words.trimmed();
  while (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text.trimmed().toCaseFolded();
}

/// The words drawn just above a field (its left edge near the field's) or
/// just before it on its line, as its label: a line of words, not a
/// sentence or a paragraph (an explanation over the form), nor the title of
/// the dialog it stands in. Empty when there are none.
QString labelBeside(const HintedField& field, const QList<DrawnText>& texts) {
  const QRectF box = sceneRect(field.item);
  const QQuickItem* popup = popupOf(field.item);
  const QString title = popup != nullptr && popup->parent() != nullptr ? popup->parent()->property("title").toString() : QString();
  for (const DrawnText& text : texts) {
    if (text.popup != popup || text.words == title || text.at.width() <= 0 || text.at.height() <= 0 ||
        text.words.endsWith(QLatin1Char('.')) || text.words.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() > 12)
      continue;
    const bool above = text.at.bottom() <= box.top() + 0.5 && box.top() - text.at.bottom() <= 24 &&
                       qAbs(text.at.left() - box.left()) <= 24;
    const bool before = text.at.right() <= box.left() + 0.5 && box.left() - text.at.right() <= 48 &&
                        box.top() <= text.at.center().y() && text.at.center().y() <= box.bottom();
    if (above || before) return text.words;
  }
  return {};
}

/// The texts shown within a pop-up's item: the words a reader could be told
/// as its description.
void shownWords(const QQuickItem* item, QStringList& words) {
  if (item == nullptr || !item->isVisible() || item->opacity() <= 0.01) return;
  if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(item)))
    words << accessible->text(QAccessible::Name).trimmed();
  const QString text = item->property("text").toString().trimmed();
  if (!text.isEmpty()) words << text;
  for (const QQuickItem* child : item->childItems()) shownWords(child, words);
}

QStringList shownFaults(QQuickWindow* window, bool& heading) {
  QStringList faults;
  // Qt's controls publish their roles once a reader listens.
  if (!QAccessible::isActive()) QAccessible::setActive(true);
  QList<Named> found;
  Seen seen;
  collect(window->contentItem(), found, faults, heading, seen);
  // A field named by its hint where a label is drawn for it, or by a hint
  // not drawn while it holds text.
  for (const HintedField& field : std::as_const(seen.fields)) {
    const QString label = labelBeside(field, seen.texts);
    if (!label.isEmpty() && comparable(label) == comparable(field.name)) continue;  // the label's words too
    if (!label.isEmpty())
      faults << QStringLiteral("a field named by its placeholder \"%1\" beside its label \"%2\": %3")
                    .arg(field.name, label, describe(field.item));
    else if (field.holdsText)
      faults << QStringLiteral("a field named by its placeholder \"%1\", not drawn while it holds text: %2")
                    .arg(field.name, describe(field.item));
  }
  // A dialog's description is words it shows.
  for (QQuickItem* popup : window->contentItem()->findChildren<QQuickItem*>()) {
    if (!popup->inherits("QQuickPopupItem") || !popup->isVisible()) continue;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(popup);
    const QString description = accessible != nullptr ? accessible->text(QAccessible::Description).trimmed() : QString();
    if (description.isEmpty()) continue;
    QStringList words;
    for (const QQuickItem* child : popup->childItems()) shownWords(child, words);
    if (!words.contains(description))
      faults << QStringLiteral("a pop-up described by words it does not show, \"%1\": %2").arg(description, describe(popup));
  }
  for (qsizetype i = 0; i < found.size(); ++i) {
    const Named& a = found.at(i);
    for (qsizetype j = i + 1; j < found.size(); ++j) {
      const Named& b = found.at(j);
      // Two rows of the same texts are the same record twice: the reader reads both.
      if (a.role != b.role || a.name != b.name || a.role == QAccessible::Row) continue;
      if (a.item->parentItem() == b.item->parentItem() || (a.parent != nullptr && a.parent == b.parent)) {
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

bool shown(const QQuickItem* item) {
  for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
    if (!at->isVisible() || at->opacity() <= 0.01) return false;
  }
  return item != nullptr && item->isEnabled() && item->width() > 0 && item->height() > 0;
}

bool has(const QObject* object, const char* method) { return object->metaObject()->indexOfMethod(method) >= 0; }

/// The pop-ups open now: the toolkit's pop-ups whose items stand in the
/// window's overlay.
QList<QObject*> openPopups(QQuickWindow* window) {
  QList<QObject*> open;
  std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
    if (item->inherits("QQuickPopupItem") && item->isVisible() && item->parent() != nullptr) {
      open << item->parent();
      return;
    }
    for (QQuickItem* child : item->childItems()) look(child);
  };
  look(window->contentItem());
  return open;
}

/// An item that opens a pop-up of the kit, and how.
struct Opener {
  QQuickItem* item;
  const char* open;
};

void collectOpeners(QQuickItem* item, QList<Opener>& openers) {
  if (item == nullptr || !item->isVisible() || item->opacity() <= 0.01) return;
  if (has(item, "openPopup(QString)") && has(item, "closePopup()")) {
    openers << Opener{item, "dropDown"};  // a drop-down's list
  } else if (has(item, "openPicker()")) {
    openers << Opener{item, "picker"};  // a date or time field's picker
  } else if (has(item, "openMenu()")) {
    openers << Opener{item, "menu"};  // a menu button's menu
  } else if (has(item, "show(bool)") && item->metaObject()->indexOfProperty("menuBuilder") >= 0) {
    openers << Opener{item, "anchored"};  // an anchored pop-up menu
    return;
  }
  for (QQuickItem* child : item->childItems()) collectOpeners(child, openers);
}

/// The dialogs a page builds when first asked for (LazyObject).
void collectLazyDialogs(QQuickItem* item, QList<QObject*>& lazies) {
  if (item == nullptr) return;
  for (QObject* child : item->children()) {
    if (has(child, "get()") && child->metaObject()->indexOfProperty("initialProperties") >= 0) {
      // An anchored menu's panel opens with its anchor.
      const auto* host = child->property("host").value<QObject*>();
      if (host == nullptr || host->metaObject()->indexOfProperty("menuBuilder") < 0) lazies << child;
    }
  }
  for (QQuickItem* child : item->childItems()) collectLazyDialogs(child, lazies);
}

/// Waits until a pop-up not open before is open, and gives the new ones.
QList<QObject*> newlyOpened(QQuickWindow* window, const QList<QObject*>& before) {
  QList<QObject*> opened;
  // None opened is an answer too: the caller reads the empty list.
  (void)QTest::qWaitFor(
      [&] {
        opened.clear();
        for (QObject* popup : openPopups(window)) {
          if (!before.contains(popup) && popup->property("opened").toBool()) opened << popup;
        }
        return !opened.isEmpty();
      },
      3000);
  return opened;
}

void closeAll(QQuickWindow* window, const QList<QObject*>& popups) {
  for (QObject* popup : popups) QMetaObject::invokeMethod(popup, "close");
  // One still open shows in the next page's check.
  (void)QTest::qWaitFor([&] {
    const QList<QObject*> open = openPopups(window);
    return std::none_of(popups.begin(), popups.end(), [&open](QObject* p) { return open.contains(p); });
  }, 3000);
}

/// The faults of what is shown with a pop-up open that were not there without
/// it (`before`).
void checkOpened(QQuickWindow* window, const QString& what, const QStringList& before, QStringList& faults) {
  bool heading = false;
  for (const QString& fault : shownFaults(window, heading)) {
    if (!before.contains(fault)) faults << what + QLatin1String(": ") + fault;
  }
}

/// Opens each opener's pop-up in turn, checks it, and closes it again.
void walkOpeners(QQuickWindow* window, QQuickItem* scope, const QStringList& shownBefore, QStringList& faults) {
  QList<Opener> openers;
  collectOpeners(scope, openers);
  for (const Opener& opener : openers) {
    if (!shown(opener.item)) continue;
    const QList<QObject*> before = openPopups(window);
    const QByteArray kind(opener.open);
    if (kind == "dropDown")
      QMetaObject::invokeMethod(opener.item, "openPopup", Q_ARG(QString, QString()));
    else if (kind == "picker")
      QMetaObject::invokeMethod(opener.item, "openPicker");
    else if (kind == "menu")
      QMetaObject::invokeMethod(opener.item, "openMenu");
    else
      QMetaObject::invokeMethod(opener.item, "show", Q_ARG(bool, true));
    const QList<QObject*> opened = newlyOpened(window, before);
    if (opened.isEmpty()) continue;
    checkOpened(window, QStringLiteral("the pop-up of %1").arg(describe(opener.item)), shownBefore, faults);
    closeAll(window, opened);
  }
}

}  // namespace

void eachPageDialog(QQuickWindow* window, QQuickItem* scope,
                    const std::function<void(const QString& what, QQuickItem* content)>& check) {
  if (window == nullptr) return;
  QList<QObject*> lazies;
  collectLazyDialogs(scope != nullptr ? scope : window->contentItem(), lazies);
  for (QObject* lazy : std::as_const(lazies)) {
    QVariant built;
    if (!QMetaObject::invokeMethod(lazy, "get", Q_RETURN_ARG(QVariant, built))) continue;
    auto* popup = built.value<QObject*>();
    if (popup == nullptr || !popup->inherits("QQuickPopup") || popup->property("visible").toBool()) continue;
    const QList<QObject*> before = openPopups(window);
    QMetaObject::invokeMethod(popup, "open");
    const QList<QObject*> opened = newlyOpened(window, before);
    if (opened.isEmpty()) continue;
    // Named by its file, or by its type when the page declares it.
    const QString file = lazy->property("source").toUrl().fileName();
    const QString what = QStringLiteral("the dialog %1")
                             .arg(file.isEmpty() ? QString::fromLatin1(popup->metaObject()->className()).section(
                                                       QLatin1String("_QMLTYPE_"), 0, 0)
                                                 : file);
    check(what, popup->property("contentItem").value<QQuickItem*>());
    closeAll(window, opened);
  }
}

QStringList shownAccessibilityFaults(QQuickWindow* window) {
  bool heading = false;
  return shownFaults(window, heading);
}

QStringList accessibilityFaults(QQuickWindow* window, QQuickItem* openersIn) {
  if (window == nullptr) return {};
  bool heading = false;
  QStringList faults = shownFaults(window, heading);
  const QStringList page = faults;
  if (!heading) faults << QStringLiteral("no heading shown");
  QQuickItem* scope = openersIn != nullptr ? openersIn : window->contentItem();
  walkOpeners(window, scope, page, faults);
  // The dialogs the page builds when first asked for, and their fields' pop-ups.
  eachPageDialog(window, scope, [&](const QString& what, QQuickItem* content) {
    QStringList dialog;
    checkOpened(window, what, page, dialog);
    faults << dialog;
    if (content != nullptr) {
      QStringList inner;
      bool ignored = false;
      walkOpeners(window, content, shownFaults(window, ignored), inner);
      for (const QString& fault : inner) faults << what + QLatin1String(", ") + fault;
    }
  });
  faults.removeDuplicates();
  return faults;
}
