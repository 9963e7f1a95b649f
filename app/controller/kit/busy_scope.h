#pragma once

#include "controller/reactive_controller.h"

#include <QPointer>

/// How many operations of one kind a controller has under way; it shows busy
/// while any runs. Held by the controller, changed only through BusyScope.
class BusyCounter {
 public:
  [[nodiscard]] bool busy() const { return m_count > 0; }

 private:
  friend class BusyScope;
  int m_count = 0;
};

/// Holds a controller's busy state up for as long as it lives and takes it
/// down on every way out, failures included, redrawing the controller's views
/// each time. A coroutine resumed after its controller is gone touches nothing.
class BusyScope {
 public:
  BusyScope(ReactiveController* owner, BusyCounter& counter) : m_owner(owner), m_counter(&counter) {
    ++m_counter->m_count;
    owner->update();
  }
  ~BusyScope() {
    if (!m_owner) return;
    --m_counter->m_count;
    m_owner->update();
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  QPointer<ReactiveController> m_owner;
  BusyCounter* m_counter;
};
