#include "focus_return.h"

#include <QQuickWindow>

namespace {
/// Shown: visible with every item above it, in a window.
bool reachable(const QQuickItem* item) {
  return item != nullptr && item->window() != nullptr && item->isVisible() && item->isEnabled() &&
         item->width() > 0 && item->height() > 0;
}

/// Whether the focus sits in a pop-up still shown (a dialog under the one
/// that closed).
bool inPopup(const QQuickItem* item) {
  for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
    if (at->inherits("QQuickPopupItem")) return at->isVisible();
  }
  return false;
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
  m_pageStack = stack;
  emit pageStackChanged();
}

QQuickItem* FocusReturn::opener(QQuickItem* inWindow) {
  QQuickWindow* window = inWindow != nullptr ? inWindow->window() : nullptr;
  QQuickItem* focused = window != nullptr ? window->activeFocusItem() : nullptr;
  return focused != nullptr && focused->activeFocusOnTab() ? focused : nullptr;
}

QQuickItem* FocusReturn::firstControl() const {
  if (m_pageStack == nullptr) return nullptr;
  auto* page = m_pageStack->property("currentItem").value<QQuickItem*>();
  if (page == nullptr) return nullptr;
  // The focus chain runs through the whole window and round again: walk it
  // from the page until an item inside the page turns up, or the walk comes
  // back to where it started.
  QQuickItem* at = page;
  for (int step = 0; step < 2000; ++step) {
    at = at->nextItemInFocusChain(true);
    if (at == nullptr || at == page) return nullptr;
    if (page->isAncestorOf(at) && reachable(at)) return at;
  }
  return nullptr;
}

void FocusReturn::restore(QQuickItem* opener) {
  QQuickWindow* window = opener != nullptr ? opener->window()
                         : m_pageStack != nullptr ? m_pageStack->window() : nullptr;
  if (window == nullptr) return;
  if (inPopup(window->activeFocusItem())) return;
  if (reachable(opener)) {
    opener->forceActiveFocus(Qt::PopupFocusReason);
    return;
  }
  if (QQuickItem* first = firstControl()) first->forceActiveFocus(Qt::PopupFocusReason);
}
