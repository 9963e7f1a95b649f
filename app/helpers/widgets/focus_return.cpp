#include "focus_return.h"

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
QQuickItem* popupItemAround(QQuickItem* item) {
  for (QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
    if (at->inherits("QQuickPopupItem")) return at;
  }
  return nullptr;
}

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
  QQuickItem* at = from;
  for (int step = 0; step < 2000; ++step) {
    at = at->nextItemInFocusChain(true);
    if (at == nullptr || at == from) return nullptr;
    if (within->isAncestorOf(at) && reachable(at) && fits(at)) return at;
  }
  return nullptr;
}

/// The RowsInSight whose records `row` (a delegate with a "sourceRow") shows:
/// among the items beside it, or the one it lies in.
QQuickItem* rowsInSightOf(QQuickItem* row) {
  QQuickItem* above = row->parentItem();
  if (above == nullptr || !row->property("sourceRow").isValid()) return nullptr;
  if (above->inherits("RowsInSight")) return above;
  for (QQuickItem* beside : above->childItems()) {
    if (beside->inherits("RowsInSight")) return beside;
  }
  return nullptr;
}

/// The item that shows record `row` of a list: a ListView's or GridView's,
/// or a RowsInSight's (a delegate with that "sourceRow" beside it or in it).
QQuickItem* rowItemAt(QQuickItem* view, int row) {
  if (view->inherits("RowsInSight")) {
    const auto shows = [row](QQuickItem* each) {
      const QVariant source = each->property("sourceRow");
      return source.isValid() && source.toInt() == row;
    };
    for (QQuickItem* each : view->childItems()) {
      if (shows(each)) return each;
    }
    if (view->parentItem() == nullptr) return nullptr;
    for (QQuickItem* each : view->parentItem()->childItems()) {
      if (shows(each)) return each;
    }
    return nullptr;
  }
  QQuickItem* item = nullptr;
  QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
  return item;
}

/// Whether an item lies whole inside the scrolling views around it (the
/// page's body): giving it the focus moves nothing.
bool inView(QQuickItem* item) {
  for (QQuickItem* at = item->parentItem(); at != nullptr; at = at->parentItem()) {
    if (!at->inherits("QQuickFlickable")) continue;
    const QRectF box = item->mapRectToItem(at, QRectF(0, 0, item->width(), item->height()));
    if (box.top() < 0 || box.bottom() > at->height()) return false;
  }
  return true;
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

void FocusReturn::popupOpened() {
  m_lastFocus = {};
  ++m_turn;
}

void FocusReturn::followLostFocus(const FocusPlace& lost, int attempt, QPointer<QQuickItem> standIn, quint64 turn) {
  if (turn != m_turn) return;
  if (attempt == 0) qCDebug(lcFocus) << "following" << lost.name << "row" << lost.row << (lost.view ? "of a list" : "");
  if (m_window == nullptr || lost.page == nullptr || lost.page != currentPage()) return;
  if (PopupRegister::instance()->count() > 0) return;
  // Something else took the focus meanwhile (a click, Tab, a page's own code).
  QQuickItem* focused = m_window->activeFocusItem();
  if (focused != standIn && isControl(focused) && reachable(focused)) return;
  if (QQuickItem* next = successor(lost)) {
    give(next, lost.clicked);
    return;
  }
  // While the page reads its list again (a deletion, a refresh), its rows are
  // hidden behind its spinner for as long as the gateway takes to answer: the
  // wait lasts as long as the reading, and the turns counted for the new rows
  // to be laid out start when it ends.
  const bool reading = lost.page->property("loading").toBool();
  const bool waiting = reading || attempt < 100;
  const int nextAttempt = reading ? 1 : attempt + 1;
  const auto again = [this, lost, nextAttempt, standIn, turn] {
    QTimer::singleShot(30, this, [this, lost, nextAttempt, standIn, turn] { followLostFocus(lost, nextAttempt, standIn, turn); });
  };
  if (lost.view != nullptr) {
    // A row of a list (rebuilt or deleted): the list lays out the rows that
    // replace it at its next frame (a busy machine may take a while to draw
    // one); the one it had stays a while, hidden, before it goes.
    if (waiting) {
      again();
    } else if (QQuickItem* next = nextControlUnder(lost.view, lost.page, [](QQuickItem*) { return true; })) {
      give(next, lost.clicked);
    }
    return;
  }
  if (lost.item == nullptr || lost.item->window() == nullptr) return;  // gone: the focus stays where it fell
  if (lost.item->isVisible() && waiting) {
    // Turned off for a moment (a refresh glyph while its list loads): it
    // gets the focus back once it is on again.
    again();
    return;
  }
  // Hidden, or off for good: the control after it.
  if (QQuickItem* next = nextControlUnder(lost.item, lost.page, [](QQuickItem*) { return true; })) give(next, lost.clicked);
}

FocusPlace FocusReturn::placeOf(QQuickItem* item) {
  FocusPlace place;
  place.item = item;
  if (item == nullptr) return place;
  place.name = item->objectName();
  FocusReturn* self = instance();
  for (QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
    QQuickItem* above = at->parentItem();
    QQuickItem* view = above != nullptr ? above->parentItem() : nullptr;
    if (place.view == nullptr && view != nullptr && view->inherits("QQuickItemView") &&
        view->property("contentItem").value<QQuickItem*>() == above) {
      // `at` is a row of the innermost list: its index is found by where it lies.
      int row = -1;
      QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, at->x() + at->width() / 2),
                                Q_ARG(qreal, at->y() + at->height() / 2));
      place.view = view;
      place.row = row;
    }
    if (QQuickItem* inSight = place.view == nullptr ? rowsInSightOf(at) : nullptr) {
      place.view = inSight;
      place.row = at->property("sourceRow").toInt();
    }
    if (self->m_pageStack != nullptr && above == self->m_pageStack) {
      place.page = at;
      break;
    }
  }
  return place;
}

QQuickItem* FocusReturn::successor(const FocusPlace& place) const {
  if (reachable(place.item)) return place.item;
  QQuickItem* page = currentPage();
  if (page == nullptr || place.page != page) return nullptr;
  // The same control, made anew (a row's action names its record): when
  // its name is the page's only one of that name.
  if (!place.name.isEmpty()) {
    QList<QQuickItem*> same;
    firstUnder(page, [&place, &same](QQuickItem* each) {
      if (each->objectName() == place.name && isControl(each) && reachable(each)) same.append(each);
      return same.size() > 1;
    });
    if (same.size() == 1) return same.constFirst();
  }
  if (place.view == nullptr || !reachable(place.view)) return nullptr;
  const int count = place.view->property("count").toInt();
  if (count == 0) {
    // The list has emptied: the control after it.
    return nextControlUnder(place.view, page, [](QQuickItem*) { return true; });
  }
  QQuickItem* row = rowItemAt(place.view, std::clamp(place.row, 0, count - 1));
  if (row == nullptr) return nullptr;
  // The row that took its place: its control of the same kind ("deleteProject:…"),
  // or its first.
  const qsizetype colon = place.name.indexOf(QLatin1Char(':'));
  const QString kind = colon > 0 ? place.name.left(colon + 1) : QString();
  if (!kind.isEmpty()) {
    QQuickItem* alike =
        firstUnder(row, [&kind](QQuickItem* each) { return each->objectName().startsWith(kind) && isControl(each); });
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
  return isControl(focused) ? focused : nullptr;
}

void FocusReturn::restore(QQuickItem* opener) { restore(placeOf(opener)); }

void FocusReturn::restore(const FocusPlace& place) {
  qCDebug(lcFocus) << "giving back to" << place.name << "row" << place.row << (place.view ? "of a list" : "")
                   << (place.item ? "still there" : "gone") << (place.page == currentPage() ? "" : "from another page");
  QQuickWindow* window = m_window;
  if (window == nullptr) return;
  // What the page waited for before the pop-up opened no longer holds.
  ++m_turn;
  PopupRegister* popups = PopupRegister::instance();
  if (popups->count() > 0) {
    // A pop-up is still open (one opened from a dialog has closed): the focus
    // goes back only to an opener inside it.
    QQuickItem* top = popups->top() ? popups->top()->property("contentItem").value<QQuickItem*>() : nullptr;
    QQuickItem* topItem = popupItemAround(top);
    if (topItem != nullptr && reachable(place.item) && topItem->isAncestorOf(place.item)) give(place.item, place.clicked);
    return;
  }
  QQuickItem* page = currentPage();
  // Its page has gone meanwhile (it opened a route, or "Go to" did): the
  // page now shown takes the focus as it does when it opens.
  if (place.page != nullptr && place.page != page) {
    pageShown();
    return;
  }
  if (QQuickItem* next = successor(place)) {
    give(next, place.clicked);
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
  QQuickItem* focused = window->activeFocusItem();
  if (isControl(focused) && reachable(focused) && page != nullptr && page->isAncestorOf(focused) && inView(focused))
    return;
  if (page == nullptr) return;
  QQuickItem* first = nextControlUnder(page, page, [](QQuickItem* each) { return inView(each); });
  if (first == nullptr) first = firstControl();
  if (first != nullptr) give(first);
}

void FocusReturn::pageShown() {
  // Once the page has been built and has put its focus where it wants it.
  QTimer::singleShot(0, this, [this] {
    QQuickItem* page = currentPage();
    if (m_window == nullptr || page == nullptr || PopupRegister::instance()->count() > 0) return;
    const auto settled = [this, page] {
      QQuickItem* focused = m_window->activeFocusItem();
      return isControl(focused) && reachable(focused) && page->isAncestorOf(focused);
    };
    if (settled()) return;
    // A page that puts the focus somewhere itself when it gets it (the
    // sign-in page on its e-mail field), or one shown again with its focus
    // kept inside it.
    page->forceActiveFocus(Qt::OtherFocusReason);
    if (settled()) return;
    // The heading may not be laid out yet: it is there once it says something.
    auto* heading = page->property("heading").value<QQuickItem*>();
    if (heading != nullptr && heading->window() != nullptr && heading->isVisible() &&
        !heading->property("text").toString().isEmpty()) {
      give(heading);
    } else if (QQuickItem* first = firstControl()) {
      give(first);
    }
  });
}

bool FocusReturn::focusFirstIn(QQuickItem* within) {
  if (within == nullptr) return false;
  QQuickItem* first = nextControlUnder(within, within, [](QQuickItem*) { return true; });
  if (first == nullptr) return false;
  give(first);
  return true;
}

bool FocusReturn::hidesRing(QQuickItem* ring, QQuickItem* quiet) const {
  return ring != nullptr && quiet != nullptr && (quiet == ring || quiet->isAncestorOf(ring));
}

QQuickItem* FocusReturn::currentPage() const {
  return m_pageStack != nullptr ? m_pageStack->property("currentItem").value<QQuickItem*>() : nullptr;
}

QQuickItem* FocusReturn::firstControl() const {
  QQuickItem* page = currentPage();
  if (page == nullptr) return nullptr;
  return nextControlUnder(page, page, [](QQuickItem*) { return true; });
}

void FocusReturn::give(QQuickItem* item, bool quiet) {
  if (item == nullptr) return;
  qCDebug(lcFocus) << "focus given to" << item->metaObject()->className() << item->objectName()
                   << (quiet || m_pointerLast ? "quietly" : "");
  // Set before the focus moves: the views that follow the focus (a page
  // scrolling to it, its ring) read it then.
  setQuietItem(quiet || m_pointerLast ? item : nullptr);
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
