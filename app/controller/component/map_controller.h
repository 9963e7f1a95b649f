#pragma once

#include "controller/my_controller.h"
#include "helpers/shape_map/shape_layer.h"

#include <QList>
#include <QLocale>
#include <QStringList>
#include <QVariantList>

/// The records of the shape maps page.
namespace MapPage {

/// An Australian state and the label the map shows on it.
struct Model {
  QString state;
  QString label;
};

struct CountryTimeInGMT {
  QString countryName;
  QString timeZone;
};

/// Inhabitants per square kilometre.
struct CountryDensity {
  QString countryName;
  double density = 0;
};

/// A clock city: where its marker stands and its fixed offset from UTC.
struct TimeDetails {
  QString name;
  double latitude = 0;
  double longitude = 0;
  int offsetSeconds = 0;
};

}  // namespace MapPage

/// The shape maps page: Australia's states with labels, Europe by time zone,
/// the world by population density, and a world map with seven city clocks.
/// Everything is built once, when the controller starts.
class MapController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QStringList stateNames READ stateNames CONSTANT)
  Q_PROPERTY(QStringList stateLabels READ stateLabels CONSTANT)
  Q_PROPERTY(QStringList timeZoneNames READ timeZoneNames CONSTANT)
  Q_PROPERTY(QVariantList timeZoneFills READ timeZoneFills CONSTANT)
  Q_PROPERTY(QVariantList timeZoneLegend READ timeZoneLegend CONSTANT)
  Q_PROPERTY(QStringList densityNames READ densityNames CONSTANT)
  Q_PROPERTY(QVariantList densityFills READ densityFills CONSTANT)
  Q_PROPERTY(QVariantList densityLegend READ densityLegend CONSTANT)
  /// {"name", "latitude", "longitude", "offsetSeconds"} per clock city.
  Q_PROPERTY(QVariantList clockCities READ clockCities CONSTANT)

 public:
  Q_INVOKABLE explicit MapController(QObject* parent = nullptr);
  void onInit() override;

  [[nodiscard]] const QList<MapPage::Model>& data() const { return m_data; }
  [[nodiscard]] const QList<MapPage::CountryTimeInGMT>& timeZones() const { return m_timeZones; }
  [[nodiscard]] const QList<MapPage::CountryDensity>& worldPopulationDensity() const { return m_density; }
  [[nodiscard]] const QList<MapPage::TimeDetails>& worldClockData() const { return m_clocks; }

  [[nodiscard]] static QList<ShapeColorMapper> timeZoneMappers();
  [[nodiscard]] static QList<ShapeColorMapper> densityMappers();
  /// "#.#": no grouping, at most one fraction digit, no trailing zero.
  [[nodiscard]] static QString formatDensity(double density);

  [[nodiscard]] QStringList stateNames() const;
  [[nodiscard]] QStringList stateLabels() const;
  [[nodiscard]] QStringList timeZoneNames() const;
  [[nodiscard]] QVariantList timeZoneFills() const;
  [[nodiscard]] QVariantList timeZoneLegend() const;
  [[nodiscard]] QStringList densityNames() const;
  [[nodiscard]] QVariantList densityFills() const;
  [[nodiscard]] QVariantList densityLegend() const;
  [[nodiscard]] QVariantList clockCities() const;

  /// "Albania : GMT+2"
  Q_INVOKABLE QString timeZoneTooltip(int row) const;
  /// "Monaco : 26337 per sq. km."
  Q_INVOKABLE QString densityTooltip(int row) const;

 private:
  QList<MapPage::Model> m_data;
  QList<MapPage::CountryTimeInGMT> m_timeZones;
  QList<MapPage::CountryDensity> m_density;
  QList<MapPage::TimeDetails> m_clocks;
};
