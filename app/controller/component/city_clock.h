#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QTimer>

/// A city's wall clock: the current UTC time (UtcClock) plus a fixed offset,
/// re-read every second, so a late tick never leaves it behind and a clock
/// made anew shows the right time. Formatted "hh:mm:ss AP". Its timer stops
/// when it is destroyed.
class CityClock : public QObject {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(int offsetSeconds READ offsetSeconds WRITE setOffsetSeconds NOTIFY textChanged)
  Q_PROPERTY(QString text READ text NOTIFY textChanged)

 public:
  explicit CityClock(QObject* parent = nullptr);
  ~CityClock() override;

  [[nodiscard]] int offsetSeconds() const { return m_offsetSeconds; }
  void setOffsetSeconds(int seconds);
  [[nodiscard]] QString text() const { return m_text; }
  /// Reads the clock again (each tick of the timer).
  void tick();

  /// How many city clocks are running now.
  [[nodiscard]] static int running();
  /// "hh:mm:ss AM" / "PM", hours 01 to 12.
  [[nodiscard]] static QString format(const QDateTime& time);

 signals:
  void textChanged();

 private:
  QTimer m_timer;
  int m_offsetSeconds = 0;
  QString m_text;
};
