/*
 * Plain value type that carries one weather log entry to QML. Apart from the numeric id, the
 * members are strings, so a view can show them without formatting numbers or dates itself.
 */
#pragma once

#include <QMetaType>
#include <QString>

/// One row of the weather log table: the log's cells as they are shown.
struct WeatherLogRow {
  // A gadget gives QML named access to the members without QObject identity, so rows can be copied
  // but send no change signals.
  Q_GADGET
  Q_PROPERTY(qint64 id MEMBER id)
  Q_PROPERTY(QString location MEMBER location)
  Q_PROPERTY(QString latitude MEMBER latitude)
  Q_PROPERTY(QString longitude MEMBER longitude)
  Q_PROPERTY(QString temperature MEMBER temperature)
  Q_PROPERTY(QString humidity MEMBER humidity)
  Q_PROPERTY(QString windspeed MEMBER windspeed)
  Q_PROPERTY(QString winddirection MEMBER winddirection)
  Q_PROPERTY(QString cloudcover MEMBER cloudcover)
  Q_PROPERTY(QString weathercode MEMBER weathercode)
  Q_PROPERTY(QString weatherDescription MEMBER weatherDescription)
  Q_PROPERTY(QString createdAt MEMBER createdAt)

 public:
  qint64 id = 0;
  QString location;
  QString latitude;
  QString longitude;
  QString temperature;
  QString humidity;
  QString windspeed;
  QString winddirection;
  QString cloudcover;
  QString weathercode;
  QString weatherDescription;
  QString createdAt;
};
