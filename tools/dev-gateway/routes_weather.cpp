// Weather: the current weather at a point (each request is logged with an
// hourly forecast), the log in pages of 10, and the deletion of a log. Also
// made-up map tiles ("/tiles/<z>/<x>/<y>.png": water, land, parks and a
// graticule), for looking at the map without the network.

#include "dev_gateway.h"

#include <QDateTime>

#include <array>
#include <cmath>

namespace {

// The weather log of one owner. Use it only with weatherMutex held.
struct Store {
  QList<QJsonObject> logs;  // newest first
  // Only ever goes up, so the id of a deleted log is not given out again within this store. Each
  // store counts from 1, so two owners can both have a log 5.
  qint64 nextId = 1;
  // Kept apart from logs.isEmpty(), so an owner who deletes every log does not get the sample logs
  // back.
  bool seeded = false;
};

// Guards storesByOwner and every Store in it. storeOf hands out a reference into the map, so a
// handler must keep the lock for as long as it uses that reference.
std::mutex weatherMutex;
QMap<QString, Store> storesByOwner;

// Everyone signed in to the same business shares one log. The prefixes keep user 7 and a business
// with the id "7" apart.
QString ownerOf(const DevSession& session) {
  return session.businessId.isEmpty() ? QStringLiteral("user:") + QString::number(session.userId)
                                      : QStringLiteral("business:") + session.businessId;
}

const QStringList kDescriptions{"Clear sky", "Mainly clear", "Partly cloudy", "Overcast", "Light drizzle", "Rain showers"};
// Runs parallel to kDescriptions: reading() uses one index for both, so the lists must keep the
// same length and order.
const QList<int> kCodes{0, 1, 2, 3, 51, 80};

// Rounded to the nearest step, halves away from zero: rounded(10.94, 1) goes through 109.4 and 109
// to 10.9.
double rounded(double value, int decimals) {
  const double factor = std::pow(10.0, decimals);
  return std::round(value * factor) / factor;
}

/// A made-up but steady reading for a point and an hour.
QJsonObject reading(double latitude, double longitude, int hour) {
  // 28 degrees at the equator, less 0.35 for each degree of latitude north or south: at 48.8566
  // the base is about 10.9.
  const double base = 28.0 - std::abs(latitude) * 0.35;
  // A daily curve: 0 at 9 o'clock, 1 at 15 and -1 at 3. It moves the temperature by up to 4
  // degrees either way.
  const double wave = std::sin((hour - 9) * M_PI / 12.0);
  // hour / 6 is an integer division, so the sky changes only at 0, 6, 12 and 18 o'clock. For
  // latitude 0, longitude 1 and hour 13 the sum is 0 + 3 + 2 = 5, "Rain showers". The absolute
  // value keeps the index from going negative.
  const int kind = static_cast<int>(std::abs(latitude * 7 + longitude * 3 + hour / 6)) % kDescriptions.size();
  // Humidity runs against the temperature, as the curve is subtracted, and stays between 45 and
  // 94. Wind speed lies between 2 and 7, and cloud cover grows with the kind, from 0 to 85.
  return {{"temperature", rounded(base + 4.0 * wave, 1)},
          {"humidity", 55 + static_cast<int>(std::abs(longitude)) % 30 - static_cast<int>(10 * wave)},
          {"windspeed", rounded(2.0 + std::abs(std::cos(hour + latitude)) * 5.0, 1)},
          {"winddirection", static_cast<int>(std::abs(longitude * 11 + hour * 15)) % 360},
          {"cloudcover", kind * 17 % 100},
          {"weathercode", kCodes.at(kind)},
          {"weather_description", kDescriptions.at(kind)}};
}

// Takes the next id from the store but does not add the log to it; the caller prepends it. The
// callers pass UTC times, so the hour used for the reading is the UTC hour and not the local one
// at the point.
QJsonObject newLog(Store& store, const QString& location, double latitude, double longitude, const QDateTime& at) {
  QJsonObject log = reading(latitude, longitude, at.time().hour());
  log.insert("id", store.nextId++);
  log.insert("location", location);
  log.insert("latitude", latitude);
  log.insert("longitude", longitude);
  log.insert("created_at", at.toString(Qt::ISODateWithMs));
  QJsonArray hours;
  // Back to the full hour: 14:37:20 becomes 14:00:00. The first forecast entry therefore has the
  // same hour, and the same figures, as the log itself.
  const QDateTime start = at.addSecs(-at.time().minute() * 60 - at.time().second());
  for (int h = 0; h < 24; ++h) {
    // Adding seconds to the full date carries the forecast past midnight into the next day, while
    // time().hour() stays within 0 to 23.
    const QDateTime when = start.addSecs(h * 3600);
    QJsonObject hour = reading(latitude, longitude, when.time().hour());
    hours.append(QJsonObject{{"time", when.toString("yyyy-MM-ddThh:mm")},
                             {"temperature", hour.value("temperature")},
                             {"humidity", hour.value("humidity")},
                             {"windspeed", hour.value("windspeed")},
                             {"weather_description", hour.value("weather_description")}});
  }
  log.insert("hourly_forecast", hours);
  return log;
}

Store& storeOf(const DevSession& session) {
  // The caller must hold weatherMutex. operator[] creates an empty store for an owner seen for the
  // first time, which is then filled once with the sample places.
  Store& store = storesByOwner[ownerOf(session)];
  if (!store.seeded) {
    store.seeded = true;
    const QList<std::tuple<QString, double, double>> places{
        {"-1.29, 36.82", -1.2921, 36.8219}, {"48.86, 2.35", 48.8566, 2.3522},   {"40.42, -3.70", 40.4168, -3.7038},
        {"-6.79, 39.21", -6.7924, 39.2083}, {"51.51, -0.13", 51.5072, -0.1276}, {"0.35, 32.58", 0.3476, 32.5825},
        {"35.68, 139.69", 35.6762, 139.6503}, {"-33.87, 151.21", -33.8688, 151.2093}, {"40.71, -74.01", 40.7128, -74.006},
        {"-3.39, 36.68", -3.3869, 36.6830}, {"30.04, 31.24", 30.0444, 31.2357}, {"-4.04, 39.67", -4.0435, 39.6682}};
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Goes from the last place to the first and prepends each, which leaves the list newest first
    // and the ids rising with time. The last of the 12 places gets id 1 and is 18 hours old (12 ×
    // 5400 seconds); the first gets id 12 and is an hour and a half old.
    for (qsizetype i = places.size() - 1; i >= 0; --i) {
      const auto& [name, latitude, longitude] = places.at(i);
      QJsonObject log = newLog(store, name, latitude, longitude, now.addSecs(-(i + 1) * 5400));
      // An older request of the gateway's that kept no forecast.
      if (i == places.size() - 1) log.remove("hourly_forecast");
      store.logs.prepend(log);
    }
  }
  return store;
}

// The checksum PNG requires for each chunk. The table is built once, on the first call, and holds
// the result of eight shift steps for each byte value, so the loop below needs one lookup per
// byte.
quint32 crc32(const QByteArray& data) {
  static const auto table = [] {
    std::array<quint32, 256> entries{};
    for (quint32 n = 0; n < 256; ++n) {
      quint32 c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  quint32 c = 0xFFFFFFFFU;
  for (const char byte : data) c = table[(c ^ static_cast<quint8>(byte)) & 0xFFU] ^ (c >> 8);
  return c ^ 0xFFFFFFFFU;
}

// PNG stores its numbers with the highest byte first, whatever the machine's own order: 256 is
// written as 00 00 01 00.
void appendBigEndian(QByteArray& out, quint32 value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.append(static_cast<char>((value >> shift) & 0xFFU));
}

void appendChunk(QByteArray& png, const char* type, const QByteArray& data) {
  // The length counts the data alone, while the checksum covers the type and the data but not the
  // length. A decoder rejects the chunk if these are mixed up. The type must be four letters.
  appendBigEndian(png, static_cast<quint32>(data.size()));
  const QByteArray typed = QByteArray(type) + data;
  png.append(typed);
  appendBigEndian(png, crc32(typed));
}

/// A 256 by 256 PNG of a made-up world, seamless across tiles and zoom levels.
QByteArray tilePng(int z, int x, int y) {
  constexpr int kSize = 256;
  // Width of the whole world in pixels at this zoom: 256 at zoom 0, doubling with each level. The
  // caller has already checked that z, x and y are in range.
  const double world = kSize * std::pow(2.0, z);
  QByteArray rows;
  // Each row is one filter byte and 256 × 3 colour bytes, 769 in all, so the picture takes 196,864
  // bytes before compression.
  rows.reserve(kSize * (kSize * 3 + 1));
  // Lines every 10 degrees up to zoom 5, every degree from 6 to 8, and every 0.05 degrees from 9
  // on.
  const double graticule = z >= 9 ? 0.05 : z >= 6 ? 1.0 : 10.0;
  const double degreesPerPixel = 360.0 / world;
  for (int py = 0; py < kSize; ++py) {
    // Each PNG row must begin with its filter type; 0 means the colours follow unchanged.
    rows.append('\0');
    // Row number in the whole world, taken at the pixel's centre. At zoom 19 the largest y * kSize
    // is 134,217,472, which still fits an int.
    const double gy = y * kSize + py + 0.5;
    // The inverse of the Web Mercator projection that map tiles use: the top edge of the world is
    // about 85.05 degrees north and the middle row is the equator.
    const double latitude = 180.0 / M_PI * std::atan(std::sinh(M_PI - 2.0 * M_PI * gy / world));
    for (int px = 0; px < kSize; ++px) {
      const double longitude = (x * kSize + px + 0.5) / world * 360.0 - 180.0;
      // Continents, then coasts, lakes and parks down to a city's scale.
      const double land = std::sin(longitude * 0.07) * std::cos(latitude * 0.09) +
                          0.45 * std::sin(longitude * 0.31 + latitude * 0.23) +
                          0.2 * std::sin(longitude * 2.1 - latitude * 1.7) +
                          0.35 * std::sin(longitude * 23.0 + latitude * 9.0) * std::cos(latitude * 31.0 - longitude * 5.0) + 0.3;
      int r = 0xAA, g = 0xD3, b = 0xDF;  // water
      if (land > 0.05) {
        const bool park = std::sin(longitude * 4.0) * std::cos(latitude * 5.0) > 0.55;
        r = park ? 0xC8 : 0xF2;
        g = park ? 0xE6 : 0xEF;
        b = park ? 0xB0 : 0xE9;
      }
      // Streets once a city can be seen: a grid of lines 0.01° apart, bent a little.
      if (z >= 11 && land > 0.05) {
        const double bent = longitude + 0.002 * std::sin(latitude * 300.0);
        // 1.4 pixels to each side of the line, so streets look equally wide at every zoom. At zoom
        // 11 a pixel is about 0.0007 degrees, which puts the lines some 15 pixels apart.
        const double width = degreesPerPixel * 1.4;
        // std::remainder gives the signed distance to the nearest multiple: 0.018 against 0.01
        // gives -0.002, so pixels on both sides of a line are caught.
        if (std::abs(std::remainder(bent, 0.01)) < width || std::abs(std::remainder(latitude, 0.008)) < width) {
          r = 0xFF;
          g = 0xFF;
          b = 0xFF;
        }
      }
      const double lonLine = std::abs(std::remainder(longitude, graticule));
      const double latLine = std::abs(std::remainder(latitude, graticule));
      if (lonLine < degreesPerPixel * 0.6 || latLine < degreesPerPixel * 0.6) {
        // The graticule comes last and darkens whatever is there, water, land or street, to three
        // quarters: 0xAA (170) becomes 127.
        r = r * 3 / 4;
        g = g * 3 / 4;
        b = b * 3 / 4;
      }
      rows.append(static_cast<char>(r));
      rows.append(static_cast<char>(g));
      rows.append(static_cast<char>(b));
    }
  }
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QByteArray header;
  appendBigEndian(header, kSize);
  appendBigEndian(header, kSize);
  // The length has to be given because the text contains zero bytes; without it the array would
  // end at the first one. With the two sizes the header has the 13 bytes PNG demands.
  header.append(QByteArray("\x08\x02\x00\x00\x00", 5));  // 8 bits, RGB
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", qCompress(rows, 6).mid(4));  // a zlib stream after Qt's length
  appendChunk(png, "IEND", QByteArray());
  return png;
}

}  // namespace

DEV_GATEWAY_ROUTES(weather) {
  // Registered with on() rather than onAuthenticated(), so tiles need no sign-in. The last path
  // segment carries the ".png", which is removed before y is read.
  gateway.on("GET", "/tiles/:z/:x/:y", [](const RecordedRequest& request) {
    const int z = request.pathParam("z").toInt();
    const int x = request.pathParam("x").toInt();
    const int y = QString(request.pathParam("y")).remove(QStringLiteral(".png")).toInt();
    // The checks on z come first because 1 << z is only defined for a shift within the int's
    // width. At zoom 2, x and y may be 0 to 3.
    if (z < 0 || z > 19 || x < 0 || y < 0 || x >= (1 << z) || y >= (1 << z)) return FakeResponse::empty(404);
    return FakeResponse::text(200, tilePng(z, x, y), "image/png");
  });

  gateway.onAuthenticated("GET", "/api/weather/current/", [](const RecordedRequest& request, const DevSession& session) {
    bool latOk = false;
    bool lonOk = false;
    const double latitude = request.queryValue("lat").toDouble(&latOk);
    const double longitude = request.queryValue("lon").toDouble(&lonOk);
    // The flags tell a missing or unreadable value from a true 0. The limits themselves, 90 and
    // 180, are accepted.
    if (!latOk || !lonOk || std::abs(latitude) > 90 || std::abs(longitude) > 180) {
      return FakeResponse::json(400, QJsonObject{{"error", "lat and lon must be valid coordinates"}});
    }
    // Taken only once the input is accepted, and held until the new log is in the list, so two
    // requests can't draw the same id.
    std::lock_guard lock(weatherMutex);
    Store& store = storeOf(session);
    const QJsonObject log =
        newLog(store, request.queryValue("location"), latitude, longitude, QDateTime::currentDateTimeUtc());
    store.logs.prepend(log);
    // The forecast stays in the stored log and is left out of this answer; a client finds it in
    // the logs route.
    QJsonObject answer = log;
    answer.remove("hourly_forecast");
    return FakeResponse::json(200, answer);
  });

  gateway.onAuthenticated("GET", "/api/weather/logs/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(weatherMutex);
    const Store& store = storeOf(session);
    // A page that is missing, zero, negative or not a number becomes page 1.
    const int page = std::max(1, request.hasQuery("page") ? request.queryValue("page").toInt() : 1);
    constexpr int kPageSize = 10;
    QJsonArray results;
    // With 12 logs, page 2 covers the indexes 10 and 11. A page past the end is not an error: it
    // gives an empty list, with "count" still the full total.
    for (qsizetype i = (page - 1) * kPageSize; i < store.logs.size() && i < page * kPageSize; ++i) {
      results.append(store.logs.at(i));
    }
    const bool more = page * kPageSize < store.logs.size();
    return FakeResponse::json(
        200, QJsonObject{{"count", store.logs.size()},
                         {"next", more ? QJsonValue("/api/weather/logs/?page=" + QString::number(page + 1)) : QJsonValue()},
                         {"previous", QJsonValue::Null},
                         {"results", results}});
  });

  gateway.onAuthenticated("DELETE", "/api/weather/logs/:id/", [](const RecordedRequest& request, const DevSession& session) {
    std::lock_guard lock(weatherMutex);
    Store& store = storeOf(session);
    const QString id = request.pathParam("id");
    for (qsizetype i = 0; i < store.logs.size(); ++i) {
      // Looks only in the caller's own store, so the same id in another owner's log is untouched.
      // Removing shifts the later entries, which is harmless as the handler returns at once.
      if (QString::number(store.logs.at(i).value("id").toInteger()) == id) {
        store.logs.removeAt(i);
        return FakeResponse::empty(204);
      }
    }
    return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}});
  });
}
