/*
 * Declares the state behind the range slider page as read-only properties, each changed through an
 * invokable handler instead of a property setter. Values flow one way: a slider calls its handler,
 * the handler stores the value, and the updated signal makes QML read the property again. A range
 * travels as two numbers into its handler and comes back as a list of two. The static helpers need
 * no state and turn a raw value into label text.
 */
#pragma once

#include "controller/my_controller.h"

#include <QDateTime>
#include <QStringList>

/// The range slider page: every slider's value, stored on each move (the
/// page redraws from here).
class RangeSliderController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(double defaultValue READ defaultValue NOTIFY updated)
  Q_PROPERTY(QList<double> minMaxRange READ minMaxRange NOTIFY updated)
  Q_PROPERTY(QList<double> prefixRange READ prefixRange NOTIFY updated)
  Q_PROPERTY(QList<double> negativeRange READ negativeRange NOTIFY updated)
  Q_PROPERTY(int stepDivisions READ stepDivisions CONSTANT)
  Q_PROPERTY(QList<double> stepRange READ stepRange NOTIFY updated)
  Q_PROPERTY(QStringList months READ months CONSTANT)
  Q_PROPERTY(QList<double> monthRange READ monthRange NOTIFY updated)
  Q_PROPERTY(double labelValue READ labelValue NOTIFY updated)
  Q_PROPERTY(double tickValue READ tickValue NOTIFY updated)
  Q_PROPERTY(double dividerValue READ dividerValue NOTIFY updated)
  Q_PROPERTY(QDateTime yearValue READ yearValue NOTIFY updated)
  Q_PROPERTY(QDateTime hourValue READ hourValue NOTIFY updated)
  Q_PROPERTY(QDateTime stepDurationValue READ stepDurationValue NOTIFY updated)
  Q_PROPERTY(double stepSliderValue READ stepSliderValue NOTIFY updated)

 public:
  /// The multiple both ends of the "Step" range snap to.
  static constexpr double step = 250;
  // The month bounds are the first and last index into months(), "Jan" at 0 and "Dec" at 11; they
  // must change together with that list.
  static constexpr double monthMinimum = 0;
  static constexpr double monthMaximum = 11;

  Q_INVOKABLE explicit RangeSliderController(QObject* parent = nullptr);

  [[nodiscard]] double defaultValue() const { return m_defaultValue; }
  // Ranges come back as start at index 0 and end at index 1. The list is returned by value, so
  // changing the copy leaves the stored range as it was.
  [[nodiscard]] QList<double> minMaxRange() const { return m_minMaxRange; }
  [[nodiscard]] QList<double> prefixRange() const { return m_prefixRange; }
  [[nodiscard]] QList<double> negativeRange() const { return m_negativeRange; }
  // Fixed at eight; if a division equals one step of 250, they cover a span of 2000.
  [[nodiscard]] int stepDivisions() const { return 8; }
  [[nodiscard]] QList<double> stepRange() const { return m_stepRange; }
  // The order matters, since monthName uses a slider value as the index into this list.
  [[nodiscard]] static QStringList months();
  [[nodiscard]] QList<double> monthRange() const { return m_monthRange; }
  [[nodiscard]] double labelValue() const { return m_labelValue; }
  [[nodiscard]] double tickValue() const { return m_tickValue; }
  [[nodiscard]] double dividerValue() const { return m_dividerValue; }
  [[nodiscard]] QDateTime yearValue() const { return m_yearValue; }
  [[nodiscard]] QDateTime hourValue() const { return m_hourValue; }
  [[nodiscard]] QDateTime stepDurationValue() const { return m_stepDurationValue; }
  [[nodiscard]] double stepSliderValue() const { return m_stepSliderValue; }

  /// The month shown for a value: its whole part picks the name.
  Q_INVOKABLE static QString monthName(double value);
  /// The value with no decimals after `prefix`: "$-500", "250".
  Q_INVOKABLE static QString noDecimals(double value, const QString& prefix = {});

  Q_INVOKABLE void onDefaultSlider(double value);
  // The range handlers neither sort nor check their two ends, so the caller passes the lower one
  // first.
  Q_INVOKABLE void onMinMaxRange(double start, double end);
  Q_INVOKABLE void onPrefixRange(double start, double end);
  Q_INVOKABLE void onNegativeRange(double start, double end);
  /// Both ends snapped to the nearest multiple of 250 (halves away from 0).
  Q_INVOKABLE void onStepSlider(double start, double end);
  Q_INVOKABLE void onMonthRange(double start, double end);
  Q_INVOKABLE void onLabelSlider(double value);
  Q_INVOKABLE void onTickSlider(double value);
  Q_INVOKABLE void onDividerSlider(double value);
  // Belongs to the single-value slider and is separate from onStepSlider, which sets a range and
  // snaps it.
  Q_INVOKABLE void onStepSliderValue(double value);
  // The date handlers keep the whole QDateTime, time of day included, so any rounding to a year,
  // hour or day is up to the caller.
  Q_INVOKABLE void onYearSlider(const QDateTime& value);
  Q_INVOKABLE void onHourSlider(const QDateTime& value);
  Q_INVOKABLE void onDateValue(const QDateTime& value);

 private:
  double m_defaultValue = 10;
  // The starting ranges hold exactly two values, start before end, as the handlers store them
  // later.
  QList<double> m_minMaxRange{550, 1000};
  QList<double> m_prefixRange{200, 800};
  QList<double> m_negativeRange{-500, 500};
  // Both ends are multiples of 250 already, so the first value shown agrees with what onStepSlider
  // would store.
  QList<double> m_stepRange{-500, 500};
  // Reads as "Apr" to "Sep" through monthName, because the months count from 0.
  QList<double> m_monthRange{3, 8};
  double m_labelValue = 50;
  double m_tickValue = 0;
  double m_dividerValue = 50;
  // The three dates have no initializer here because the constructor sets them; a default
  // QDateTime would be invalid.
  QDateTime m_yearValue;
  QDateTime m_hourValue;
  QDateTime m_stepDurationValue;
  double m_stepSliderValue = 0;
};
