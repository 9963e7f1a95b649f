/*
 * Holds fixed sample data for three maps and a set of city clocks, and hands it to the view as
 * lists. onInit fills the four tables; the other methods only read them or build colour rules. The
 * lists of one map are made by walking the same table, so entry i of the names, of the labels or
 * fills, and the row given to a tooltip method all mean the same region. A map's fills and its
 * legend are made from the same mappers, which keeps their colours in agreement.
 */
#include "map_controller.h"

#include <QColor>
#include <QVariantMap>

#include <algorithm>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

// One row of the constant city table in onInit. The name is a plain UTF-16 pointer because a
// QString member would keep the table from being constexpr; it becomes a QString when the row is
// copied to m_clocks.
struct MapCityOffset {
  const char16_t* name;
  double latitude;
  double longitude;
  int offsetMinutes;
};

}  // namespace

MapController::MapController(QObject* parent) : MyController(parent) {}

// Must run once per controller: states, time zones and clocks are appended, so a second run would
// list them twice, while the density table is assigned and would merely be replaced.
void MapController::onInit() {
  const QString territory = u"Northern Territory"_s;
  for (const QString& state : {u"New South Wales"_s, u"Queensland"_s, territory, u"Victoria"_s, u"South Australia"_s,
                               u"Western Australia"_s, u"Tasmania"_s})
    m_data.append({state, state == territory ? u"Northern sTerritory"_s : state});

  // Grouped by zone to keep the table short. The zone texts are also the keys that timeZoneMappers
  // matches, so a new zone here needs a mapper with exactly the same text there.
  const QList<std::pair<QString, QStringList>> zones = {
      {u"GMT+0"_s, {u"Iceland"_s}},
      {u"GMT+1"_s,
       {u"Andorra"_s, u"Faeroe Is."_s, u"United Kingdom"_s, u"Guernsey"_s, u"Isle of Man"_s, u"Ireland"_s, u"Jersey"_s,
        u"Portugal"_s, u"Vatican"_s}},
      {u"GMT+2"_s,
       {u"Albania"_s,     u"Austria"_s,    u"Belgium"_s,    u"Bosnia and Herz."_s, u"Switzerland"_s, u"Czech Rep."_s,
        u"Germany"_s,     u"Denmark"_s,    u"Spain"_s,      u"France"_s,           u"Croatia"_s,     u"Hungary"_s,
        u"Italy"_s,       u"Kosovo"_s,     u"Liechtenstein"_s, u"Luxembourg"_s,    u"Monaco"_s,      u"Macedonia"_s,
        u"Malta"_s,       u"Montenegro"_s, u"Netherlands"_s, u"Norway"_s,          u"Poland"_s,      u"San Marino"_s,
        u"Serbia"_s,      u"Slovakia"_s,   u"Slovenia"_s,   u"Sweden"_s}},
      {u"GMT+3"_s,
       {u"Aland"_s, u"Bulgaria"_s, u"Belarus"_s, u"Estonia"_s, u"Finland"_s, u"Greece"_s, u"Lithuania"_s, u"Latvia"_s,
        u"Moldova"_s, u"Romania"_s, u"Ukraine"_s}},
  };
  // Flattens the groups into one row per country, so Iceland becomes {"Iceland", "GMT+0"}. The
  // order is still by zone at this point.
  for (const auto& [zone, countries] : zones)
    for (const QString& country : countries) m_timeZones.append({country, zone});
  // Stored by name, beginning "Albania", "Aland", "Andorra", "Austria".
  std::sort(m_timeZones.begin(), m_timeZones.end(), [](const auto& a, const auto& b) {
    // Compares without regard to case and without locale rules. This puts "Aland" before
    // "Albania", since the third letter "a" comes before "b".
    return QString::compare(a.countryName, b.countryName, Qt::CaseInsensitive) < 0;
  });
  // Moves the Albania row to the front, ahead of "Aland", which the sort had put first. The
  // partition has to be the stable one: the rest must keep their sorted order, and std::partition
  // would be free to shuffle them. It must also come after the sort, which would undo it.
  std::stable_partition(m_timeZones.begin(), m_timeZones.end(),
                        [](const auto& row) { return row.countryName == u"Albania"_s; });

  // Falling density; the named rows hold their real figures, the others sample ones.
  m_density = {
      {u"Monaco"_s, 26337}, {u"Macao"_s, 21717}, {u"Singapore"_s, 8358}, {u"Hong kong"_s, 7140}, {u"Gibraltar"_s, 3369},
      {u"Bahrain"_s, 2923}, {u"Holy See"_s, 2536}, {u"Maldives"_s, 2200}, {u"Malta"_s, 1908}, {u"Bangladesh"_s, 1656},
      {u"Sint Maarten"_s, 1436}, {u"Bermuda"_s, 1246}, {u"Channel Islands"_s, 915}, {u"State of Palestine"_s, 875},
      {u"Saint-Martin"_s, 836}, {u"Mayotte"_s, 799}, {u"Taiwan"_s, 763}, {u"Barbados"_s, 730}, {u"Lebanon"_s, 697},
      {u"Mauritius"_s, 667}, {u"Aruba"_s, 637}, {u"San Marino"_s, 609}, {u"Nauru"_s, 582}, {u"Korea"_s, 556},
      {u"Rwanda"_s, 532}, {u"Netherlands"_s, 508}, {u"Comoros"_s, 467}, {u"India"_s, 464}, {u"Burundi"_s, 456},
      {u"Saint-Barthélemy"_s, 448}, {u"Haiti"_s, 440}, {u"Israel"_s, 432}, {u"Tuvalu"_s, 424}, {u"Belgium"_s, 416},
      {u"Curacao"_s, 409}, {u"Philippines"_s, 402}, {u"Reunion"_s, 394}, {u"Martinique"_s, 387}, {u"Japan"_s, 381},
      {u"Sri Lanka"_s, 374}, {u"Grenada"_s, 367}, {u"Marshall Islands"_s, 360}, {u"Puerto Rico"_s, 354},
      {u"Vietnam"_s, 348}, {u"El Salvador"_s, 341}, {u"Guam"_s, 335}, {u"Saint Lucia"_s, 329}, {u"United States Virgin Islands"_s, 323},
      {u"Pakistan"_s, 318}, {u"Saint Vincent and the Grenadines"_s, 312}, {u"United Kingdom"_s, 306},
      {u"American Samoa"_s, 301}, {u"Cayman Islands"_s, 296}, {u"Jamaica"_s, 290}, {u"Trinidad and Tobago"_s, 285},
      {u"Qatar"_s, 280}, {u"Guadeloupe"_s, 275}, {u"Luxembourg"_s, 270}, {u"Germany"_s, 265}, {u"Kuwait"_s, 261},
      {u"Gambia"_s, 256}, {u"Liechtenstein"_s, 251}, {u"Uganda"_s, 247}, {u"Sao Tome and Principe"_s, 242},
      {u"Nigeria"_s, 238}, {u"Dominican Rep."_s, 234}, {u"Antigua and Barbuda"_s, 230}, {u"Switzerland"_s, 226},
      {u"Dem. Rep. Korea"_s, 222}, {u"Seychelles"_s, 218}, {u"Italy"_s, 214}, {u"Saint Kitts and Nevis"_s, 210},
      {u"Nepal"_s, 206}, {u"Malawi"_s, 202}, {u"British Virgin Islands"_s, 199}, {u"Guatemala"_s, 195},
      {u"Anguilla"_s, 192}, {u"Andorra"_s, 188}, {u"Micronesia"_s, 185}, {u"China"_s, 182}, {u"Togo"_s, 178},
      {u"Indonesia"_s, 175}, {u"Isle of Man"_s, 172}, {u"Kiribati"_s, 169}, {u"Tonga"_s, 166}, {u"Czech Rep."_s, 163},
      {u"Cabo Verde"_s, 160}, {u"Thailand"_s, 157}, {u"Ghana"_s, 154}, {u"Denmark"_s, 152}, {u"Tokelau"_s, 149},
      {u"Cyprus"_s, 146}, {u"Northern Mariana Islands"_s, 144}, {u"Poland"_s, 141}, {u"Moldova"_s, 139},
      {u"Azerbaijan"_s, 136}, {u"France"_s, 134}, {u"United Arab Emirates"_s, 131}, {u"Ethiopia"_s, 129},
      {u"Jordan"_s, 127}, {u"Slovakia"_s, 124}, {u"Portugal"_s, 122}, {u"Sierra Leone"_s, 120}, {u"Turkey"_s, 118},
      {u"Austria"_s, 116}, {u"Benin"_s, 114}, {u"Hungary"_s, 112}, {u"Cuba"_s, 110}, {u"Albania"_s, 108},
      {u"Armenia"_s, 106}, {u"Slovenia"_s, 104}, {u"Egypt"_s, 102}, {u"Serbia"_s, 99}, {u"Costa Rica"_s, 98},
      {u"Malaysia"_s, 96}, {u"Dominica"_s, 95}, {u"Syria"_s, 94}, {u"Cambodia"_s, 92}, {u"Kenya"_s, 91},
      {u"Spain"_s, 90}, {u"Iraq"_s, 88}, {u"Timor-Leste"_s, 87}, {u"Honduras"_s, 86}, {u"Senegal"_s, 85},
      {u"Romania"_s, 83}, {u"Myanmar"_s, 82}, {u"Brunei Darussalam"_s, 81}, {u"Côte d'Ivoire"_s, 80},
      {u"Morocco"_s, 79}, {u"Macedonia"_s, 78}, {u"Greece"_s, 77}, {u"Wallis and Futuna Islands"_s, 76},
      {u"Bonaire, Sint Eustatius and Saba"_s, 74}, {u"Uzbekistan"_s, 73}, {u"French Polynesia"_s, 72},
      {u"Burkina Faso"_s, 71}, {u"Tunisia"_s, 70}, {u"Ukraine"_s, 69}, {u"Croatia"_s, 68}, {u"Cook Islands"_s, 67},
      {u"Ireland"_s, 66}, {u"Ecuador"_s, 66}, {u"Lesotho"_s, 65}, {u"Samoa"_s, 64}, {u"Guinea-Bissau"_s, 63},
      {u"Tajikistan"_s, 62}, {u"Eswatini"_s, 61}, {u"Tanzania"_s, 60}, {u"Mexico"_s, 59}, {u"Bosnia and Herz."_s, 58},
      {u"Bulgaria"_s, 58}, {u"Afghanistan"_s, 57}, {u"Panama"_s, 56}, {u"Georgia"_s, 55}, {u"Yemen"_s, 54},
      {u"Cameroon"_s, 54}, {u"Nicaragua"_s, 53}, {u"Guinea"_s, 52}, {u"Liberia"_s, 51}, {u"Iran"_s, 51},
      {u"Eq. Guinea"_s, 50}, {u"Montserrat"_s, 49}, {u"Fiji"_s, 48}, {u"South Africa"_s, 47}, {u"Madagascar"_s, 46},
      {u"Montenegro"_s, 45}, {u"Belarus"_s, 44}, {u"Colombia"_s, 43}, {u"Lithuania"_s, 42}, {u"Djibouti"_s, 42},
      {u"Turks and Caicos Islands"_s, 41}, {u"Mozambique"_s, 40}, {u"Dem. Rep. Congo"_s, 39}, {u"Palau"_s, 38},
      {u"Bahamas"_s, 38}, {u"Zimbabwe"_s, 37}, {u"United States of America"_s, 36}, {u"Eritrea"_s, 34},
      {u"Faroe Islands"_s, 33}, {u"Kyrgyzstan"_s, 31}, {u"Venezuela"_s, 30}, {u"Lao PDR"_s, 28}, {u"Estonia"_s, 27},
      {u"Latvia"_s, 26}, {u"Angola"_s, 25}, {u"Peru"_s, 24}, {u"Chile"_s, 23}, {u"Brazil"_s, 21}, {u"Somalia"_s, 21},
      {u"Vanuatu"_s, 20}, {u"Saint Pierre and Miquelon"_s, 19}, {u"Sudan"_s, 18}, {u"Zambia"_s, 17},
      {u"Sweden"_s, 16}, {u"Solomon Islands"_s, 15}, {u"Bhutan"_s, 15}, {u"Uruguay"_s, 14}, {u"Papua New Guinea"_s, 13},
      {u"Niger"_s, 13}, {u"Algeria"_s, 12}, {u"S. Sudan"_s, 12}, {u"New Zealand"_s, 11}, {u"Finland"_s, 11},
      {u"Paraguay"_s, 10}, {u"Belize"_s, 9.7}, {u"Mali"_s, 9.2}, {u"Argentina"_s, 8.8}, {u"Oman"_s, 8.4},
      {u"Saudi Arabia"_s, 8}, {u"Congo"_s, 7.7}, {u"New Caledonia"_s, 7.3}, {u"Saint Helena"_s, 7},
      {u"Norway"_s, 6.7}, {u"Chad"_s, 6.4}, {u"Turkmenistan"_s, 6.1}, {u"Bolivia"_s, 5.8}, {u"Russia"_s, 5.5},
      {u"Gabon"_s, 5.3}, {u"Central African Rep."_s, 5}, {u"Kazakhstan"_s, 4.8}, {u"Niue"_s, 4.6},
      {u"Mauritania"_s, 4.4}, {u"Canada"_s, 4.2}, {u"Botswana"_s, 4}, {u"Guyana"_s, 3.8}, {u"Libya"_s, 3.6},
      {u"Suriname"_s, 3.5}, {u"French Guiana"_s, 3.3}, {u"Iceland"_s, 3.1}, {u"Australia"_s, 3}, {u"Namibia"_s, 2.6},
      {u"W. Sahara"_s, 2.3}, {u"Mongolia"_s, 2}, {u"Falkland Is."_s, 0.2}, {u"Greenland"_s, 0.1},
  };

  // Offsets are in minutes east of UTC, so places to the west are negative and half hours can be
  // written: Delhi is 5 * 60 + 30 = 330. They are fixed numbers and do not follow daylight saving
  // changes.
  static constexpr MapCityOffset cities[] = {
      {u"Seattle", 47.60621, -122.332071, -7 * 60},   {u"Belem", -1.455833, -48.503887, -3 * 60},
      {u"Greenland", 71.706936, -42.604303, -2 * 60}, {u"Yakutsk", 62.035452, 129.675475, 9 * 60},
      {u"Delhi", 28.704059, 77.10249, 5 * 60 + 30},  {u"Brisbane", -27.469771, 153.025124, 10 * 60},
      {u"Harare", -17.825166, 31.03351, 2 * 60},
  };
  // The stored offset is in seconds, hence the factor 60: Delhi's 330 minutes become 19800,
  // Seattle's -420 become -25200.
  for (const MapCityOffset& city : cities)
    m_clocks.append({QString::fromUtf16(city.name), city.latitude, city.longitude, city.offsetMinutes * 60});

  // The base class comes last, when all four tables are full.
  MyController::onInit();
}

// One colour per zone, matched by the exact zone text, which is also given as the legend text. The
// colours are written as 0xAARRGGBB, and the leading FF makes them opaque; fromRgba keeps that
// alpha part, so leaving it out would give a fully transparent colour.
QList<ShapeColorMapper> MapController::timeZoneMappers() {
  return {
      ShapeColorMapper::exact(u"GMT+0"_s, QColor::fromRgba(0xFF03A9F4), u"GMT+0"_s),
      ShapeColorMapper::exact(u"GMT+1"_s, QColor::fromRgba(0xFFFFAB40), u"GMT+1"_s),
      ShapeColorMapper::exact(u"GMT+2"_s, QColor::fromRgba(0xFF8BC34A), u"GMT+2"_s),
      ShapeColorMapper::exact(u"GMT+3"_s, QColor::fromRgba(0xFF9C27B0), u"GMT+3"_s),
  };
}

// Five bands that darken as density rises. Each band starts at the number where the one before
// ends, so there are no gaps: 99 falls in the first band, 102 in the second, 508 in the third. No
// row of the table lies exactly on a shared limit, and the table's extremes, 0.1 and 26337, are
// both inside the bands. A denser row than 50000 would need another band.
QList<ShapeColorMapper> MapController::densityMappers() {
  return {
      ShapeColorMapper::range(0, 100, QColor::fromRgba(0xFF809FFF), u"{0},{100}"_s),
      ShapeColorMapper::range(100, 500, QColor::fromRgba(0xFF3366FF), u"500"_s),
      ShapeColorMapper::range(500, 1000, QColor::fromRgba(0xFF0039E6), u"1k"_s),
      ShapeColorMapper::range(1000, 5000, QColor::fromRgba(0xFF002DB3), u"5k"_s),
      ShapeColorMapper::range(5000, 50000, QColor::fromRgba(0xFF001A66), u"50k"_s),
  };
}

// Writes a density with at most one decimal, in the default locale and without group separators:
// 26337 becomes "26337.0" and then "26337", while 9.7 stays "9.7".
QString MapController::formatDensity(double density) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  QString text = locale.toString(density, 'f', 1);
  // The ending to drop is built from the locale's own decimal point and zero digit, so whole
  // numbers are also shortened where the decimal point is a comma, as in "8358,0".
  const QString zeroFraction = QString(locale.decimalPoint()) + locale.zeroDigit();
  if (text.endsWith(zeroFraction)) text.chop(zeroFraction.size());
  return text;
}

QStringList MapController::stateNames() const {
  QStringList names;
  for (const auto& row : m_data) names.append(row.state);
  return names;
}

// Same order and length as stateNames, so a label is found by its state's index.
QStringList MapController::stateLabels() const {
  QStringList labels;
  for (const auto& row : m_data) labels.append(row.label);
  return labels;
}

QStringList MapController::timeZoneNames() const {
  QStringList names;
  for (const auto& row : m_timeZones) names.append(row.countryName);
  return names;
}

// One colour per row, in the order of timeZoneNames. The mappers are built once before the loop,
// not again for each country.
QVariantList MapController::timeZoneFills() const {
  const QList<ShapeColorMapper> mappers = timeZoneMappers();
  QVariantList fills;
  for (const auto& row : m_timeZones) fills.append(ShapeColorMapping::colorFor(row.timeZone, mappers));
  return fills;
}

QVariantList MapController::timeZoneLegend() const { return ShapeColorMapping::legend(timeZoneMappers()); }

QStringList MapController::densityNames() const {
  QStringList names;
  for (const auto& row : m_density) names.append(row.countryName);
  return names;
}

// Matches on the density number, not on a text as the time zone map does; the order is that of
// densityNames.
QVariantList MapController::densityFills() const {
  const QList<ShapeColorMapper> mappers = densityMappers();
  QVariantList fills;
  for (const auto& row : m_density) fills.append(ShapeColorMapping::colorFor(row.density, mappers));
  return fills;
}

QVariantList MapController::densityLegend() const { return ShapeColorMapping::legend(densityMappers()); }

// Builds a map per city for the view, in table order. The offset is passed on in seconds, and the
// current time is not worked out here.
QVariantList MapController::clockCities() const {
  QVariantList cities;
  for (const auto& city : m_clocks)
    cities.append(QVariantMap{{u"name"_s, city.name},
                              {u"latitude"_s, city.latitude},
                              {u"longitude"_s, city.longitude},
                              {u"offsetSeconds"_s, city.offsetSeconds}});
  return cities;
}

// The row is an index into the sorted table, so row 0 gives "Albania : GMT+2". A row outside the
// table, such as -1 for no region, gives an empty string.
QString MapController::timeZoneTooltip(int row) const {
  if (row < 0 || row >= m_timeZones.size()) return {};
  return m_timeZones.at(row).countryName + u" : "_s + m_timeZones.at(row).timeZone;
}

// Row 0 gives "Monaco : 26337 per sq. km."; a row outside the table gives an empty string. The
// number goes through formatDensity, so only densities with a fraction show a decimal.
QString MapController::densityTooltip(int row) const {
  if (row < 0 || row >= m_density.size()) return {};
  return m_density.at(row).countryName + u" : "_s + formatDensity(m_density.at(row).density) + u" per sq. km."_s;
}
