#pragma once

#include "controller/my_controller.h"

/// The gallery's links page: whether the pointer is over its hover-variant
/// link, whose underline and bottom inset follow it.
class LinksController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(bool linkHovered READ linkHovered NOTIFY updated)

 public:
  Q_INVOKABLE explicit LinksController(QObject* parent = nullptr) : MyController(parent) {}

  [[nodiscard]] bool linkHovered() const { return m_linkHovered; }

  /// The pointer entered the hover-variant link.
  Q_INVOKABLE void onEnter() {
    m_linkHovered = true;
    update();
  }
  /// The pointer left it.
  Q_INVOKABLE void onExit() {
    m_linkHovered = false;
    update();
  }

 private:
  bool m_linkHovered = false;
};
