#pragma once

#include "controller/my_controller.h"

#include <QStringList>

/// The gallery's collapse page: which of its samples show their content.
class CollapseController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// Twelve filler texts, drawn when the controller is made.
  Q_PROPERTY(QStringList dummyTexts READ dummyTexts CONSTANT)
  /// The "Collapse" sample shows its card.
  Q_PROPERTY(bool collapseOpen READ collapseOpen NOTIFY updated)
  /// The first and second cards of "Multiple Targets" show.
  Q_PROPERTY(bool panel1Open READ panel1Open NOTIFY updated)
  Q_PROPERTY(bool panel2Open READ panel2Open NOTIFY updated)
  /// The horizontal sample is collapsed (its card hidden, its box narrowed).
  Q_PROPERTY(bool horizontalCollapsed READ horizontalCollapsed NOTIFY updated)

 public:
  Q_INVOKABLE explicit CollapseController(QObject* parent = nullptr);

  [[nodiscard]] const QStringList& dummyTexts() const { return m_dummyTexts; }
  [[nodiscard]] bool collapseOpen() const { return m_collapseOpen; }
  [[nodiscard]] bool panel1Open() const { return m_panel1Open; }
  [[nodiscard]] bool panel2Open() const { return m_panel2Open; }
  [[nodiscard]] bool horizontalCollapsed() const { return m_horizontalCollapsed; }

  Q_INVOKABLE void onCollapse();
  Q_INVOKABLE void onCollapseHorizontal();
  Q_INVOKABLE void togglePanel1();
  Q_INVOKABLE void togglePanel2();
  /// Each card of "Multiple Targets" turns: a shown one hides, a hidden one shows.
  Q_INVOKABLE void toggleAllPanels();

 private:
  QStringList m_dummyTexts;
  bool m_collapseOpen = false;
  bool m_panel1Open = false;
  bool m_panel2Open = false;
  bool m_horizontalCollapsed = false;
};
