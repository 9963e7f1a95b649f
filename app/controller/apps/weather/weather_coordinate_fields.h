#pragma once

#include "controller/apps/weather/weather_controller.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QTimer>

/// The weather page's typed coordinates: the two texts, their errors and the
/// 500 ms pause after the last change before they are read. Made anew with
/// the page (empty errors, texts from the selection); a change still pending
/// when the page goes is dropped with it.
class WeatherCoordinateFields : public QObject {
  Q_OBJECT
  QML_ELEMENT

  /// The page's controller; setting it fills the texts from its selection.
  Q_PROPERTY(WeatherController* controller READ controller WRITE setController NOTIFY controllerChanged)
  Q_PROPERTY(QString latitudeText READ latitudeText NOTIFY textsFilled)
  Q_PROPERTY(QString longitudeText READ longitudeText NOTIFY textsFilled)
  Q_PROPERTY(QString latitudeError READ latitudeError NOTIFY checked)
  Q_PROPERTY(QString longitudeError READ longitudeError NOTIFY checked)
  /// The typed point is out of range (the marker turns red).
  Q_PROPERTY(bool hasInvalidCoordinates READ hasInvalidCoordinates NOTIFY checked)

 public:
  /// How long typing must pause before the texts are read.
  static constexpr int kDebounceMs = 500;

  explicit WeatherCoordinateFields(QObject* parent = nullptr);

  [[nodiscard]] WeatherController* controller() const { return m_controller; }
  void setController(WeatherController* controller);
  [[nodiscard]] const QString& latitudeText() const { return m_latitudeText; }
  [[nodiscard]] const QString& longitudeText() const { return m_longitudeText; }
  [[nodiscard]] const QString& latitudeError() const { return m_latitudeError; }
  [[nodiscard]] const QString& longitudeError() const { return m_longitudeError; }
  [[nodiscard]] bool hasInvalidCoordinates() const { return m_hasInvalidCoordinates; }
  [[nodiscard]] bool pending() const { return m_debounceTimer.isActive(); }

  /// A field was edited: its text is read once typing pauses.
  Q_INVOKABLE void setLatitudeText(const QString& text);
  Q_INVOKABLE void setLongitudeText(const QString& text);

 signals:
  void controllerChanged();
  void textsFilled();
  void checked();

 private:
  void restartTimer();
  void apply();

  QPointer<WeatherController> m_controller;
  QString m_latitudeText;
  QString m_longitudeText;
  QString m_latitudeError;
  QString m_longitudeError;
  bool m_hasInvalidCoordinates = false;
  QTimer m_debounceTimer;
};
