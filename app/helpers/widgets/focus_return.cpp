#include "focus_return.h"

#include "focus_place_marks.h"
#include "popup_register.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPointerEvent>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

// Where the focus goes and why (off unless asked for with
// QT_LOGGING_RULES="app.focus.debug=true"): an item's type and name, never a text.
Q_LOGGING_CATEGORY(lcFocus, "app.focus", QtWarningMsg)

namespace {
/// Shown: visible with every item above it, in a window.
bool reachable(const QQuickItem* item) {
  return item != nullptr && item->window() != nullptr && item->isVisible() && item->isEnabled() &&
         item->width() > 0 && item->height() > 0;
}

/// A control: something the keyboard reaches.
bool isControl(const QQuickItem* item) { return item != nullptr && item->activeFocusOnTab(); }

/// The pop-up's item an item lies in, if it lies in one.
QQuickItem* popupItemAround(QQuickItem* item) { return PopupRegister::instance()->popupItemAround(item); }

/// The first item at or under `item`, depth first, that `matches`.
QQuickItem* firstUnder(QQuickItem* item, const std::function<bool(QQuickItem*)>& matches) {
  if (item == nullptr || !item->isVisible()) return nullptr;
  if (matches(item)) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = firstUnder(child, matches)) return found;
  }
  return nullptr;
}

/// The first control after `from` in the focus chain that lies under
/// `within`, is shown and `fits`.
QQuickItem* nextControlUnder(QQuickItem* from, QQuickItem* within, const std::function<bool(QQuickItem*)>& fits) {
  // The focus chain runs through the whole window and round again: walk it
  // until an item under `within` turns up, or the walk comes back.
  // (A hidden `from` is not in the chain: the walk ends where it began.)
  QQuickItem* at = from;
  QQuickItem* first = nullptr;
  for (int step = 0; step < 2000; ++step) {
    at = at->nextItemInFocusChain(true);
    if (at == nullptr || at == from || at == first) return nullptr;
    if (first == nullptr) first = at;
    if (within->isAncestorOf(at) && reachable(at) && fits(at)) return at;
  }
  return nullptr;
}

/// The marks of an item (FocusPlaceAttached), if it has any.
FocusPlaceAttached* marksOf(const QQuickItem* item) { return FocusPlaceAttached::of(item); }

/// The item that shows record `row` of a list: the row whose marks name that
/// list and row (beside the list, for a RowsInSight's, or in it).
QQuickItem* rowItemAt(QQuickItem* view, int row) {
  QQuickItem* around = view->parentItem() != nullptr ? view->parentItem() : view;
  return firstUnder(around, [view, row](QQuickItem* each) {
    const FocusPlaceAttached* marks = marksOf(each);
    return marks != nullptr && marks->list() == view && marks->row() == row;
  });
}

/// Whether an item lies whole inside the page's view (the page scrolls its
/// content inside its own box): giving it the focus moves nothing.
bool inView(QQuickItem* item, QQuickItem* page) {
  const QRectF box = item->mapRectToItem(page, QRectF(0, 0, item->width(), item->height()));
  return box.top() >= 0 && box.bottom() <= page->height();
}

/// Lays out an item and everything under it now, parents first (what the
/// window would do before its next frame): a layout places what it holds, a
/// list of what is in sight builds its rows.
void layOut(QQuickItem* item) {
  if (item == nullptr || !item->isVisible()) return;
  item->ensurePolished();
  for (QQuickItem* child : item->childItems()) layOut(child);
}

/// Takes every view under `item` that scrolls up and down to its top.
void toTop(QQuickItem* item) {
  if (item == nullptr || !item->isVisible()) return;
  if (item->inherits("QQuickFlickable")) {
    const qreal top = item->property("originY").toReal() - item->property("topMargin").toReal();
    if (qAbs(item->property("contentY").toReal() - top) > 0.5) item->setProperty("contentY", top);
  }
  for (QQuickItem* child : item->childItems()) toTop(child);
}

/// A field: a text that takes typing, or the box of a kit's field (a
/// drop-down, a date or time field, which holds its form's FieldMount).
bool isField(const QQuickItem* item) {
  if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
    return !item->property("readOnly").toBool() && item->isEnabled();
  int levels = 0;
  for (const QQuickItem* at = item; at != nullptr && levels < 3; at = at->parentItem(), ++levels) {
    for (const QObject* child : at->children()) {
      if (child->inherits("FieldMount")) return true;
    }
  }
  return false;
}

/// The first control under `within` in the order Tab visits them that is
/// shown and `fits`.
QQuickItem* firstUnderInChain(QQuickItem* within, const std::function<bool(QQuickItem*)>& fits) {
  return nextControlUnder(within, within, fits);
}

/// The heading of a page, when its marks name one.
QQuickItem* headingOf(const QQuickItem* page) {
  const FocusPlaceAttached* marks = marksOf(page);
  return marks != nullptr ? marks->heading() : nullptr;
}
}  // namespace

FocusReturn::FocusReturn(QObject* parent) : QObject(parent) {}

FocusReturn* FocusReturn::instance() {
  static FocusReturn* service = [] {
    auto* created = new FocusReturn;
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return service;
}

FocusReturn* FocusReturn::create(QQmlEngine*, QJSEngine*) { return instance(); }

void FocusReturn::setPageStack(QQuickItem* stack) {
  if (m_pageStack == stack) return;
  if (m_pageStack) disconnect(m_pageStack, nullptr, this, nullptr);
  m_pageStack = stack;
  if (m_pageStack) {
    // The root view is built before the engine puts it in its window.
    connect(m_pageStack, &QQuickItem::windowChanged, this, &FocusReturn::watchWindow);
    watchWindow(m_pageStack->window());
  }
  emit pageStackChanged();
}

void FocusReturn::watchWindow(QQuickWindow* window) {
  if (m_window == window) return;
  if (m_window) disconnect(m_window, nullptr, this, nullptr);
  m_window = window;
  m_pointerLast = false;
  m_pressedControl = nullptr;
  m_lastFocus = {};
  setQuietItem(nullptr);
  setKeyFocusItem(nullptr);
  disconnect(m_watching);
  m_watched = nullptr;
  forgetStandIn();
  if (m_window == nullptr) return;
  connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &FocusReturn::focusChanged);
  // Among the application's filters, which see the window's input before the
  // window does, and the focus events of its items.
  static bool filtering = false;
  if (!filtering && QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->installEventFilter(this);
    filtering = true;
  }
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event) {
  if (m_window == nullptr) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (watched == m_window) {
        m_pointerLast = true;
        m_pressedControl = nullptr;
        forgetStandIn();
      }
      break;
    case QEvent::MouseButtonRelease:
      // What took the press is known by now: the control it lies in is the
      // one clicked (a button that keeps no focus, a field).
      if (watched == m_window) {
        auto* release = static_cast<QMouseEvent*>(event);
        QObject* grabber = nullptr;
        if (!release->points().isEmpty()) {
          const QEventPoint& point = release->points().constFirst();
          grabber = release->exclusiveGrabber(point);
          if (grabber == nullptr && !release->passiveGrabbers(point).isEmpty())
            grabber = release->passiveGrabbers(point).constFirst();
        }
        auto* item = qobject_cast<QQuickItem*>(grabber);
        if (item == nullptr && grabber != nullptr) item = qobject_cast<QQuickItem*>(grabber->parent());
        while (item != nullptr && !isControl(item)) item = item->parentItem();
        m_pointerLast = true;
        m_pressedControl = item;
      }
      break;
    case QEvent::KeyPress:
      if (watched == m_window) {
        m_pointerLast = false;
        m_pressedControl = nullptr;
        setQuietItem(nullptr);
        forgetStandIn();
      }
      break;
    case QEvent::FocusIn: {
      auto* item = qobject_cast<QQuickItem*>(watched);
      if (item == nullptr || item->window() != m_window) break;
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      m_focusInItem = item;
      m_focusInByKeys = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
      if (item == m_window->activeFocusItem()) setKeyFocusItem(m_focusInByKeys ? item : nullptr);
      break;
    }
    default:
      break;
  }
  return false;
}

void FocusReturn::focusChanged() {
  QQuickItem* focused = m_window ? m_window->activeFocusItem() : nullptr;
  qCDebug(lcFocus) << "focus on" << (focused ? focused->metaObject()->className() : "nothing")
                   << (focused ? focused->objectName() : QString());
  if (focused != m_quietItem) setQuietItem(nullptr);
  setKeyFocusItem(focused != nullptr && focused == m_focusInItem && m_focusInByKeys ? focused : nullptr);
  // The focus moved on from the control standing in for a hidden one.
  if (m_standIn != nullptr && focused != m_standIn) forgetStandIn();
  if (m_watched != focused) {
    // Hidden, it would keep the focus, and the keys, out of sight.
    disconnect(m_watching);
    m_watched = focused;
    if (focused != nullptr) m_watching = connect(focused, &QQuickItem::visibleChanged, this, &FocusReturn::focusedHidden);
    // Given it while hidden (a dialog opened again gives its control of the
    // last time the focus, one that has been hidden since).
    focusedHidden();
  }
  const FocusPlace last = m_lastFocus;
  if (last.item != nullptr && last.item != focused) {
    // Once the change has settled: a control still shown was left on
    // purpose; one gone (its row rebuilt or deleted) hands the focus on.
    const QPointer<QQuickItem> standIn(focused);
    const quint64 turn = m_turn;
    QTimer::singleShot(0, this, [this, last, standIn, turn] {
      if (reachable(last.item)) return;
      followLostFocus(last, 0, standIn, turn);
    });
  }
  if (isControl(focused) && popupItemAround(focused) == nullptr) {
    m_lastFocus = placeOf(focused);
    ++m_turn;
  }
}

void FocusReturn::focusedHidden() {
  if (m_watched == nullptr || m_watched->isVisible()) return;
  // Once what hid it has settled: the step, page or panel shown in its place.
  QTimer::singleShot(0, this, [this, hidden = m_watched] { handOverHidden(hidden); });
}

void FocusReturn::handOverHidden(const QPointer<QQuickItem>& hidden) {
  if (hidden == nullptr || m_window == nullptr || hidden->window() != m_window) return;
  // Shown again meanwhile, or the focus has moved on.
  if (hidden->isVisible() || m_window->activeFocusItem() != hidden) return;
  QQuickItem* scope = popupItemAround(hidden);
  if (scope != nullptr) {
    // Its pop-up closes: the register gives the focus back to its opener.
    const QObject* popup = scope->parent();
    if (!scope->isVisible() || popup == nullptr || !PopupRegister::instance()->isOpen(popup) ||
        PopupRegister::instance()->isClosing(popup))
      return;
  } else if (m_pageStack != nullptr && m_pageStack->isAncestorOf(hidden)) {
    QQuickItem* page = currentPage();
    // Its page gives way to another: that one takes the focus as it opens.
    if (page == nullptr || !page->isAncestorOf(hidden) || !page->isVisible()) return;
    // The page reads its list again, its content hidden behind its spinner
    // meanwhile: what had the focus comes back with it, or is followed
    // once it is gone (focusChanged).
    if (FocusPlaceAttached* marks = marksOf(page); marks != nullptr && marks->loading()) {
      auto done = std::make_shared<QMetaObject::Connection>();
      *done = connect(marks, &FocusPlaceAttached::loadingChanged, this, [this, marks, done, hidden] {
        if (marks->loading()) return;
        disconnect(*done);
        QTimer::singleShot(0, this, [this, hidden] { handOverHidden(hidden); });
      });
      return;
    }
    scope = page;
  } else {
    // The frame around the pages (its menu, its bar).
    scope = m_window->contentItem();
  }
  QQuickItem* next = inSightInstead(hidden, scope);
  if (next == nullptr) return;
  qCDebug(lcFocus) << "hidden with the focus:" << hidden->metaObject()->className() << hidden->objectName();
  // Hidden for a while only (a button that comes back once its work is
  // done): shown again before the user has pressed anything or moved the
  // focus, it takes the focus back.
  disconnect(m_givingBack);
  m_handedFrom = hidden;
  m_standIn = next;
  m_givingBack = connect(hidden.data(), &QQuickItem::visibleChanged, this, [this] {
    if (m_handedFrom == nullptr || !m_handedFrom->isVisible()) return;
    QQuickItem* from = m_handedFrom;
    QQuickItem* standIn = m_standIn;
    forgetStandIn();
    if (m_window != nullptr && m_window->activeFocusItem() == standIn && reachable(from)) give(from);
  });
  give(next);
}

void FocusReturn::forgetStandIn() {
  disconnect(m_givingBack);
  m_handedFrom = nullptr;
  m_standIn = nullptr;
}

QQuickItem* FocusReturn::inSightInstead(QQuickItem* hidden, QQuickItem* scope) const {
  const auto any = [](QQuickItem*) { return true; };
  // The nearest part still shown around it: the steps' holder, whose step
  // shown now took the hidden one's place. Its control after the hidden one
  // there, or its first (the focus chain runs round). A part that shows no
  // control now (a spinner in place of the list it reads again) keeps the
  // focus where it is: the control comes back with its list.
  QQuickItem* holder = hidden->parentItem();
  while (holder != nullptr && holder != scope && !holder->isVisible()) holder = holder->parentItem();
  if (holder == nullptr) return nullptr;
  if (holder != scope) return nextControlUnder(hidden, holder, any);
  // Hidden with all of its page (or pop-up) down to it: the heading, or the first control.
  if (QQuickItem* heading = headingOf(scope); heading != nullptr && reachable(heading)) return heading;
  return nextControlUnder(hidden, scope, any);
}

void FocusReturn::popupOpened() {
  m_lastFocus = {};
  ++m_turn;
}

void FocusReturn::followLostFocus(const FocusPlace& lost, int attempt, QPointer<QQuickItem> standIn, quint64 turn) {
  if (turn != m_turn) return;
  if (attempt == 0) qCDebug(lcFocus) << "following" << lost.action << "row" << lost.row << (lost.view ? "of a list" : "");
  if (m_window == nullptr || lost.page == nullptr || lost.page != currentPage()) return;
  if (PopupRegister::instance()->count() > 0) return;
  // Something else took the focus meanwhile (a click, Tab, a page's own code).
  QQuickItem* focused = m_window->activeFocusItem();
  if (focused != standIn && isControl(focused) && reachable(focused)) return;
  if (QQuickItem* next = successor(lost)) {
    give(next, lost.clicked ? Ring::Quiet : Ring::AsInput);
    return;
  }
  // While the page reads its list again (a deletion, a refresh), its rows are
  // hidden behind its spinner for as long as the gateway takes to answer: the
  // end of the reading is waited for, and the frames counted for the new rows
  // to be laid out start then.
  if (FocusPlaceAttached* pageMarks = marksOf(lost.page); pageMarks != nullptr && pageMarks->loading()) {
    auto done = std::make_shared<QMetaObject::Connection>();
    *done = connect(pageMarks, &FocusPlaceAttached::loadingChanged, this,
                    [this, pageMarks, done, lost, standIn, turn] {
                      if (pageMarks->loading()) return;
                      disconnect(*done);
                      followLostFocus(lost, 1, standIn, turn);
                    });
    return;
  }
  // A few frames' time (a busy machine may take a while to draw one).
  constexpr int kAttempts = 100;
  const bool waiting = attempt < kAttempts;
  const auto again = [this, lost, attempt, standIn, turn] {
    QTimer::singleShot(30, this, [this, lost, attempt, standIn, turn] { followLostFocus(lost, attempt + 1, standIn, turn); });
  };
  const Ring ring = lost.clicked ? Ring::Quiet : Ring::AsInput;
  if (lost.view != nullptr) {
    // A row of a list (rebuilt or deleted): the list lays out the rows that
    // replace it at its next frame; the one it had stays a while, hidden,
    // before it goes.
    if (waiting) {
      again();
    } else if (QQuickItem* next = nextControlUnder(lost.view, lost.page, [](QQuickItem*) { return true; })) {
      give(next, ring);
    }
    return;
  }
  if (lost.item == nullptr || lost.item->window() == nullptr) {
    // Gone with what held it (a failure and its Retry, once the list it read
    // again stands in its place): the first control where it stood.
    if (QQuickItem* next = controlWhereItStood(lost)) {
      give(next, ring);
    } else if (waiting) {
      again();
    }
    return;
  }
  if (lost.item->isVisible() && waiting) {
    // Turned off for a moment (a refresh glyph while its list loads): it
    // gets the focus back once it is on again.
    again();
    return;
  }
  // Hidden, or off for good: the control after it.
  if (QQuickItem* next = nextControlUnder(lost.item, lost.page, [](QQuickItem*) { return true; })) give(next, ring);
}

FocusPlace FocusReturn::placeOf(QQuickItem* item) {
  FocusPlace place;
  place.item = item;
  if (item == nullptr) return place;
  if (const FocusPlaceAttached* marks = marksOf(item)) {
    place.action = marks->action();
    place.record = marks->record();
  }
  FocusReturn* self = instance();
  for (QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
    // The innermost list whose row holds it.
    const FocusPlaceAttached* marks = place.view == nullptr ? marksOf(at) : nullptr;
    if (marks != nullptr && marks->list() != nullptr) {
      place.view = marks->list();
      place.row = marks->row();
    }
    if (self->m_pageStack != nullptr && at->parentItem() == self->m_pageStack) {
      place.page = at;
      place.paged = true;
      break;
    }
    if (at != item) place.holders.append(at);
  }
  return place;
}

QQuickItem* FocusReturn::controlWhereItStood(const FocusPlace& place) {
  QQuickItem* page = place.page;
  if (page == nullptr) return nullptr;
  // The control drawn first in a part (highest, then leftmost): a list's
  // rows stand before its footer, whatever order they were made in.
  const auto firstDrawn = [](QQuickItem* part) -> QQuickItem* {
    QQuickItem* best = nullptr;
    QPointF bestAt;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* each) {
      if (!each->isVisible()) return;
      if (isControl(each) && reachable(each)) {
        const QPointF at = each->mapToScene(QPointF(0, 0));
        if (best == nullptr || at.y() < bestAt.y() - 0.5 || (qAbs(at.y() - bestAt.y()) <= 0.5 && at.x() < bestAt.x())) {
          best = each;
          bestAt = at;
        }
      }
      for (QQuickItem* child : each->childItems()) visit(child);
    };
    visit(part);
    return best;
  };
  // The nearest holder still there (its page's, none other's).
  QQuickItem* at = nullptr;
  for (const QPointer<QQuickItem>& holder : place.holders) {
    if (holder != nullptr && holder->window() != nullptr && (holder == page || page->isAncestorOf(holder))) {
      at = holder;
      break;
    }
  }
  if (at == nullptr) return nullptr;
  // Each part laid out before it is searched: a list read again builds its
  // rows only then.
  layOut(at);
  if (QQuickItem* inside = firstDrawn(at)) return inside;
  // After it, within each holder up to the page.
  for (; at != page && at->parentItem() != nullptr; at = at->parentItem()) {
    const QList<QQuickItem*> around = at->parentItem()->childItems();
    for (qsizetype i = around.indexOf(at) + 1; i < around.size(); ++i) {
      layOut(around.at(i));
      if (QQuickItem* next = firstDrawn(around.at(i))) return next;
    }
  }
  return nullptr;
}

QQuickItem* FocusReturn::successor(const FocusPlace& place) const {
  if (reachable(place.item)) return place.item;
  QQuickItem* page = currentPage();
  if (page == nullptr || place.page != page) return nullptr;
  // The same control, made anew (the list read again): the page's only
  // control of the same action on the same record.
  if (!place.action.isEmpty() && place.record.isValid()) {
    QList<QQuickItem*> same;
    (void)firstUnder(page, [&place, &same](QQuickItem* each) {
      const FocusPlaceAttached* marks = marksOf(each);
      if (marks != nullptr && marks->action() == place.action && marks->record() == place.record && isControl(each) &&
          reachable(each))
        same.append(each);
      return same.size() > 1;
    });
    if (same.size() == 1) return same.constFirst();
  }
  if (place.view == nullptr || !reachable(place.view)) return nullptr;
  const FocusPlaceAttached* listMarks = marksOf(place.view);
  const int count = listMarks != nullptr ? listMarks->rows() : -1;
  if (count == 0) {
    // The list has emptied: the control after it.
    return nextControlUnder(place.view, page, [](QQuickItem*) { return true; });
  }
  // The row that took its place: the same row, or the one before when the
  // last went.
  const int wanted = count > 0 ? std::clamp(place.row, 0, count - 1) : std::max(place.row, 0);
  QQuickItem* row = rowItemAt(place.view, wanted);
  if (row == nullptr && count < 0 && wanted > 0) row = rowItemAt(place.view, wanted - 1);
  if (row == nullptr) return nullptr;
  // Its control of the same action ("delete"), or its first.
  if (!place.action.isEmpty()) {
    QQuickItem* alike = firstUnder(row, [&place](QQuickItem* each) {
      const FocusPlaceAttached* marks = marksOf(each);
      return marks != nullptr && marks->action() == place.action && isControl(each);
    });
    // Not laid out yet: asked again at the next frame.
    if (alike != nullptr) return reachable(alike) ? alike : nullptr;
  }
  return firstUnder(row, [](QQuickItem* each) { return isControl(each) && reachable(each); });
}

QQuickItem* FocusReturn::opener(QQuickItem* inWindow) const {
  QQuickWindow* window = inWindow != nullptr ? inWindow->window() : nullptr;
  if (window == nullptr) return nullptr;
  // A click opened it: the control clicked, whether or not it took the focus;
  // a click on no control names none.
  if (m_pointerLast && window == m_window) return reachable(m_pressedControl) ? m_pressedControl.data() : nullptr;
  QQuickItem* focused = window->activeFocusItem();
  if (isControl(focused)) return focused;
  // The page's heading, which has the focus once the page opens.
  QQuickItem* page = currentPage();
  return focused != nullptr && page != nullptr && focused == headingOf(page) ? focused : nullptr;
}

void FocusReturn::restore(QQuickItem* opener) { restore(placeOf(opener)); }

void FocusReturn::restore(const FocusPlace& place) {
  qCDebug(lcFocus) << "giving back to" << place.action << "row" << place.row << (place.view ? "of a list" : "")
                   << (place.item ? "still there" : "gone") << (place.page == currentPage() ? "" : "from another page");
  QQuickWindow* window = m_window;
  if (window == nullptr) return;
  // What the page waited for before the pop-up opened no longer holds.
  ++m_turn;
  const Ring ring = place.clicked ? Ring::Quiet : Ring::AsInput;
  PopupRegister* popups = PopupRegister::instance();
  if (popups->count() > 0) {
    // A pop-up is still open (one opened from a dialog has closed): the focus
    // goes back only to an opener inside it.
    QQuickItem* topItem = popups->topItem();
    if (topItem != nullptr && reachable(place.item) && topItem->isAncestorOf(place.item)) give(place.item, ring);
    return;
  }
  QQuickItem* page = currentPage();
  // Its page has gone meanwhile (it opened a route, or "Go to" did): the
  // page now shown takes the focus as it does when it opens.
  if (place.paged && place.page != page) {
    pageShown();
    return;
  }
  if (QQuickItem* next = successor(place)) {
    give(next, ring);
    return;
  }
  if (place.item != nullptr || place.view != nullptr) {
    // Off for the moment, or its list lays out new rows at its next frame:
    // until then the focus stays where the closing left it.
    followLostFocus(place, 0, window->activeFocusItem(), m_turn);
    return;
  }
  // No control opened it (a click on a picture, say): the focus stays in the
  // page where the user is, on the first control in sight.
  if (page == nullptr) return;
  QQuickItem* focused = window->activeFocusItem();
  if (isControl(focused) && reachable(focused) && page->isAncestorOf(focused) && inView(focused, page)) return;
  QQuickItem* first = nextControlUnder(page, page, [page](QQuickItem* each) { return inView(each, page); });
  if (first == nullptr) first = firstControl();
  if (first != nullptr) give(first);
}

void FocusReturn::pageShown() {
  // Once the page has been built and laid out.
  QTimer::singleShot(0, this, [this] {
    QQuickItem* page = currentPage();
    if (m_window == nullptr || page == nullptr || PopupRegister::instance()->count() > 0) return;
    // Whatever road led here, the page's heading: a reader hears where the
    // user is, and the keys go on from the top.
    if (QQuickItem* heading = headingOf(page); heading != nullptr && heading->window() != nullptr) {
      give(heading, Ring::Shown);
      return;
    }
    // A page without a heading (a sign-in page) puts the focus somewhere
    // itself when it gets it (the e-mail field), or its first control takes it.
    page->forceActiveFocus(Qt::OtherFocusReason);
    QQuickItem* focused = m_window->activeFocusItem();
    if (isControl(focused) && reachable(focused) && page->isAncestorOf(focused)) return;
    if (QQuickItem* first = firstControl()) give(first);
  });
}

bool FocusReturn::focusFirstIn(QQuickItem* within) {
  if (within == nullptr) return false;
  QQuickItem* first = nextControlUnder(within, within, [](QQuickItem*) { return true; });
  if (first == nullptr) return false;
  give(first);
  return true;
}

void FocusReturn::dialogShown(QQuickItem* content, QQuickItem* initial, QQuickItem* last) {
  if (content == nullptr) return;
  // A pop-up's item holds its content item (what it shows) beside its
  // header and footer.
  QQuickItem* body = content->property("contentItem").value<QQuickItem*>();
  if (body == nullptr && content->parent() != nullptr)
    body = content->parent()->property("contentItem").value<QQuickItem*>();
  if (body == content || (body != nullptr && !content->isAncestorOf(body))) body = nullptr;
  QQuickItem* chosen = initial != nullptr && initial->isVisible() ? initial : nullptr;
  const auto apart = [last](QQuickItem* each) { return last == nullptr || (each != last && !last->isAncestorOf(each)); };
  // What it shows first (its content), then its header and footer: a field,
  // else a control.
  const auto firstOf = [&body, &content, &apart]() -> QQuickItem* {
    for (QQuickItem* within : {body, content}) {
      if (within == nullptr) continue;
      if (QQuickItem* field = firstUnderInChain(within, [&apart](QQuickItem* each) { return apart(each) && isField(each); }))
        return field;
      if (QQuickItem* control = firstUnderInChain(within, apart)) return control;
    }
    return nullptr;
  };
  if (chosen == nullptr) {
    // Laid out now, parents before what they hold: the fields a list builds
    // in sight only (a service's, a task's inputs) are there to be found.
    // (Only for a dialog that names no field of its own: one laid out as it
    // shows, before its first frame, may lay out some of its layouts more
    // often than Qt allows in one pass.)
    layOut(content);
    chosen = firstOf();
  }
  toTop(content);
  if (chosen == nullptr) chosen = last;
  if (chosen == nullptr) return;
  qCDebug(lcFocus) << "dialog shown, keys to" << chosen->metaObject()->className() << chosen->objectName();
  give(chosen, Ring::Shown);
}

bool FocusReturn::hidesRing(QQuickItem* ring, QQuickItem* quiet) const {
  return ring != nullptr && quiet != nullptr && (quiet == ring || quiet->isAncestorOf(ring));
}

void FocusReturn::setPage(QQuickItem* page) {
  if (m_page == page) return;
  m_page = page;
  emit pageChanged();
  // A page shown takes the focus on its heading.
  if (m_page != nullptr) pageShown();
}

QQuickItem* FocusReturn::currentPage() const { return m_page; }

QQuickItem* FocusReturn::firstControl() const {
  QQuickItem* page = currentPage();
  if (page == nullptr) return nullptr;
  return nextControlUnder(page, page, [](QQuickItem*) { return true; });
}

void FocusReturn::give(QQuickItem* item, Ring ring) {
  if (item == nullptr) return;
  const bool quiet = ring == Ring::Quiet || (ring == Ring::AsInput && m_pointerLast);
  qCDebug(lcFocus) << "focus given to" << item->metaObject()->className() << item->objectName() << (quiet ? "quietly" : "");
  // Set before the focus moves: the views that follow the focus (a page
  // scrolling to it, its ring) read it then.
  setQuietItem(quiet ? item : nullptr);
  item->forceActiveFocus(Qt::OtherFocusReason);
}

void FocusReturn::setQuietItem(QQuickItem* item) {
  if (m_quietItem == item) return;
  m_quietItem = item;
  emit quietItemChanged();
}

void FocusReturn::setKeyFocusItem(QQuickItem* item) {
  if (m_keyFocusItem == item) return;
  m_keyFocusItem = item;
  emit keyFocusItemChanged();
}
