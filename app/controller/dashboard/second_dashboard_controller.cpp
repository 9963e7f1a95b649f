/*
 * Fills a sales dashboard with fixed sample data and, in a second controller, holds it back behind
 * a timed wait. The constructor puts the card and table rows into list models, while onInit() sets
 * the tooltip, the map and its route and then calls update(). Chart points and map lines become
 * lists of maps on each read, so the typed structs stay the single source. WithPreloaderController
 * reuses all of this: its timeout clears the loading flag, moves the route into the main frame and
 * calls update() again.
 */
#include "second_dashboard_controller.h"

#include "controller/controller_registry.h"
#include "helpers/theme/app_icons.h"
#include "helpers/utils/formatters.h"
#include "route/navigation_service.h"

namespace {

// The change glyph that gives a statistic a green pill, and the revenue
// glyph drawn green.
constexpr int kSecondDashboardRisingChange = OutlineIcons::arrowUp;  // 57422
constexpr int kSecondDashboardRisingRevenue = LineIcons::cornerRightUpLine;  // 62225

// The route the map's polyline follows, in order.
constexpr double kSecondDashboardRoute[][2] = {
    {13.0827, 80.2707}, {13.1746, 79.6117}, {13.6373, 79.5037}, {14.4673, 78.8242}, {14.9091, 78.0092},
    {16.216, 77.3566},  {17.1557, 76.8697}, {18.0975, 75.4249}, {18.5204, 73.8567}, {19.076, 72.8777},
};

QColor secondDashboardPrimary() { return QColor(0x27, 0x5A, 0xC5); }

}  // namespace

QVariantMap ChartSampleData::toVariant() const {
  return {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}, {QStringLiteral("text"), text}};
}

QVariantList PolylineModel::pointList() const {
  QVariantList list;
  list.reserve(points.size());
  for (const MapLatLng& point : points)
    list.append(QVariantMap{{QStringLiteral("latitude"), point.latitude}, {QStringLiteral("longitude"), point.longitude}});
  return list;
}

// Derived from the glyph rather than stored, so arrow and pill colour cannot disagree: arrowUp
// (CUSTOMERS) gives true, arrowDown (ORDERS) or the default 0 gives false.
bool DashboardStat::rising() const { return changeGlyph == kSecondDashboardRisingChange; }

// Also false for glyph 0, so false alone does not mean a falling figure: "Current Week" has no
// glyph, while "Customers" has a downward one.
bool RevenueFigure::rising() const { return glyph == kSecondDashboardRisingRevenue; }

// Each model is a child of this controller, which therefore deletes it. The model properties are
// CONSTANT and send no notification, so change a model's records rather than replacing the model.
SecondDashboardController::SecondDashboardController(QObject* parent)
    : MyController(parent),
      m_stats(new RecordListModel<DashboardStat>(this)),
      m_revenue(new RecordListModel<RevenueFigure>(this)),
      m_progress(new RecordListModel<SalesProgress>(this)),
      m_products(new RecordListModel<TopSellingProduct>(this)),
      m_channels(new RecordListModel<TrafficSource>(this)),
      m_social(new RecordListModel<TrafficSource>(this)),
      m_engagement(new RecordListModel<EngagementRow>(this)) {
  // A code point means something only within its icon set, so change an icon and its set name
  // together: OutlineIcons with "outline", LineIcons with "line".
  const QString outline = QStringLiteral("outline");
  const QString line = QStringLiteral("line");
  // The first three values are grouped by thousands; the others stand as
  // written. Like the page's other sample figures ("$168.5k", " 1.08%"),
  // they keep the English form in every language.
  const QString english = QStringLiteral("en");
  // Fields go by position: title, value, change glyph, change text, icon, icon set, colour name.
  // Both glyphs are plain ints, so swapping them would still compile but would give the pill the
  // wrong sign and colour.
  m_stats->setRecords({
      {QStringLiteral("CUSTOMERS"), Utils::groupedNumber(QStringLiteral("54214"), english), OutlineIcons::arrowUp,
       QStringLiteral("2541"), OutlineIcons::users, outline, QStringLiteral("success")},
      {QStringLiteral("ORDERS"), Utils::groupedNumber(QStringLiteral("7543"), english), OutlineIcons::arrowDown,
       QStringLiteral(" 1.08%"), OutlineIcons::shoppingBasket, outline, QStringLiteral("info")},
      {QStringLiteral("REVENUE"), QStringLiteral("$") + Utils::groupedNumber(QStringLiteral("9254"), english),
       OutlineIcons::arrowDown, QStringLiteral(" 7.00%"), LineIcons::moneyDollarCircleLine, line,
       QStringLiteral("danger")},
      {QStringLiteral("GROWTH"), QStringLiteral("+ 20.6%"), OutlineIcons::arrowUp, QStringLiteral("4.87%"),
       LineIcons::donutChartLine, line, QStringLiteral("primary")},
      {QStringLiteral("CONVERSATION"), QStringLiteral("9.62%"), OutlineIcons::arrowUp, QStringLiteral("3.07%"),
       OutlineIcons::users, outline, QStringLiteral("warning")},
      {QStringLiteral("BALANCE"), QStringLiteral("$168.5k"), OutlineIcons::arrowUp, QStringLiteral("18.34%"),
       LineIcons::wallet3Line, line, QStringLiteral("secondary")},
  });
  m_revenue->setRecords({
      {QStringLiteral("Current Week"), QStringLiteral("$1705.54"), 0},
      {QStringLiteral("Previous Week"), QStringLiteral("$6,523.25"), LineIcons::cornerRightUpLine},
      {QStringLiteral("Conversation"), QStringLiteral("8.27%"), 0},
      {QStringLiteral("Customers"), QStringLiteral("69k"), LineIcons::cornerRightDownLine},
  });
  m_progress->setRecords({
      {QStringLiteral("Brooklyn, New York"), 0.7, QStringLiteral("72k")},
      {QStringLiteral("The Castro, San Francisco"), 0.4, QStringLiteral("39k")},
      {QStringLiteral("Kovan, Singapore"), 0.6, QStringLiteral("61k")},
  });
  // Sample brands and clothing of our own.
  const TopSellingProduct fifth{QStringLiteral("Corvane Trail Hoodie"), QStringLiteral("$119.99"), QStringLiteral("75"),
                                QStringLiteral("357"), QStringLiteral("Corvane")};
  // The record `fifth` fills both the fifth and the seventh row, so seven rows hold six different
  // products and a product name cannot serve as a unique key.
  m_products->setRecords({
      {QStringLiteral("Corvane Linen Shirt"), QStringLiteral("$79.49"), QStringLiteral("82"), QStringLiteral("8,540"),
       QStringLiteral("Corvane")},
      {QStringLiteral("Halloway Cotton Tee"), QStringLiteral("$12.50"), QStringLiteral("58"), QStringLiteral("6,320"),
       QStringLiteral("Halloway")},
      {QStringLiteral("Half Sleeve Shirt"), QStringLiteral("$9.99"), QStringLiteral("254"), QStringLiteral("10,258"),
       QStringLiteral("Mirelle")},
      {QStringLiteral("Lightweight Jacket"), QStringLiteral("$69.99"), QStringLiteral("560"), QStringLiteral("1,020"),
       QStringLiteral("Halloway")},
      fifth,
      {QStringLiteral("Custom Women's T-shirts"), QStringLiteral("$45.00"), QStringLiteral("85"), QStringLiteral("135"),
       QStringLiteral("Branded")},
      fifth,
  });
  // The Material palette's blue, light blue, orange, red and green.
  m_channels->setRecords({
      {QStringLiteral("Direct"), 2050, 0.65, QColor(0x21, 0x96, 0xF3)},
      {QStringLiteral("Organic Search"), 1405, 0.45, QColor(0x03, 0xA9, 0xF4)},
      {QStringLiteral("Referral"), 750, 0.3, QColor(0xFF, 0x98, 0x00)},
      {QStringLiteral("Social"), 540, 0.25, QColor(0xF4, 0x43, 0x36)},
      {QStringLiteral("Other"), 8965, 0.3, QColor(0x4C, 0xAF, 0x50)},
  });
  // Made-up networks.
  m_social->setRecords({
      {QStringLiteral("Chirpline"), 2250, 0.65, secondDashboardPrimary()},
      {QStringLiteral("Pictora"), 1501, 0.45, secondDashboardPrimary()},
      {QStringLiteral("Linkwise"), 750, 0.3, secondDashboardPrimary()},
      {QStringLiteral("Clipstream"), 540, 0.25, secondDashboardPrimary()},
      {QStringLiteral("Other"), 13851, 0.6, secondDashboardPrimary()},
  });
  m_engagement->setRecords({
      {QStringLiteral("0-30"), QStringLiteral("2,250"), QStringLiteral("4,250")},
      {QStringLiteral("31-60"), QStringLiteral("1,501"), QStringLiteral("2,050")},
      {QStringLiteral("61-120"), QStringLiteral("750"), QStringLiteral("1,600")},
      {QStringLiteral("121-240"), QStringLiteral("540"), QStringLiteral("1,040")},
  });
}

void SecondDashboardController::onInit() {
  m_tooltipBehavior.enable = true;
  m_tooltipBehavior.activationMode = QStringLiteral("singleTap");
  // Without this, a second initialisation would append the ten places again and run the route
  // twice.
  m_polylinePoints.clear();
  for (const auto& place : kSecondDashboardRoute) m_polylinePoints.append({place[0], place[1]});
  // The polyline holds its own copy of the points, so it is built after the loop; later changes to
  // m_polylinePoints would not reach it.
  m_polylines = {PolylineModel{m_polylinePoints}};
  m_mapSource = QStringLiteral("assets/data/world_map.json");
  m_zoomPanBehavior.focalLatitude = 19.3173;
  m_zoomPanBehavior.focalLongitude = 76.7139;
  // Has to lie within the two bounds below: 2 is twice the fitted size, between 1 and 15.
  m_zoomPanBehavior.zoomLevel = 2;
  m_zoomPanBehavior.minZoomLevel = 1;
  m_zoomPanBehavior.maxZoomLevel = 15;
  m_zoomPanBehavior.enablePinching = true;
  m_zoomPanBehavior.enablePanning = true;
  m_zoomPanBehavior.enableDoubleTapZooming = false;
  m_zoomPanBehavior.enableMouseWheelZooming = false;
  m_zoomPanBehavior.showToolbar = true;
  MyController::onInit();
  // Comes after the last assignment, so that views reading again find the whole map setup.
  update();
}

QVariantList SecondDashboardController::polylineList() const {
  QVariantList lines;
  // The QVariant wrapper keeps each line as one nested entry. Appending the bare QVariantList
  // would pick QList's list overload and run the points of all lines together in one flat list.
  for (const PolylineModel& polyline : m_polylines) lines.append(QVariant(polyline.pointList()));
  return lines;
}

QList<ChartSampleData> SecondDashboardController::defaultColumnSeries() {
  return {
      {QStringLiteral("Jan"), 80, {}}, {QStringLiteral("Fab"), 85, {}}, {QStringLiteral("Mar"), 65, {}},
      {QStringLiteral("Apr"), 70, {}}, {QStringLiteral("May"), 60, {}}, {QStringLiteral("Jun"), 55, {}},
      {QStringLiteral("Jul"), 90, {}}, {QStringLiteral("Aug"), 80, {}},
  };
}

// Value and label are written separately, so a changed value needs its label changed too: 7.7 goes
// with "7.7%".
QList<ChartSampleData> SecondDashboardController::salesSeries() {
  return {
      {QStringLiteral("Brooklyn, New York"), 55, QStringLiteral("55%")},
      {QStringLiteral("The Castro, San Francisco"), 31, QStringLiteral("31%")},
      {QStringLiteral("Kovan, Singapore"), 7.7, QStringLiteral("7.7%")},
  };
}

QVariantList SecondDashboardController::getDefaultColumnSeries() {
  QVariantList points;
  for (const ChartSampleData& point : defaultColumnSeries()) points.append(point.toVariant());
  return points;
}

QVariantList SecondDashboardController::salesChart() {
  QVariantList points;
  for (const ChartSampleData& point : salesSeries()) points.append(point.toVariant());
  return points;
}

// The route is remembered now because onLoading() runs later, when buildingRoute() need no longer
// name this page's route.
WithPreloaderController::WithPreloaderController(QObject* parent)
    : SecondDashboardController(parent), m_routeId(ControllerRegistry::instance()->buildingRoute()) {
  m_wait.setSingleShot(true);
  m_wait.setInterval(kLoadingMs);
  connect(&m_wait, &QTimer::timeout, this, &WithPreloaderController::onLoading);
}

void WithPreloaderController::onInit() {
  // Starting the timer first does not let it fire early: the event loop delivers its timeout, so
  // onLoading() runs after the setup below has finished.
  m_wait.start();
  SecondDashboardController::onInit();
}

void WithPreloaderController::onClose() {
  // Closed with its route within the second: nothing is shown any more.
  m_wait.stop();
  SecondDashboardController::onClose();
}

void WithPreloaderController::onLoading() {
  // Cleared before the frame changes, so a redraw caused by the move already finds the dashboard
  // and not the spinner.
  m_loading = false;
  // The page leaves the whole window for the main layout.
  NavigationService::instance()->setRouteFrame(m_routeId, PageFrame::Main);
  update();
}
