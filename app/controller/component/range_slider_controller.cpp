/*
 * Keeps the value of each slider on the page and formats the values for its labels. A slider move
 * calls its handler, which stores the new value and calls update() so that bound properties are
 * read again. Only onStepSlider changes what it is given; the other handlers store it untouched.
 */
#include "range_slider_controller.h"

#include <cmath>

// These three dates are set here in local time; startOfDay gives the day's first valid moment,
// even where a clock change skips midnight.
RangeSliderController::RangeSliderController(QObject* parent)
    : MyController(parent),
      m_yearValue(QDate(2017, 1, 1).startOfDay()),
      m_hourValue(QDateTime(QDate(2020, 1, 1), QTime(13, 0))),
      m_stepDurationValue(QDate(2016, 1, 1).startOfDay()) {}

QStringList RangeSliderController::months() {
  return {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
          QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
          QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
}

QString RangeSliderController::monthName(double value) {
  const QStringList names = months();
  // Cutting the fraction off keeps a month's name until the next whole number: 3.9 still gives
  // "Apr", and 12 gives an empty string.
  const auto index = static_cast<qsizetype>(std::trunc(value));
  return index >= 0 && index < names.size() ? names.at(index) : QString();
}

QString RangeSliderController::noDecimals(double value, const QString& prefix) {
  // Rounding -0.4 gives negative zero, which compares equal to 0 and is then replaced by a plain
  // 0.
  double rounded = std::round(value);
  if (rounded == 0) rounded = 0;  // no "-0"
  return prefix + QString::number(rounded, 'f', 0);
}

void RangeSliderController::onDefaultSlider(double value) {
  m_defaultValue = value;
  update();
}

void RangeSliderController::onMinMaxRange(double start, double end) {
  m_minMaxRange = {start, end};
  update();
}

void RangeSliderController::onPrefixRange(double start, double end) {
  m_prefixRange = {start, end};
  update();
}

void RangeSliderController::onNegativeRange(double start, double end) {
  m_negativeRange = {start, end};
  update();
}

// Dividing, rounding and multiplying back snaps each end by itself: 375 becomes 500 and -375
// becomes -500. Both ends can meet, as 260 and 300 both give 250.
void RangeSliderController::onStepSlider(double start, double end) {
  // std::round takes halves away from zero.
  m_stepRange = {std::round(start / step) * step, std::round(end / step) * step};
  update();
}

void RangeSliderController::onMonthRange(double start, double end) {
  m_monthRange = {start, end};
  update();
}

void RangeSliderController::onLabelSlider(double value) {
  m_labelValue = value;
  update();
}

void RangeSliderController::onTickSlider(double value) {
  m_tickValue = value;
  update();
}

void RangeSliderController::onDividerSlider(double value) {
  m_dividerValue = value;
  update();
}

// Unlike onStepSlider, this stores the value without snapping it.
void RangeSliderController::onStepSliderValue(double value) {
  m_stepSliderValue = value;
  update();
}

void RangeSliderController::onYearSlider(const QDateTime& value) {
  m_yearValue = value;
  update();
}

void RangeSliderController::onHourSlider(const QDateTime& value) {
  m_hourValue = value;
  update();
}

void RangeSliderController::onDateValue(const QDateTime& value) {
  m_stepDurationValue = value;
  update();
}
