#include "reader_accessible.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

// The platform's accessibility bridge, reached as Qt reaches it when no
// update handler is installed.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "masked_password_accessible.h"

namespace {

/// Set while Qt's own accessible object of an item is asked for, so that the
/// factory below stands aside.
bool askingQt = false;

/// Whether the item, or one of the items around it that clip, leaves no part
/// of it in sight: scrolled or clipped away, or outside the window.
bool outOfSight(const QQuickItem* item) {
  const QQuickWindow* window = item->window();
  if (window == nullptr) return true;
  const QRectF own = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  QRectF seen = own.intersected(QRectF(QPointF(0, 0), window->size()));
  for (const QQuickItem* at = item->parentItem(); at != nullptr && !seen.isEmpty(); at = at->parentItem()) {
    if (at->clip()) seen = seen.intersected(at->mapRectToScene(QRectF(0, 0, at->width(), at->height())));
  }
  // A zero-sized item (a layout's holder) is placed, not hidden.
  return seen.isEmpty() && !(own.width() == 0 || own.height() == 0);
}

/// The items whose changes of `enabled` and of ReaderState are told to a
/// reader (each watched once, whatever becomes of its accessible object).
QSet<const QObject*>& watchedItems() {
  static QSet<const QObject*> items;
  return items;
}

void tellStateChange(QObject* item, void (*mark)(QAccessible::State&)) {
  // (Only an item a reader has asked about is watched.)
  QAccessible::State changed;
  mark(changed);
  QAccessibleStateChangeEvent event(item, changed);
  ReaderAccessible::handle(&event);
}

void watch(QQuickItem* item) {
  if (watchedItems().contains(item)) return;
  // The toolkit's drop-down says whether its list is open.
  if (item->inherits("QQuickComboBox")) {
    if (auto* reader = qobject_cast<ReaderState*>(qmlAttachedPropertiesObject<ReaderState>(item, true)))
      reader->follow(item->property("popup").value<QObject*>());
  }
  // A list that takes the focus by Tab tells the row under its highlight.
  if (item->inherits("QQuickItemView") && item->activeFocusOnTab()) {
    if (auto* reader = qobject_cast<ReaderState*>(qmlAttachedPropertiesObject<ReaderState>(item, true)))
      reader->followList(item);
  }
  watchedItems().insert(item);
  QObject::connect(item, &QObject::destroyed, [item] { watchedItems().remove(item); });
  QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
    tellStateChange(item, [](QAccessible::State& s) { s.disabled = true; });
  });
  if (ReaderState* reader = ReaderState::of(item)) {
    QObject::connect(reader, &ReaderState::expandedChanged, item,
                     [item] { tellStateChange(item, [](QAccessible::State& s) { s.expanded = true; }); });
  }
}

/// Whether a signal of the object has a receiver (a QML handler counts).
/// QObject answers that only to itself: asked through a pointer to its
/// member, taken in a type that adds nothing to it.
struct SignalReceivers : QObject {
  static bool of(const QObject* object, const char* signal) {
    constexpr bool (QObject::*connected)(const QMetaMethod&) const = &SignalReceivers::isSignalConnected;
    const int index = object->metaObject()->indexOfSignal(signal);
    return index >= 0 && (object->*connected)(object->metaObject()->method(index));
  }
};

/// The view's accessible properties of an item (its Accessible attached object).
const QObject* attachedOf(const QObject* item) {
  for (const QObject* child : item->children()) {
    if (child->inherits("QQuickAccessibleAttached")) return child;
  }
  return nullptr;
}

/// Whether the item is one of the toolkit's buttons (a menu's entry, a
/// delegate, a tab) or drop-downs, which Qt 6.4 lets a reader press without
/// doing anything.
bool opensAMenu(QAccessible::Role role) {
  return role == QAccessible::ButtonMenu || role == QAccessible::ButtonDropDown;
}

/// The words a text drawn from markup draws, where the name given is that
/// markup (Qt names a text by what it holds): the item, or the text it draws
/// (a MyText's label), draws the name as rich, styled or Markdown text. Any
/// other name is returned as it is: a plain text drawn as written keeps its
/// "<" and "&".
QString drawnWords(const QQuickItem* item, const QString& name) {
  if (!name.contains(QLatin1Char('<')) && !name.contains(QLatin1Char('&')) && !name.contains(QLatin1Char('*')))
    return name;
  QList<const QQuickItem*> texts{item};
  for (const QQuickItem* child : item->childItems()) texts << child;
  for (const QQuickItem* text : texts) {
    if (!text->inherits("QQuickText") || text->property("text").toString() != name) continue;
    // QQuickText's formats: PlainText 0, RichText 1, AutoText 2, MarkdownText 3, StyledText 4.
    const int format = text->property("textFormat").toInt();
    if (format == 0 || (format == 2 && !Qt::mightBeRichText(name))) continue;
    if (format == 3) {
      QTextDocument document;
      document.setMarkdown(name);
      return document.toPlainText().simplified();
    }
    return QTextDocumentFragment::fromHtml(name).toPlainText().simplified();
  }
  return name;
}

bool toolkitPressable(const QObject* item) {
  return item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox");
}

/// An item as a reader gets it: Qt Quick's own accessible object of it,
/// which answers everything, with the states and name above, and a Press (and
/// Toggle) that does what a click does on the toolkit's buttons.
class ReaderItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ReaderItemAccessible(QQuickItem* item, QAccessibleInterface* qt)
      : m_item(item), m_qt(qt), m_qtId(QAccessible::uniqueId(qt)) {
    watch(item);
  }
  ~ReaderItemAccessible() override {
    // Qt's object stays in the accessibility cache under an id of its own
    // (the item is ours there): it goes with ours.
    QAccessible::deleteAccessibleInterface(m_qtId);
  }
  ReaderItemAccessible(const ReaderItemAccessible&) = delete;
  ReaderItemAccessible& operator=(const ReaderItemAccessible&) = delete;

  [[nodiscard]] bool isValid() const override { return !m_item.isNull() && m_qt->isValid(); }
  [[nodiscard]] QObject* object() const override { return m_item.data(); }
  [[nodiscard]] QWindow* window() const override { return m_qt->window(); }
  [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return m_qt->relations(match);
  }
  [[nodiscard]] QAccessibleInterface* focusChild() const override { return m_qt->focusChild(); }
  [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override { return m_qt->childAt(x, y); }
  [[nodiscard]] QAccessibleInterface* parent() const override { return m_qt->parent(); }
  [[nodiscard]] QAccessibleInterface* child(int index) const override { return m_qt->child(index); }
  [[nodiscard]] int childCount() const override { return m_qt->childCount(); }
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override { return m_qt->indexOfChild(child); }
  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    QString given = m_qt->text(kind);
    // A pop-up without a name of the view's is named by its title (a menu's,
    // which Qt 6.4 does not give its pop-up).
    if (kind == QAccessible::Name && given.isEmpty() && m_item && m_item->inherits("QQuickPopupItem") &&
        m_item->parent() != nullptr)
      given = m_item->parent()->property("title").toString();
    if (kind == QAccessible::Name) return ReaderAccessible::spoken(m_item ? drawnWords(m_item, given) : given);
    return QString(given).replace(QChar(0), QChar::ReplacementCharacter);
  }
  void setText(QAccessible::Text kind, const QString& text) override { m_qt->setText(kind, text); }
  [[nodiscard]] QRect rect() const override { return m_qt->rect(); }
  [[nodiscard]] QAccessible::Role role() const override { return m_qt->role(); }
  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state = m_qt->state();
    if (!m_item) return state;
    if (!m_item->isEnabled()) {
      state.disabled = true;
      state.focusable = false;
    }
    // A pop-up's own item stands for it: it blocks the page while modal.
    if (m_item->inherits("QQuickPopupItem") && m_item->parent() != nullptr)
      state.modal = m_item->parent()->property("modal").toBool();
    if (state.readOnly) state.editable = false;
    // A box or radio the view checks itself (the toolkit's, made not
    // checkable so that the view keeps its state) is checked all the same.
    const QAccessible::Role shownAs = m_qt->role();
    if (shownAs == QAccessible::CheckBox || shownAs == QAccessible::RadioButton) state.checkable = true;
    // A tab bar's tab is selected while it is the current one.
    if (m_item->inherits("QQuickTabButton")) {
      state.selectable = true;
      state.selected = m_item->property("checked").toBool();
    }
    if (!state.invisible && outOfSight(m_item)) state.offscreen = true;
    if (const ReaderState* reader = ReaderState::of(m_item); reader != nullptr && reader->expands()) {
      state.expandable = true;
      state.expanded = reader->expanded();
    }
    return state;
  }
  [[nodiscard]] QColor foregroundColor() const override { return m_qt->foregroundColor(); }
  [[nodiscard]] QColor backgroundColor() const override { return m_qt->backgroundColor(); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // (A glyph of the view's own made a menu button that answers Press
    // lists it too: Qt 6.4 lists Press for a few roles only, not that one.)
    if (type == QAccessible::ActionInterface && m_item &&
        (toolkitPressable(m_item) || (opensAMenu(m_qt->role()) && answeredByView(pressAction()))))
      return static_cast<QAccessibleActionInterface*>(this);
    return m_qt->interface_cast(type);
  }

  // A toolkit button's actions (or a control's that answers Press itself):
  // Qt's, with "Press" once (a menu's entry lists none), each done as a
  // click does unless the view answers it.
  [[nodiscard]] QStringList actionNames() const override {
    QStringList names = qtActions() != nullptr ? qtActions()->actionNames() : QStringList();
    if (!names.contains(pressAction())) names.prepend(pressAction());
    names.removeDuplicates();
    return names;
  }
  void doAction(const QString& action) override {
    if (!m_item) return;
    if ((action == pressAction() || action == toggleAction()) && !answeredByView(action)) {
      if (m_item->isEnabled() && m_item->isVisible()) clickByKey(m_item);
      return;
    }
    if (QAccessibleActionInterface* qt = qtActions()) qt->doAction(action);
  }
  [[nodiscard]] QStringList keyBindingsForAction(const QString& action) const override {
    return qtActions() != nullptr ? qtActions()->keyBindingsForAction(action) : QStringList();
  }

 private:
  [[nodiscard]] QAccessibleActionInterface* qtActions() const { return m_qt->actionInterface(); }

  /// Whether the view answers the action itself: the item's
  /// accessiblePressAction() (accessibleToggleAction()), or a handler of its
  /// Accessible's pressAction (toggleAction).
  [[nodiscard]] bool answeredByView(const QString& action) const {
    const QByteArray name = action.toLatin1();
    if (m_item->metaObject()->indexOfMethod("accessible" + name + "Action()") >= 0) return true;
    const QObject* attached = attachedOf(m_item);
    return attached != nullptr && SignalReceivers::of(attached, (name.left(1).toLower() + name.mid(1) + "Action()").constData());
  }

  /// What Space on the button does: a click (a check box toggles, a menu's
  /// entry is chosen, a drop-down opens).
  static void clickByKey(QQuickItem* item) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(item, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(item, &release);
  }

  QPointer<QQuickItem> m_item;
  QAccessibleInterface* m_qt;
  QAccessible::Id m_qtId;
};

QAccessibleInterface* readerFactory(const QString& className, QObject* object) {
  if (askingQt) return nullptr;
  auto* item = qobject_cast<QQuickItem*>(object);
  // Asked for each class of the object, most derived first: answered at the
  // first, and not for text inputs, whose accessible object is another
  // (MaskedPasswords).
  if (item == nullptr || className != QLatin1String(object->metaObject()->className()) ||
      object->inherits("QQuickTextInput"))
    return nullptr;
  askingQt = true;
  QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(object);
  askingQt = false;
  return qt != nullptr ? new ReaderItemAccessible(item, qt) : nullptr;
}

// ------------------------------------------------------------- alerts

/// The alerts to announce once the event loop has turned.
QList<QPointer<QQuickItem>>& pendingAlerts() {
  static QList<QPointer<QQuickItem>> alerts;
  return alerts;
}

/// Set while an announcement of ours goes out (not held back again).
bool announcing = false;

void forward(QAccessibleEvent* event);

/// Where an alert stands in its window, for the order the eye reads in: top
/// to bottom, then left to right (a form's messages shown at once come in the
/// order their fields' bindings ran, the last field's first).
std::pair<qreal, qreal> readingPlace(const QQuickItem* alert) {
  const QPointF at = alert != nullptr ? alert->mapToScene(QPointF(0, 0)) : QPointF();
  return {at.y(), at.x()};
}

void announcePending() {
  QList<QPointer<QQuickItem>> alerts = std::exchange(pendingAlerts(), {});
  std::stable_sort(alerts.begin(), alerts.end(), [](const QPointer<QQuickItem>& a, const QPointer<QQuickItem>& b) {
    return readingPlace(a.data()) < readingPlace(b.data());
  });
  for (const QPointer<QQuickItem>& alert : alerts) {
    if (!alert || !alert->isVisible() || alert->window() == nullptr || !alert->window()->isVisible()) continue;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(alert.data());
    if (accessible == nullptr || accessible->state().invisible || accessible->text(QAccessible::Name).trimmed().isEmpty())
      continue;
    QAccessibleEvent shown(alert.data(), QAccessible::ObjectShow);
    announcing = true;
    forward(&shown);
    announcing = false;
  }
}

void announceLater(QObject* object) {
  auto* item = qobject_cast<QQuickItem*>(object);
  if (item == nullptr) return;
  for (const QPointer<QQuickItem>& pending : pendingAlerts()) {
    if (pending == item) return;
  }
  if (pendingAlerts().isEmpty()) QTimer::singleShot(0, &announcePending);
  pendingAlerts().append(item);
}

bool isAlert(QAccessibleEvent* event) {
  QAccessibleInterface* accessible = event->object() != nullptr ? event->accessibleInterface() : nullptr;
  return accessible != nullptr && accessible->role() == QAccessible::AlertMessage;
}

std::function<void(QAccessibleEvent*)>& eventWatch() {
  static std::function<void(QAccessibleEvent*)> watch;
  return watch;
}

std::function<void(QAccessibleEvent*)>& bridgeStandIn() {
  static std::function<void(QAccessibleEvent*)> bridge;
  return bridge;
}

/// The update handler installed before ours (another layer's): every event
/// goes on to it. None: the platform's bridge.
QAccessible::UpdateHandler previousHandler = nullptr;

/// What Qt does with an event while no update handler is installed: the
/// platform's bridge gets it. Ours stays installed meanwhile, so an event the
/// bridge raises while it handles this one (asking the tree, it may make an
/// item tell a change) comes through ours too, masked like any other; and a
/// handler another layer installs is never put aside.
void toPlatformBridge(QAccessibleEvent* event) {
  if (bridgeStandIn()) {
    bridgeStandIn()(event);
    return;
  }
  QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
  if (QPlatformAccessibility* bridge = platform != nullptr ? platform->accessibility() : nullptr)
    bridge->notifyAccessibilityUpdate(event);
}

void forward(QAccessibleEvent* event) {
  if (previousHandler != nullptr) {
    previousHandler(event);
  } else {
    toPlatformBridge(event);
  }
  if (eventWatch()) eventWatch()(event);
}

}  // namespace

void ReaderAccessible::handle(QAccessibleEvent* event) {
  if (event == nullptr) return;
  if (const std::unique_ptr<QAccessibleEvent> masked = MaskedPasswords::maskedEvent(event)) {
    forward(masked.get());
    return;
  }
  if (!announcing && (event->type() == QAccessible::ObjectShow || event->type() == QAccessible::NameChanged) &&
      isAlert(event)) {
    announceLater(event->object());
    // The name's change still reaches a reader's copy of the tree; the
    // showing is told once its words are there.
    if (event->type() == QAccessible::ObjectShow) return;
  }
  forward(event);
}

namespace {

void readerUpdateHandler(QAccessibleEvent* event) { ReaderAccessible::handle(event); }

}  // namespace

namespace ReaderAccessible {

void install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  MaskedPasswords::install();
  QAccessible::installFactory(&readerFactory);
  // Once, in front of the handler there was (chained to, never dropped).
  previousHandler = QAccessible::installUpdateHandler(&readerUpdateHandler);
}

void setEventWatch(std::function<void(QAccessibleEvent*)> watch) { eventWatch() = std::move(watch); }

void setBridge(std::function<void(QAccessibleEvent*)> bridge) { bridgeStandIn() = std::move(bridge); }

void announce(QObject* alert) { announceLater(alert); }

QString spoken(const QString& name) {
  QString said = name;
  said.replace(QChar(0), QChar::ReplacementCharacter);
  return said;
}

}  // namespace ReaderAccessible

ReaderState::ReaderState(QObject* parent) : QObject(parent) {}

void ReaderState::setExpanded(bool expanded) {
  m_expands = true;
  if (m_expanded == expanded) return;
  m_expanded = expanded;
  emit expandedChanged();
}

ReaderState* ReaderState::qmlAttachedProperties(QObject* object) { return new ReaderState(object); }

void ReaderState::follow(QObject* popup) {
  if (popup == nullptr || m_popup == popup) return;
  m_popup = popup;
  m_expands = true;
  const int signal = popup->metaObject()->indexOfSignal("visibleChanged()");
  if (signal >= 0)
    QMetaObject::connect(popup, signal, this, staticMetaObject.indexOfSlot("popupShownChanged()"));
  popupShownChanged();
}

void ReaderState::popupShownChanged() { setExpanded(m_popup && m_popup->property("visible").toBool()); }

void ReaderState::followList(QQuickItem* view) {
  if (view == nullptr || m_list == view) return;
  m_list = view;
  const int slot = staticMetaObject.indexOfSlot("listCurrentChanged()");
  for (const char* signal : {"currentItemChanged()", "activeFocusChanged(bool)"}) {
    const int index = view->metaObject()->indexOfSignal(signal);
    if (index >= 0) QMetaObject::connect(view, index, this, slot);
  }
}

void ReaderState::listCurrentChanged() {
  if (!m_list || !m_list->hasActiveFocus()) return;
  auto* current = m_list->property("currentItem").value<QQuickItem*>();
  if (current == nullptr) return;
  // As the focus moving onto the row (Qt 6.4's bridge passes on no change of
  // a row's selected state).
  QAccessibleEvent event(current, QAccessible::Focus);
  ReaderAccessible::handle(&event);
}

ReaderState* ReaderState::of(const QObject* item) {
  return item != nullptr ? item->findChild<ReaderState*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
