#include "masked_password_accessible.h"

#include "reader_accessible.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <memory>

namespace {

constexpr int kPasswordEchoMode = 2;  // TextInput.Password

/// The text inputs in password mode now (kept by EchoModeWatch): the change
/// events of these go out with bullets. Only compared, never dereferenced (an
/// event may come from an input being destroyed).
QSet<const QObject*>& maskedInputs() {
  static QSet<const QObject*> inputs;
  return inputs;
}

bool isPasswordInput(const QObject* object) {
  return object != nullptr && object->inherits("QQuickTextInput") &&
         object->property("echoMode").toInt() == kPasswordEchoMode;
}

/// The bullets drawn for a text of this length.
QString bullets(qsizetype length, const QObject* input) {
  const QString drawn = input != nullptr ? input->property("passwordCharacter").toString() : QString();
  return QString(length, drawn.isEmpty() ? QChar(0x2022) : drawn.at(0));
}

/// The view's accessible properties of an item (its Accessible attached object).
QObject* attachedOf(const QObject* item) {
  for (QObject* child : item->children()) {
    if (child->inherits("QQuickAccessibleAttached")) return child;
  }
  return nullptr;
}

/// A text field as accessibility clients see it: the view's name,
/// description and role, its place in the tree with the items it holds, its
/// text (bullets in password mode), and every text question answered at once.
class TextInputAccessible : public QAccessibleInterface,
                            public QAccessibleTextInterface,
                            public QAccessibleActionInterface {
 public:
  explicit TextInputAccessible(QQuickItem* input) : m_input(input) {}

  [[nodiscard]] bool isValid() const override { return !m_input.isNull(); }
  [[nodiscard]] QObject* object() const override { return m_input.data(); }
  [[nodiscard]] QWindow* window() const override { return m_input ? m_input->window() : nullptr; }

  [[nodiscard]] QAccessibleInterface* parent() const override {
    if (!m_input) return nullptr;
    QQuickWindow* window = m_input->window();
    // The nearest item around it that has an accessible object, else the window.
    for (QQuickItem* at = m_input->parentItem(); at != nullptr; at = at->parentItem()) {
      if (window != nullptr && at == window->contentItem()) break;
      if (QAccessibleInterface* found = QAccessible::queryAccessibleInterface(at)) return found;
    }
    return window != nullptr ? QAccessible::queryAccessibleInterface(window) : nullptr;
  }
  // What the field holds (a show/hide button at its end) is read as Qt Quick
  // reads any item's: the nearest items inside it that have accessible objects.
  [[nodiscard]] QAccessibleInterface* child(int index) const override {
    const QList<QQuickItem*> items = accessibleChildren();
    return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items.at(index)) : nullptr;
  }
  [[nodiscard]] int childCount() const override { return int(accessibleChildren().size()); }
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return int(accessibleChildren().indexOf(qobject_cast<QQuickItem*>(child->object())));
  }
  [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
    const QList<QQuickItem*> items = accessibleChildren();
    // The topmost first: later children are drawn over earlier ones.
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
      QAccessibleInterface* found = QAccessible::queryAccessibleInterface(*it);
      if (found != nullptr && found->rect().contains(x, y)) return found;
    }
    return nullptr;
  }

  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    if (!m_input) return {};
    const QObject* attached = attachedOf(m_input);
    switch (kind) {
      case QAccessible::Name:
        return ReaderAccessible::spoken(attached != nullptr ? attached->property("name").toString() : QString());
      case QAccessible::Description: {
        const QString given = attached != nullptr ? attached->property("description").toString() : QString();
        return given.isEmpty() ? m_input->property("placeholderText").toString() : given;
      }
      case QAccessible::Value:
        return shown();
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  [[nodiscard]] QRect rect() const override {
    if (!m_input || m_input->window() == nullptr) return {};
    const QRectF inScene = m_input->mapRectToScene(QRectF(0, 0, m_input->width(), m_input->height()));
    return QRect(m_input->window()->mapToGlobal(inScene.topLeft().toPoint()), inScene.size().toSize());
  }
  [[nodiscard]] QAccessible::Role role() const override {
    // The view's role where it gives one (Qt Quick gives a text input its own).
    const QObject* attached = m_input ? attachedOf(m_input) : nullptr;
    const int given = attached != nullptr ? attached->property("role").toInt() : QAccessible::NoRole;
    return given != QAccessible::NoRole ? QAccessible::Role(given) : QAccessible::EditableText;
  }
  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state;
    if (!m_input) return state;
    const bool readOnly = m_input->property("readOnly").toBool();
    state.focusable = true;
    state.focused = m_input->hasActiveFocus();
    state.editable = !readOnly;
    state.readOnly = readOnly;
    state.passwordEdit = isPasswordInput(m_input);
    state.disabled = !m_input->isEnabled();
    QQuickWindow* window = m_input->window();
    state.invisible = window == nullptr || !window->isVisible() || !m_input->isVisible() || qFuzzyIsNull(m_input->opacity());
    // Scrolled out of the window: there, but not shown.
    if (window != nullptr) {
      const QRectF inScene = m_input->mapRectToScene(QRectF(0, 0, m_input->width(), m_input->height()));
      state.offscreen = !inScene.intersects(QRectF(QPointF(0, 0), window->size()));
    }
    state.selectableText = true;
    if (const QObject* attached = attachedOf(m_input)) state.searchEdit = attached->property("searchEdit").toBool();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // The action a client gives the focus with (a reader moving to the field).
  [[nodiscard]] QStringList actionNames() const override { return {setFocusAction()}; }
  void doAction(const QString& action) override {
    if (action == setFocusAction() && m_input) m_input->forceActiveFocus(Qt::OtherFocusReason);
  }
  [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The text interface: the text shown, bullets for a password.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !m_input) return;
    *start = m_input->property("selectionStart").toInt();
    *end = m_input->property("selectionEnd").toInt();
  }
  [[nodiscard]] int selectionCount() const override {
    return m_input && m_input->property("selectionStart") != m_input->property("selectionEnd") ? 1 : 0;
  }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override {
    if (m_input) QMetaObject::invokeMethod(m_input, "deselect");
  }
  void setSelection(int, int start, int end) override {
    if (m_input) QMetaObject::invokeMethod(m_input, "select", Q_ARG(int, start), Q_ARG(int, end));
  }
  [[nodiscard]] int cursorPosition() const override { return m_input ? m_input->property("cursorPosition").toInt() : 0; }
  void setCursorPosition(int position) override {
    if (m_input) m_input->setProperty("cursorPosition", position);
  }
  [[nodiscard]] QString text(int start, int end) const override { return shown().mid(start, end - start); }
  [[nodiscard]] int characterCount() const override { return int(shown().size()); }
  [[nodiscard]] QRect characterRect(int offset) const override {
    // Where the character is drawn (a bullet stands where its character would).
    QRectF drawn;
    if (!m_input || m_input->window() == nullptr ||
        !QMetaObject::invokeMethod(m_input, "positionToRectangle", Q_RETURN_ARG(QRectF, drawn), Q_ARG(int, offset)))
      return {};
    const QRectF inScene = m_input->mapRectToScene(drawn);
    return QRect(m_input->window()->mapToGlobal(inScene.topLeft().toPoint()), inScene.size().toSize());
  }
  [[nodiscard]] int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  [[nodiscard]] QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

  // A reader moving by character, word, sentence, line or paragraph.
  [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                     int* end) const override {
    const QString text = shown();
    return answer(text, TextUnits::at(text, offset, boundary), start, end);
  }
  [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                         int* end) const override {
    const QString text = shown();
    return answer(text, TextUnits::before(text, offset, boundary), start, end);
  }
  [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                        int* end) const override {
    const QString text = shown();
    return answer(text, TextUnits::after(text, offset, boundary), start, end);
  }

 private:
  static QString answer(const QString& text, TextUnits::Span span, int* start, int* end) {
    *start = span.start;
    *end = span.end;
    return span.start < 0 ? QString() : text.mid(span.start, span.end - span.start);
  }

  /// The nearest items inside the field that have accessible objects, in
  /// their order (an item without one is looked into).
  [[nodiscard]] QList<QQuickItem*> accessibleChildren() const {
    QList<QQuickItem*> found;
    if (m_input) collectAccessible(m_input.data(), found);
    return found;
  }
  static void collectAccessible(const QQuickItem* item, QList<QQuickItem*>& found) {
    for (QQuickItem* child : item->childItems()) {
      if (QAccessible::queryAccessibleInterface(child) != nullptr)
        found.append(child);
      else
        collectAccessible(child, found);
    }
  }

  /// The text as drawn: the typed text, or a bullet for each of its characters.
  [[nodiscard]] QString shown() const {
    if (!m_input) return {};
    const QString typed = m_input->property("text").toString();
    return isPasswordInput(m_input) ? bullets(typed.size(), m_input) : typed;
  }

  QPointer<QQuickItem> m_input;
};

/// Watches a text input's echo mode: its accessible object is made before the
/// view sets the mode, so when the field becomes a password field (or stops
/// being one) the object made for it goes (a client asks again for its role),
/// and its change events are masked from then on (or no longer).
class EchoModeWatch : public QObject {
  Q_OBJECT

 public:
  explicit EchoModeWatch(QObject* input) : QObject(input) {
    const QMetaObject* type = input->metaObject();
    const int signal = type->indexOfSignal("echoModeChanged(QQuickTextInput::EchoMode)");
    if (signal >= 0)
      QObject::connect(input, type->method(signal), this, metaObject()->method(metaObject()->indexOfSlot("changed()")));
    if (isPasswordInput(input)) maskedInputs().insert(input);
    QObject::connect(input, &QObject::destroyed, [input] { maskedInputs().remove(input); });
  }

 public slots:
  void changed() {
    QObject* input = parent();
    if (input == nullptr || isPasswordInput(input) == maskedInputs().contains(input)) return;
    if (isPasswordInput(input))
      maskedInputs().insert(input);
    else
      maskedInputs().remove(input);
    if (const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(input)))
      QAccessible::deleteAccessibleInterface(id);
  }
};

QAccessibleInterface* textInputFactory(const QString& className, QObject* object) {
  // Asked for each class of the object, most derived first: answered at the
  // text input's own class, before Qt Quick's answer for any item.
  if (className != QLatin1String("QQuickTextInput")) return nullptr;
  auto* input = qobject_cast<QQuickItem*>(object);
  if (input == nullptr) return nullptr;
  // A field the view keeps out of the tree (a drop-down's own text) stays out.
  if (const QObject* attached = attachedOf(input); attached != nullptr && attached->property("ignored").toBool())
    return nullptr;
  if (input->findChild<EchoModeWatch*>(QString(), Qt::FindDirectChildrenOnly) == nullptr) new EchoModeWatch(input);
  return new TextInputAccessible(input);
}

/// A copy of a text event of a masked field, with bullets for its texts.
std::unique_ptr<QAccessibleEvent> maskedCopy(QAccessibleEvent* event) {
  QObject* input = event->object();
  const auto masked = [input](const QString& text) { return bullets(text.size(), input); };
  switch (event->type()) {
    case QAccessible::TextInserted: {
      auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
      return std::make_unique<QAccessibleTextInsertEvent>(input, e->changePosition(), masked(e->textInserted()));
    }
    case QAccessible::TextRemoved: {
      auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
      return std::make_unique<QAccessibleTextRemoveEvent>(input, e->changePosition(), masked(e->textRemoved()));
    }
    case QAccessible::TextUpdated: {
      auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
      return std::make_unique<QAccessibleTextUpdateEvent>(input, e->changePosition(), masked(e->textRemoved()),
                                                          masked(e->textInserted()));
    }
    case QAccessible::ValueChanged: {
      auto* e = static_cast<QAccessibleValueChangeEvent*>(event);
      return std::make_unique<QAccessibleValueChangeEvent>(input, QVariant(masked(e->value().toString())));
    }
    default:
      return nullptr;
  }
}

/// Whether the finder stands where a unit (a word, a sentence) starts or ends.
bool atUnitEdge(const QTextBoundaryFinder& finder) {
  return (finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)) != 0;
}

/// The nearest place at or before the offset where a unit starts or ends; the
/// text's start when there is none.
int unitEdgeAtOrBefore(QTextBoundaryFinder& finder, int offset) {
  finder.setPosition(offset);
  if (finder.isAtBoundary() && atUnitEdge(finder)) return offset;
  for (;;) {
    const int place = finder.toPreviousBoundary();
    if (place <= 0) return 0;
    if (atUnitEdge(finder)) return place;
  }
}

/// The nearest place after the offset where a unit starts or ends; the
/// text's end when there is none.
int unitEdgeAfter(QTextBoundaryFinder& finder, int offset, int length) {
  finder.setPosition(offset);
  for (;;) {
    const int place = finder.toNextBoundary();
    if (place < 0 || place >= length) return length;
    if (atUnitEdge(finder)) return place;
  }
}

}  // namespace

namespace TextUnits {

Span at(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
  const int length = int(text.size());
  if (offset == -1) offset = length;
  if (length == 0 || offset < 0 || offset > length) return {};
  switch (boundary) {
    case QAccessible::CharBoundary: {
      if (offset == length) return {length, length};
      QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
      characters.setPosition(offset);
      const int start = characters.isAtBoundary() ? offset : std::max(0, int(characters.toPreviousBoundary()));
      characters.setPosition(start);
      const int end = characters.toNextBoundary();
      return {start, end < 0 ? length : end};
    }
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
      QTextBoundaryFinder units(
          boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence, text);
      // At the very end, the last unit.
      const int inside = offset == length ? length - 1 : offset;
      return {unitEdgeAtOrBefore(units, inside), unitEdgeAfter(units, inside, length)};
    }
    default:
      // A text field holds one line: by line, paragraph or as a whole, all of it.
      return {0, length};
  }
}

Span before(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
  const Span here = at(text, offset, boundary);
  if (here.start <= 0) return {};
  return at(text, here.start - 1, boundary);
}

Span after(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
  const Span here = at(text, offset, boundary);
  if (here.start < 0 || here.end >= int(text.size())) return {};
  return at(text, here.end, boundary);
}

}  // namespace TextUnits

namespace MaskedPasswords {

void install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&textInputFactory);
}

std::unique_ptr<QAccessibleEvent> maskedEvent(QAccessibleEvent* event) {
  if (event == nullptr || !maskedInputs().contains(event->object())) return nullptr;
  return maskedCopy(event);
}

bool masks(const QObject* object) { return maskedInputs().contains(object); }

}  // namespace MaskedPasswords

#include "masked_password_accessible.moc"
