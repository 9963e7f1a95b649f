#include "focus_in_view.h"

#include "helpers/widgets/focus_return.h"

#include <QJSEngine>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

#include <algorithm>

namespace {

/// Where one axis of a view shows a span [low, high) of its content: the view
/// shows [at, at + size); the result is the new `at`, kept within [least, most].
qreal shownAt(qreal at, qreal size, qreal low, qreal high, qreal margin, qreal least, qreal most) {
  if (size <= 0) return at;
  qreal wanted = at;
  if (high - low + 2 * margin <= size) {
    if (high + margin > wanted + size) wanted = high + margin - size;
    if (low - margin < wanted) wanted = low - margin;
  } else if (high <= at || low >= at + size) {
    // Taller than the view and out of it altogether: its start comes in. One
    // partly in view (a long text area) stays where it is.
    wanted = low - margin;
  }
  return std::clamp(wanted, least, std::max(least, most));
}

/// Scrolls one Flickable so that `box` (in its content's coordinates) shows,
/// along each axis on which its content outgrows it.
bool showIn(QQuickItem* view, const QRectF& box, qreal margin) {
  bool moved = false;
  const qreal height = view->height();
  if (view->property("contentHeight").toReal() > height) {
    const qreal at = view->property("contentY").toReal();
    const qreal least = view->property("originY").toReal() - view->property("topMargin").toReal();
    const qreal most = view->property("originY").toReal() + view->property("contentHeight").toReal() +
                       view->property("bottomMargin").toReal() - height;
    const qreal wanted = shownAt(at, height, box.top(), box.bottom(), margin, least, most);
    if (qAbs(wanted - at) > 0.5) {
      view->setProperty("contentY", wanted);
      moved = true;
    }
  }
  const qreal width = view->width();
  if (view->property("contentWidth").toReal() > width) {
    const qreal at = view->property("contentX").toReal();
    const qreal least = view->property("originX").toReal() - view->property("leftMargin").toReal();
    const qreal most = view->property("originX").toReal() + view->property("contentWidth").toReal() +
                       view->property("rightMargin").toReal() - width;
    const qreal wanted = shownAt(at, width, box.left(), box.right(), margin, least, most);
    if (qAbs(wanted - at) > 0.5) {
      view->setProperty("contentX", wanted);
      moved = true;
    }
  }
  return moved;
}

}  // namespace

FocusInView::FocusInView(QObject* parent) : QObject(parent) {}

FocusInView* FocusInView::instance() {
  static FocusInView* service = [] {
    auto* created = new FocusInView;
    QJSEngine::setObjectOwnership(created, QJSEngine::CppOwnership);
    return created;
  }();
  return service;
}

FocusInView* FocusInView::create(QQmlEngine*, QJSEngine*) { return instance(); }

void FocusInView::setWindow(QQuickWindow* window) {
  if (m_window == window) return;
  disconnect(m_focusFollow);
  m_window = window;
  if (window != nullptr) {
    m_focusFollow = connect(window, &QQuickWindow::activeFocusItemChanged, this, [this, window] {
      focusMoved(window->activeFocusItem(), 16);
      followMoves(window->activeFocusItem());
    });
  }
  emit windowChanged();
}

bool FocusInView::reveal(QQuickItem* item, qreal margin) const {
  if (item == nullptr) return false;
  return revealArea(item, QRectF(0, 0, item->width(), item->height()), margin);
}

bool FocusInView::revealArea(QQuickItem* item, const QRectF& area, qreal margin) const {
  if (item == nullptr) return false;
  bool moved = false;
  // Innermost first: scrolling a view moves what it holds within the views
  // around it, which are asked after it.
  const QQuickItem* child = item;
  for (QQuickItem* at = item->parentItem(); at != nullptr; child = at, at = at->parentItem()) {
    if (!at->inherits("QQuickFlickable")) continue;
    const auto* content = at->property("contentItem").value<QQuickItem*>();
    // What a view holds lies in its content; its own parts (a bar) do not
    // scroll.
    if (content == nullptr || child != content || !at->property("interactive").toBool()) continue;
    if (showIn(at, item->mapRectToItem(content, area), margin)) moved = true;
  }
  return moved;
}

void FocusInView::revealLaidOut(QQuickItem* item, qreal margin) {
  if (item == nullptr) return;
  reveal(item, margin);
  QQuickWindow* window = item->window();
  if (window == nullptr) return;
  // The window lays its items out (polishes them) before it tells of its
  // next frame's animations.
  QPointer<QQuickItem> shown(item);
  auto once = std::make_shared<QMetaObject::Connection>();
  *once = connect(window, &QQuickWindow::afterAnimating, this, [this, shown, margin, once] {
    disconnect(*once);
    if (shown) reveal(shown, margin);
  });
  window->update();
}

namespace {
/// The innermost view that scrolls `item` (an interactive Flickable whose
/// content holds it); none.
QQuickItem* scrollingViewOf(const QQuickItem* item) {
  const QQuickItem* child = item;
  for (QQuickItem* at = item != nullptr ? item->parentItem() : nullptr; at != nullptr; child = at, at = at->parentItem()) {
    if (!at->inherits("QQuickFlickable") || !at->property("interactive").toBool()) continue;
    if (at->property("contentItem").value<QQuickItem*>() == child) return at;
  }
  return nullptr;
}

/// Whether a box of a view's content lies in the part of it the view shows.
bool shownBy(const QQuickItem* view, const QRectF& box) {
  const QRectF shown(view->property("contentX").toReal(), view->property("contentY").toReal(), view->width(), view->height());
  return box.top() >= shown.top() - 0.5 && box.bottom() <= shown.bottom() + 0.5 && box.left() >= shown.left() - 0.5 &&
         box.right() <= shown.right() + 0.5;
}
}  // namespace

void FocusInView::followMoves(QQuickItem* item) {
  if (item == m_followed) return;
  for (const QMetaObject::Connection& connection : std::as_const(m_following)) disconnect(connection);
  m_following.clear();
  m_followed = item;
  m_followedView = scrollingViewOf(item);
  m_followedBox = QRectF();
  if (item == nullptr || m_followedView == nullptr) return;
  auto* content = m_followedView->property("contentItem").value<QQuickItem*>();
  if (item->isVisible()) m_followedBox = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
  // Its place and the places of what holds it within the view's content
  // (whose own place is the view's scrolling, followed by no one here).
  for (QQuickItem* at = item; at != nullptr && at != content; at = at->parentItem()) {
    m_following << connect(at, &QQuickItem::xChanged, this, &FocusInView::moved)
                << connect(at, &QQuickItem::yChanged, this, &FocusInView::moved);
  }
  m_following << connect(item, &QQuickItem::visibleChanged, this, &FocusInView::moved);
}

void FocusInView::moved() {
  if (m_movePending) return;
  m_movePending = true;
  // Once the layouts have placed everything the change moved.
  QTimer::singleShot(0, this, [this] {
    m_movePending = false;
    QQuickItem* item = m_followed;
    QQuickItem* view = m_followedView;
    if (item == nullptr || view == nullptr || !item->hasActiveFocus() || !item->isVisible()) return;
    auto* content = view->property("contentItem").value<QQuickItem*>();
    if (content == nullptr) return;
    const QRectF box = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
    // Moved out of view from where the view showed it: back into view,
    // unless the focus is a click's (it lands where the user clicked).
    if (!m_followedBox.isNull() && box != m_followedBox && shownBy(view, m_followedBox) && !shownBy(view, box) &&
        item != FocusReturn::instance()->quietItem())
      reveal(item);
    m_followedBox = box;
  });
}

void FocusInView::focusMoved(QQuickItem* item, qreal margin) {
  if (item == nullptr) return;
  QPointer<QQuickItem> moved(item);
  QTimer::singleShot(0, this, [this, moved, margin] {
    if (moved && moved->hasActiveFocus() && moved != FocusReturn::instance()->quietItem()) reveal(moved, margin);
  });
}
