/*
 * Debounces two typed coordinate texts and hands a valid point to the weather controller. Setting
 * a controller fills both texts from its selection; each later edit stores the text and restarts
 * one shared timer. When that timer fires, both texts are parsed and range-checked together, the
 * errors are published, and only a complete, in-range pair goes on.
 */
#include "weather_coordinate_fields.h"

#include "controller/apps/weather/weather_controller.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/weather_service.h"
#include "helpers/utils/formatters.h"

#include <cmath>
#include <optional>

namespace {

// Typed with "." or the language's decimal sign.
std::optional<double> numberOf(const QString& text) { return Utils::readDecimal(text); }

}  // namespace

WeatherCoordinateFields::WeatherCoordinateFields(QObject* parent) : QObject(parent) {
  m_debounceTimer.setSingleShot(true);
  m_debounceTimer.setInterval(kDebounceMs);
  connect(&m_debounceTimer, &QTimer::timeout, this, &WeatherCoordinateFields::apply);
}

void WeatherCoordinateFields::setController(WeatherController* controller) {
  // Setting the same controller again returns early, so texts already being typed are not
  // overwritten by its selection.
  if (controller == m_controller) return;
  m_controller = controller;
  if (controller != nullptr && controller->hasSelection()) {
    m_latitudeText = Utils::localDecimal(WeatherService::realText(controller->selectedLatitude()));
    m_longitudeText = Utils::localDecimal(WeatherService::realText(controller->selectedLongitude()));
  } else {
    m_latitudeText.clear();
    m_longitudeText.clear();
  }
  emit controllerChanged();
  emit textsFilled();
}

// Emits no textsFilled, so a view bound to the text is not told to refill the field the user is
// typing in.
void WeatherCoordinateFields::setLatitudeText(const QString& text) {
  m_latitudeText = text;
  restartTimer();
}

void WeatherCoordinateFields::setLongitudeText(const QString& text) {
  m_longitudeText = text;
  restartTimer();
}

// Starting a running timer begins its interval again: edits at 0 ms and 300 ms lead to one check
// at 800 ms.
void WeatherCoordinateFields::restartTimer() { m_debounceTimer.start(); }

void WeatherCoordinateFields::apply() {
  const std::optional<double> latitude = numberOf(m_latitudeText);
  const std::optional<double> longitude = numberOf(m_longitudeText);
  if (!latitude || !longitude) {
    // A text whose "." reads two ways ("12.345" in Spanish) says how to write
    // it; any other text that is no number (one still being typed) says nothing.
    m_latitudeError = Utils::readsTwoWays(m_latitudeText) ? Utils::numberRefusal(m_latitudeText, false) : QString();
    m_longitudeError = Utils::readsTwoWays(m_longitudeText) ? Utils::numberRefusal(m_longitudeText, false) : QString();
    emit checked();
    return;
  }
  // The limits themselves are valid: 90 passes as a latitude, 90.5 does not.
  const bool latitudeValid = *latitude >= -90.0 && *latitude <= 90.0;
  const bool longitudeValid = *longitude >= -180.0 && *longitude <= 180.0;
  m_latitudeError = latitudeValid ? QString() : Translator::translate(QStringLiteral("invalid_latitude"));
  m_longitudeError = longitudeValid ? QString() : Translator::translate(QStringLiteral("invalid_longitude"));
  m_hasInvalidCoordinates = !latitudeValid || !longitudeValid;
  emit checked();
  if (m_hasInvalidCoordinates || !m_controller) return;
  m_controller->selectTypedPoint(*latitude, *longitude);
}
