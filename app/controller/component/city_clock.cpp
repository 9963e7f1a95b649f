/*
 * Turns UTC time plus an offset into display text once a second. The timer and offset changes both
 * go through tick(), which signals only when the text differs.
 */
#include "city_clock.h"

#include "helpers/utils/utc_clock.h"

#include <QLocale>

namespace {
int& runningCityClocks() {
  static int count = 0;
  return count;
}
}  // namespace

CityClock::CityClock(QObject* parent) : QObject(parent) {
  m_timer.setInterval(1000);
  m_timer.setTimerType(Qt::PreciseTimer);
  connect(&m_timer, &QTimer::timeout, this, &CityClock::tick);
  m_timer.start();
  ++runningCityClocks();
  tick();
}

CityClock::~CityClock() {
  m_timer.stop();
  --runningCityClocks();
}

int CityClock::running() { return runningCityClocks(); }

void CityClock::setOffsetSeconds(int seconds) {
  if (seconds == m_offsetSeconds) return;
  m_offsetSeconds = seconds;
  tick();
}

void CityClock::tick() {
  const QString text = format(UtcClock::now().addSecs(m_offsetSeconds));
  if (text == m_text) return;
  m_text = text;
  emit textChanged();
}

QString CityClock::format(const QDateTime& time) {
  // The fixed US English locale keeps the AM/PM marks the same whatever the system locale;
  // 13:05:09 gives "01:05:09 PM".
  return QLocale(QLocale::English, QLocale::UnitedStates).toString(time.time(), QStringLiteral("hh:mm:ss AP"));
}
