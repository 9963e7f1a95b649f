/*
 * Drives six carousels through one pager each, three of them also by a repeating timer. A tick or
 * a button asks a pager to animate; the pager reports a new page through pageChanged, and the
 * handlers here store it for the three timed carousels. The stored index therefore follows drags
 * and buttons as well, and the next tick goes on from there. onInit() starts the timer, and
 * onClose() stops it together with the animations.
 */
#include "carousel_controller.h"

#include "dummy_texts.h"
#include "images.h"

#include <QTimer>

namespace {
// A single Bézier segment from the implied start (0, 0) to (1, 1); an easing curve has to end
// there for the slide to arrive at its target.
QEasingCurve cubic(qreal x1, qreal y1, qreal x2, qreal y2) {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
  return curve;
}
}  // namespace

// The pagers and the timer are children of the controller and are deleted with it. The timer is
// only set up here, so nothing moves before onInit().
CarouselController::CarouselController(QObject* parent)
    : MyController(parent),
      m_dummyTexts(Gallery::dummyTexts()),
      m_simple(new CarouselPager(2, this)),
      m_controls(new CarouselPager(3, this)),
      m_indicator(new CarouselPager(3, this)),
      m_caption(new CarouselPager(3, this)),
      m_crossFade(new CarouselPager(3, this)),
      m_darkVariant(new CarouselPager(3, this)),
      m_timer(new QTimer(this)) {
  m_timer->setInterval(tickMs);
  connect(m_timer, &QTimer::timeout, this, &CarouselController::advance);
  // The views report the slide under their middle as it changes, by a drag,
  // a button or a tick.
  connect(m_simple, &CarouselPager::pageChanged, this, &CarouselController::onChangeSimpleCarousel);
  connect(m_controls, &CarouselPager::pageChanged, this, &CarouselController::onChangeCarousel);
  connect(m_indicator, &CarouselPager::pageChanged, this, &CarouselController::onChangeIndicatorCarousel);
  connect(m_caption, &CarouselPager::pageChanged, this, &CarouselController::onChangeCaptionCarousel);
  connect(m_crossFade, &CarouselPager::pageChanged, this, &CarouselController::onChangeCrossFade);
  connect(m_darkVariant, &CarouselPager::pageChanged, this, &CarouselController::onChangeDarkVariantCarousel);
}

QStringList CarouselController::images() { return Images::small(); }

void CarouselController::onInit() {
  m_timer->start();
  MyController::onInit();
}

void CarouselController::onClose() {
  m_timer->stop();
  for (CarouselPager* pager : pagers()) pager->stop();
  MyController::onClose();
}

void CarouselController::setTickInterval(int ms) { m_timer->setInterval(ms); }

bool CarouselController::ticking() const { return m_timer->isActive(); }

void CarouselController::advance() {
  // 2 is the last index of a three-slide pager, so 0, 1, 2 lead to 1, 2, 0. Another slide count in
  // the constructor needs another bound here.
  const auto step = [](int index) { return index >= 2 ? 0 : index + 1; };
  m_controlsIndex = step(m_controlsIndex);
  m_controls->animateToPage(m_controlsIndex, slideMs, ease());
  m_indicatorIndex = step(m_indicatorIndex);
  m_indicator->animateToPage(m_indicatorIndex, slideMs, ease());
  m_captionIndex = step(m_captionIndex);
  m_caption->animateToPage(m_captionIndex, slideMs, ease());
  update();
}

// Without this write a tick would ignore drags and buttons: after a drag to slide 2 the next tick
// must go to 0.
void CarouselController::onChangeCarousel(int page) {
  m_controlsIndex = page;
  update();
}

void CarouselController::onChangeIndicatorCarousel(int page) {
  m_indicatorIndex = page;
  update();
}

void CarouselController::onChangeCaptionCarousel(int page) {
  m_captionIndex = page;
  update();
}

// These three have no stored index, as no tick moves them; their page is kept in the pager alone.
void CarouselController::onChangeSimpleCarousel(int) { update(); }
void CarouselController::onChangeCrossFade(int) { update(); }
void CarouselController::onChangeDarkVariantCarousel(int) { update(); }

// The index is not set here; it follows through pageChanged once the slide is past halfway. Unlike
// a tick, a button does not wrap round: on the last slide the pager stays put.
void CarouselController::onChangeNextControls() {
  m_controls->nextPage(slideMs, ease());
  update();
}

void CarouselController::onChangePreviewControls() {
  m_controls->previousPage(slideMs, ease());
  update();
}

void CarouselController::onChangeNextIndicatorControls() {
  m_indicator->nextPage(slideMs, ease());
  update();
}

void CarouselController::onChangePreviewIndicatorControls() {
  m_indicator->previousPage(slideMs, ease());
  update();
}

void CarouselController::onChangeNextCrossFadeControls() {
  m_crossFade->nextPage(slideMs, fastLinearToSlowEaseIn());
  update();
}

void CarouselController::onChangePreviewCrossFadeControls() {
  m_crossFade->previousPage(slideMs, fastLinearToSlowEaseIn());
  update();
}

void CarouselController::onChangeNextDarkVariant() {
  m_darkVariant->nextPage(slideMs, ease());
  update();
}

void CarouselController::onChangePreviewDarkVariant() {
  m_darkVariant->previousPage(slideMs, ease());
  update();
}

QEasingCurve CarouselController::ease() { return cubic(0.25, 0.1, 0.25, 1.0); }

QEasingCurve CarouselController::fastLinearToSlowEaseIn() { return cubic(0.18, 1.0, 0.04, 1.0); }

// onClose() stops what is listed here; a pager left out would go on animating after the close.
QList<CarouselPager*> CarouselController::pagers() const {
  return {m_simple, m_controls, m_indicator, m_caption, m_crossFade, m_darkVariant};
}
