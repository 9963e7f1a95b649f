#pragma once

#include "controller/kit/record_list_model.h"
#include "controller/my_controller.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantList>

/// A point of a sample chart: its category or segment name, its value, and
/// its label (empty for none).
struct ChartSampleData {
  Q_GADGET
  Q_PROPERTY(QString x MEMBER x)
  Q_PROPERTY(double y MEMBER y)
  Q_PROPERTY(QString text MEMBER text)

 public:
  QString x;
  double y = 0;
  QString text;

  [[nodiscard]] QVariantMap toVariant() const;
};

/// A place on the map, in degrees.
struct MapLatLng {
  double latitude = 0;
  double longitude = 0;
};

/// A line on the map through its places, in order.
struct PolylineModel {
  Q_GADGET
  /// The places as [{latitude, longitude}], as the map's polyline layer reads them.
  Q_PROPERTY(QVariantList points READ pointList)

 public:
  QList<MapLatLng> points;

  [[nodiscard]] QVariantList pointList() const;
};

/// The charts' tooltip: on, shown by a single tap (or hover). Off until the
/// controller is initialised.
struct ChartTooltipBehavior {
  Q_GADGET
  QML_ANONYMOUS
  Q_PROPERTY(bool enable MEMBER enable)
  Q_PROPERTY(QString activationMode MEMBER activationMode)

 public:
  bool enable = false;
  QString activationMode;
};

/// How the map zooms and pans: the place in the middle at the start, the
/// zoom there and its bounds (factors of the map fitted to its box), which
/// gestures zoom, and the zoom toolbar.
struct MapZoomPanBehavior {
  Q_GADGET
  QML_ANONYMOUS
  Q_PROPERTY(double focalLatitude MEMBER focalLatitude)
  Q_PROPERTY(double focalLongitude MEMBER focalLongitude)
  Q_PROPERTY(double zoomLevel MEMBER zoomLevel)
  Q_PROPERTY(double minZoomLevel MEMBER minZoomLevel)
  Q_PROPERTY(double maxZoomLevel MEMBER maxZoomLevel)
  Q_PROPERTY(bool enablePinching MEMBER enablePinching)
  Q_PROPERTY(bool enablePanning MEMBER enablePanning)
  Q_PROPERTY(bool enableDoubleTapZooming MEMBER enableDoubleTapZooming)
  Q_PROPERTY(bool enableMouseWheelZooming MEMBER enableMouseWheelZooming)
  Q_PROPERTY(bool showToolbar MEMBER showToolbar)

 public:
  double focalLatitude = 0;
  double focalLongitude = 0;
  double zoomLevel = 1;
  double minZoomLevel = 1;
  double maxZoomLevel = 15;
  bool enablePinching = false;
  bool enablePanning = false;
  bool enableDoubleTapZooming = false;
  bool enableMouseWheelZooming = false;
  bool showToolbar = false;
};

/// A statistic card: its title, its value as shown, the change (glyph and
/// text) in a pill, its icon and the palette colour of the icon's square.
struct DashboardStat {
  Q_GADGET
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(int changeGlyph MEMBER changeGlyph)
  Q_PROPERTY(QString changeText MEMBER changeText)
  Q_PROPERTY(int glyph MEMBER glyph)
  Q_PROPERTY(QString glyphSet MEMBER glyphSet)
  Q_PROPERTY(QString colorName MEMBER colorName)
  /// Whether the pill stands in the success colour (else the danger colour).
  Q_PROPERTY(bool rising READ rising)

 public:
  QString title;
  QString value;
  /// An outline-set code point.
  int changeGlyph = 0;
  QString changeText;
  int glyph = 0;
  QString glyphSet;
  QString colorName;

  [[nodiscard]] bool rising() const;
};

/// A figure of the revenue card, with an optional line-set glyph after it.
struct RevenueFigure {
  Q_GADGET
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(int glyph MEMBER glyph)
  /// Whether the glyph stands in the success colour (else the danger colour).
  Q_PROPERTY(bool rising READ rising)

 public:
  QString label;
  QString value;
  /// 0 for none.
  int glyph = 0;

  [[nodiscard]] bool rising() const;
};

/// A progress row under the doughnut: a place, a fraction and its figure.
struct SalesProgress {
  Q_GADGET
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(double fraction MEMBER fraction)
  Q_PROPERTY(QString value MEMBER value)

 public:
  QString label;
  double fraction = 0;
  QString value;
};

/// A row of the top-selling products.
struct TopSellingProduct {
  Q_GADGET
  Q_PROPERTY(QString product MEMBER product)
  Q_PROPERTY(QString price MEMBER price)
  Q_PROPERTY(QString orders MEMBER orders)
  Q_PROPERTY(QString quantity MEMBER quantity)
  Q_PROPERTY(QString seller MEMBER seller)

 public:
  QString product;
  QString price;
  QString orders;
  QString quantity;
  QString seller;
};

/// A row of the channels or the social-media traffic: visits shown as plain
/// digits, a bar filled to the fraction in its colour.
struct TrafficSource {
  Q_GADGET
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(int visits MEMBER visits)
  Q_PROPERTY(QString visitsText READ visitsText)
  Q_PROPERTY(double fraction MEMBER fraction)
  Q_PROPERTY(QColor color MEMBER color)

 public:
  QString name;
  int visits = 0;
  double fraction = 0;
  QColor color;

  [[nodiscard]] QString visitsText() const { return QString::number(visits); }
};

/// A row of the engagement overview, as written.
struct EngagementRow {
  Q_GADGET
  Q_PROPERTY(QString duration MEMBER duration)
  Q_PROPERTY(QString sessions MEMBER sessions)
  Q_PROPERTY(QString views MEMBER views)

 public:
  QString duration;
  QString sessions;
  QString views;
};

/// "/second_dashboard": the sample sales dashboard. Everything it shows is
/// fixed here but the world map's shapes, read from the asset `mapSource`.
/// The map's behaviour, the polyline and the map source are set when the
/// registry initialises it.
class SecondDashboardController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(ChartTooltipBehavior tooltipBehavior READ tooltipBehavior NOTIFY updated)
  Q_PROPERTY(MapZoomPanBehavior zoomPanBehavior READ zoomPanBehavior NOTIFY updated)
  /// The map's GeoJSON asset key; empty until initialised.
  Q_PROPERTY(QString mapSource READ mapSource NOTIFY updated)
  /// The property naming each shape.
  Q_PROPERTY(QString shapeDataField READ shapeDataField CONSTANT)
  /// The lines of the map's polyline layer, as the layer reads them.
  Q_PROPERTY(QVariantList polylines READ polylineList NOTIFY updated)
  Q_PROPERTY(RecordListModelBase* stats READ statRows CONSTANT)
  Q_PROPERTY(RecordListModelBase* revenueFigures READ revenueRows CONSTANT)
  Q_PROPERTY(RecordListModelBase* salesProgress READ progressRows CONSTANT)
  Q_PROPERTY(RecordListModelBase* topSellingProducts READ productRows CONSTANT)
  Q_PROPERTY(RecordListModelBase* channels READ channelRows CONSTANT)
  Q_PROPERTY(RecordListModelBase* socialMediaTraffic READ socialRows CONSTANT)
  Q_PROPERTY(RecordListModelBase* engagementOverview READ engagementRows CONSTANT)

 public:
  Q_INVOKABLE explicit SecondDashboardController(QObject* parent = nullptr);

  void onInit() override;

  [[nodiscard]] const ChartTooltipBehavior& tooltipBehavior() const { return m_tooltipBehavior; }
  [[nodiscard]] const MapZoomPanBehavior& zoomPanBehavior() const { return m_zoomPanBehavior; }
  [[nodiscard]] const QString& mapSource() const { return m_mapSource; }
  [[nodiscard]] static QString shapeDataField() { return QStringLiteral("name"); }
  [[nodiscard]] const QList<PolylineModel>& polylines() const { return m_polylines; }
  [[nodiscard]] const QList<MapLatLng>& polylinePoints() const { return m_polylinePoints; }
  [[nodiscard]] QVariantList polylineList() const;

  [[nodiscard]] RecordListModel<DashboardStat>* stats() const { return m_stats; }
  [[nodiscard]] RecordListModelBase* statRows() const { return m_stats; }
  [[nodiscard]] RecordListModel<RevenueFigure>* revenueFigures() const { return m_revenue; }
  [[nodiscard]] RecordListModelBase* revenueRows() const { return m_revenue; }
  [[nodiscard]] RecordListModelBase* progressRows() const { return m_progress; }
  [[nodiscard]] RecordListModel<TopSellingProduct>* topSellingProducts() const { return m_products; }
  [[nodiscard]] RecordListModelBase* productRows() const { return m_products; }
  [[nodiscard]] RecordListModel<TrafficSource>* channels() const { return m_channels; }
  [[nodiscard]] RecordListModelBase* channelRows() const { return m_channels; }
  [[nodiscard]] RecordListModel<TrafficSource>* socialMediaTraffic() const { return m_social; }
  [[nodiscard]] RecordListModelBase* socialRows() const { return m_social; }
  [[nodiscard]] RecordListModelBase* engagementRows() const { return m_engagement; }

  /// The revenue chart's eight columns, made anew on every call.
  [[nodiscard]] static QList<ChartSampleData> defaultColumnSeries();
  /// The doughnut's three segments, made anew on every call.
  [[nodiscard]] static QList<ChartSampleData> salesSeries();
  /// The same, as [{x, y, text}] for the charts.
  Q_INVOKABLE static QVariantList getDefaultColumnSeries();
  Q_INVOKABLE static QVariantList salesChart();

 private:
  ChartTooltipBehavior m_tooltipBehavior;
  MapZoomPanBehavior m_zoomPanBehavior;
  QString m_mapSource;
  QList<PolylineModel> m_polylines;
  QList<MapLatLng> m_polylinePoints;
  RecordListModel<DashboardStat>* m_stats;
  RecordListModel<RevenueFigure>* m_revenue;
  RecordListModel<SalesProgress>* m_progress;
  RecordListModel<TopSellingProduct>* m_products;
  RecordListModel<TrafficSource>* m_channels;
  RecordListModel<TrafficSource>* m_social;
  RecordListModel<EngagementRow>* m_engagement;
};

/// "/pages/with_preloader": the same dashboard after a one-second wait, during
/// which its page shows only a spinner across the whole window. The wait is
/// its own timer: it stops when the controller closes with its route, so a
/// page left within the second is never rebuilt. When the wait ends, the
/// route's page moves into the main layout.
class WithPreloaderController : public SecondDashboardController {
  Q_OBJECT
  QML_ELEMENT

  /// True until the wait has ended.
  Q_PROPERTY(bool loading READ loading NOTIFY updated)

 public:
  Q_INVOKABLE explicit WithPreloaderController(QObject* parent = nullptr);

  /// How long the spinner shows.
  static constexpr int kLoadingMs = 1000;

  void onInit() override;
  void onClose() override;

  [[nodiscard]] bool loading() const { return m_loading; }

 private:
  void onLoading();

  bool m_loading = true;
  /// The route being built when the registry made this controller.
  int m_routeId = 0;
  QTimer m_wait;
};
