/*
 * Keeps a carousel's fractional position and derives its whole page from it. Animation values and
 * drags both end in setPosition(), which signals just the changes, so page and position cannot
 * drift apart. Starting an animation or a drag first stops the one under way.
 */
#include "carousel_pager.h"

#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

CarouselPager::CarouselPager(int count, QObject* parent)
    : QObject(parent), m_count(std::max(1, count)), m_animation(new QVariantAnimation(this)) {
  connect(m_animation, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { setPosition(value.toReal()); });
  connect(m_animation, &QAbstractAnimation::stateChanged, this, &CarouselPager::animatingChanged);
}

bool CarouselPager::animating() const { return m_animation->state() == QAbstractAnimation::Running; }

void CarouselPager::animateToPage(int page, int ms, const QEasingCurve& curve) {
  const int target = std::clamp(page, 0, m_count - 1);
  m_animation->stop();
  // qFuzzyCompare is relative and of no use near 0, hence the added 1.
  if (qFuzzyCompare(1.0 + m_position, 1.0 + target)) return;
  m_animation->setStartValue(m_position);
  m_animation->setEndValue(qreal(target));
  m_animation->setDuration(std::max(1, ms));
  m_animation->setEasingCurve(curve);
  m_animation->start();
}

void CarouselPager::nextPage(int ms, const QEasingCurve& curve) {
  // Counts from the page on show, not from a running target: a second press before halfway aims at
  // the same slide.
  if (m_page < m_count - 1) animateToPage(m_page + 1, ms, curve);
}

void CarouselPager::previousPage(int ms, const QEasingCurve& curve) {
  if (m_page > 0) animateToPage(m_page - 1, ms, curve);
}

void CarouselPager::follow(qreal position) {
  m_animation->stop();
  setPosition(position);
}

void CarouselPager::stop() { m_animation->stop(); }

void CarouselPager::setPosition(qreal position) {
  if (!std::isfinite(position)) return;
  if (position != m_position) {
    m_position = position;
    emit positionChanged();
  }
  // Rounds to the nearest slide, 1.4 to 1 and 1.5 to 2; the clamp keeps a drag past the edge, such
  // as -0.6, on page 0.
  const int page = std::clamp(static_cast<int>(std::lround(position)), 0, m_count - 1);
  if (page != m_page) {
    m_page = page;
    emit pageChanged(page);
  }
}
