#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class QVariantAnimation;

/// Where one carousel stands: its position in slides (1.5 is halfway between
/// the second and the third), the slide under the middle of its view, and the
/// animation that moves it to a slide. The controller that owns it drives it
/// (its buttons and its timer); the view follows `position` and reports where
/// a drag has taken it (follow), so both always agree.
class CarouselPager : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Pagers belong to their carousel's controller")

  Q_PROPERTY(qreal position READ position NOTIFY positionChanged)
  /// The slide under the middle of the view, 0 to count − 1.
  Q_PROPERTY(int page READ page NOTIFY pageChanged)
  Q_PROPERTY(int count READ count CONSTANT)
  Q_PROPERTY(bool animating READ animating NOTIFY animatingChanged)

 public:
  explicit CarouselPager(int count, QObject* parent = nullptr);

  [[nodiscard]] qreal position() const { return m_position; }
  [[nodiscard]] int page() const { return m_page; }
  [[nodiscard]] int count() const { return m_count; }
  [[nodiscard]] bool animating() const;

  /// Moves to the slide (kept within the carousel) over `ms` on the curve,
  /// from where it stands; an animation under way gives way to it.
  void animateToPage(int page, int ms, const QEasingCurve& curve);
  /// The next or previous slide; nothing on the last or the first.
  void nextPage(int ms, const QEasingCurve& curve);
  void previousPage(int ms, const QEasingCurve& curve);
  /// Where the user's drag has taken the view, in slides: stops any animation.
  Q_INVOKABLE void follow(qreal position);
  /// Stops any animation where it stands.
  void stop();

 signals:
  void positionChanged();
  void pageChanged(int page);
  void animatingChanged();

 private:
  void setPosition(qreal position);

  int m_count;
  qreal m_position = 0;
  int m_page = 0;
  QVariantAnimation* m_animation;
};
