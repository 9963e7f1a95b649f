#pragma once

#include "controller/my_controller.h"

#include <QStringList>

/// The scroll-bar page: twelve filler texts drawn when it is made (its four
/// panels show the first seven), and where the thick-bar panel stands, kept
/// for as long as the page.
class ScrollBarController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QStringList dummyTexts READ dummyTexts CONSTANT)
  /// The first seven texts, the ones the panels show.
  Q_PROPERTY(QStringList panelTexts READ panelTexts CONSTANT)
  /// The "Scroll Size" panel's position (its content's top, in pixels).
  Q_PROPERTY(qreal scrollPosition READ scrollPosition WRITE setScrollPosition NOTIFY scrollPositionChanged)

 public:
  Q_INVOKABLE explicit ScrollBarController(QObject* parent = nullptr);

  [[nodiscard]] const QStringList& dummyTexts() const { return m_dummyTexts; }
  [[nodiscard]] QStringList panelTexts() const { return m_dummyTexts.mid(0, 7); }
  [[nodiscard]] qreal scrollPosition() const { return m_scrollPosition; }
  void setScrollPosition(qreal position);

 signals:
  void scrollPositionChanged();

 private:
  QStringList m_dummyTexts;
  qreal m_scrollPosition = 0;
};
