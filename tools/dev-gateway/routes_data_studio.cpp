// The data studio: datasets, their versions with a preview, analytics,
// plots drawn as SVG images, download links and uploads.

#include "dev_gateway.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace {

struct Version {
  QString id;
  int number = 1;
  QStringList columns;
  QList<QJsonObject> rows;
  QString createdAt;
};

struct Dataset {
  QString id;
  QString name;
  QString sourceType;
  QString createdAt;
  QList<Version> versions;
};

struct Plot {
  QString svg;
};

std::mutex studioMutex;
QMap<QString, QList<Dataset>> datasetsByOwner;
QMap<QString, Plot> plots;

QString ownerOf(const DevSession& session) {
  return session.businessId.isEmpty() ? QStringLiteral("user:") + QString::number(session.userId)
                                      : QStringLiteral("business:") + session.businessId;
}

QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QString daysAgo(qint64 days) {
  return QDateTime::currentDateTimeUtc().addDays(-days).toString(Qt::ISODateWithMs);
}

QJsonObject row(const QString& region, const QString& product, int units, double price, bool inStock,
                const QJsonValue& soldOn) {
  return {{"region", region}, {"product", product}, {"units", units}, {"price", price}, {"in_stock", inStock},
          {"sold_on", soldOn}};
}

QList<Dataset>& datasetsOf(const DevSession& session) {
  auto it = datasetsByOwner.find(ownerOf(session));
  if (it != datasetsByOwner.end()) return *it;

  const QStringList salesColumns{"region", "product", "units", "price", "in_stock", "sold_on"};
  const QList<QJsonObject> sales{
      row("Nairobi", "Maize flour", 120, 1.5, true, "2026-11-02"),
      row("Mombasa", "Maize flour", 80, 1.6, true, "2026-11-02"),
      row("Kisumu", "Rice", 45, 2.25, false, "2026-11-03"),
      row("Nairobi", "Rice", 60, 2.1, true, "2026-11-04"),
      row("Mombasa", "Cooking oil", 30, 4.0, true, QJsonValue::Null),
      row("Kisumu", "Maize flour", 95, 1.45, true, "2026-11-05"),
      row("Nairobi", "Cooking oil", 52, 3.9, false, "2026-11-06"),
      row("Eldoret", "Rice", 38, 2.3, true, "2026-11-06"),
  };
  QList<QJsonObject> salesV2 = sales;
  salesV2.append(row("Eldoret", "Maize flour", 140, 1.4, true, "2026-11-09"));
  salesV2.append(row("Kisumu", "Cooking oil", 22, 4.1, true, "2026-11-10"));

  const QStringList weatherColumns{"station", "day", "rain_mm", "max_temp"};
  QList<QJsonObject> weather;
  const QStringList stations{"Kericho", "Nakuru", "Nyeri"};
  for (int day = 1; day <= 6; ++day) {
    weather.append(QJsonObject{{"station", stations.at(day % 3)},
                               {"day", QStringLiteral("2026-10-%1").arg(day, 2, 10, QLatin1Char('0'))},
                               {"rain_mm", day * 3.5},
                               {"max_temp", 21 + day % 4}});
  }

  // The sample datasets keep fixed ids, so their pages can be opened by address.
  QList<Dataset> seed{
      {"market-sales", "Market sales, November", "csv", daysAgo(2),
       {{"market-sales-v1", 1, salesColumns, sales, daysAgo(2)}, {"market-sales-v2", 2, salesColumns, salesV2, daysAgo(1)}}},
      {"highland-weather", "Highland weather stations 2026", "json", daysAgo(9),
       {{"highland-weather-v1", 1, weatherColumns, weather, daysAgo(9)}}},
  };
  return *datasetsByOwner.insert(ownerOf(session), seed);
}

QJsonObject versionJson(const Version& version) {
  QJsonObject schema;
  for (const QString& column : version.columns) {
    const QJsonValue first = version.rows.isEmpty() ? QJsonValue() : version.rows.first().value(column);
    schema.insert(column, first.isDouble() ? "number" : first.isBool() ? "boolean" : "text");
  }
  return {{"id", version.id},
          {"row_count", static_cast<int>(version.rows.size())},
          {"column_count", static_cast<int>(version.columns.size())},
          {"version", version.number},
          {"schema", schema},
          {"created_at", version.createdAt}};
}

QJsonObject datasetJson(const Dataset& dataset) {
  QJsonArray versions;
  for (const Version& version : dataset.versions) versions.append(versionJson(version));
  return {{"id", dataset.id},
          {"name", dataset.name},
          {"source_type", dataset.sourceType},
          {"versions", versions},
          {"created_at", dataset.createdAt}};
}

const Version* findVersion(const DevSession& session, const QString& id) {
  for (const Dataset& dataset : datasetsOf(session)) {
    for (const Version& version : dataset.versions) {
      if (version.id == id) return &version;
    }
  }
  return nullptr;
}

FakeResponse notFound() { return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}}); }

QJsonObject analyticsOf(const Version& version) {
  QJsonArray numeric;
  QJsonArray categorical;
  for (const QString& column : version.columns) {
    QList<double> numbers;
    QMap<QString, int> counts;
    int nulls = 0;
    bool isNumeric = true;
    for (const QJsonObject& item : version.rows) {
      const QJsonValue value = item.value(column);
      if (value.isNull() || value.isUndefined()) {
        ++nulls;
      } else if (value.isDouble()) {
        numbers.append(value.toDouble());
      } else {
        isNumeric = false;
        counts[value.isBool() ? (value.toBool() ? "true" : "false") : value.toString()] += 1;
      }
    }
    if (isNumeric && !numbers.isEmpty()) {
      std::sort(numbers.begin(), numbers.end());
      double sum = 0;
      for (double n : numbers) sum += n;
      const double mean = sum / numbers.size();
      double squares = 0;
      for (double n : numbers) squares += (n - mean) * (n - mean);
      const qsizetype half = numbers.size() / 2;
      const double median = numbers.size() % 2 ? numbers.at(half) : (numbers.at(half - 1) + numbers.at(half)) / 2;
      numeric.append(QJsonObject{{"column", column},
                                 {"count", static_cast<int>(numbers.size())},
                                 {"mean", mean},
                                 {"median", median},
                                 {"min", numbers.first()},
                                 {"max", numbers.last()},
                                 {"std", numbers.size() > 1 ? std::sqrt(squares / (numbers.size() - 1)) : 0.0},
                                 {"nulls", nulls}});
    } else {
      QString top;
      int topCount = 0;
      for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > topCount) {
          top = it.key();
          topCount = it.value();
        }
      }
      QJsonObject entry{{"column", column}, {"unique", static_cast<int>(counts.size())}, {"nulls", nulls}};
      if (topCount > 0) {
        entry.insert("top", top);
        entry.insert("top_count", topCount);
      }
      categorical.append(entry);
    }
  }
  return {{"numeric", numeric}, {"categorical", categorical}};
}

QString escaped(QString text) {
  return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
}

// A bar chart of the field aggregated per group, as an SVG picture.
QString barChart(const Version& version, const QString& group, const QString& field, const QString& op) {
  QMap<QString, QList<double>> values;
  for (const QJsonObject& item : version.rows) {
    const QJsonValue key = item.value(group);
    const QJsonValue value = item.value(field);
    if (key.isUndefined() || !value.isDouble()) continue;
    values[key.isString() ? key.toString() : QString::fromUtf8(QJsonDocument(QJsonArray{key}).toJson(QJsonDocument::Compact))]
        .append(value.toDouble());
  }
  QList<std::pair<QString, double>> bars;
  for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
    const QList<double>& list = it.value();
    double result = 0;
    if (op == "min") {
      result = *std::min_element(list.begin(), list.end());
    } else if (op == "max") {
      result = *std::max_element(list.begin(), list.end());
    } else {
      for (double n : list) result += n;
      if (op == "avg") result /= list.size();
    }
    bars.append({it.key(), result});
  }
  const int width = 640;
  const int height = 360;
  double top = 0;
  for (const auto& bar : bars) top = std::max(top, bar.second);
  if (top <= 0) top = 1;
  QString svg = QStringLiteral(
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">"
                    "<rect width=\"%1\" height=\"%2\" fill=\"#ffffff\"/>"
                    "<text x=\"24\" y=\"32\" font-family=\"sans-serif\" font-size=\"16\" fill=\"#333\">%3 of %4 by %5</text>"
                    "<line x1=\"48\" y1=\"310\" x2=\"616\" y2=\"310\" stroke=\"#999\"/>")
                    .arg(width)
                    .arg(height)
                    .arg(escaped(op.toUpper()), escaped(field), escaped(group));
  const int slot = bars.isEmpty() ? 0 : 560 / static_cast<int>(bars.size());
  for (qsizetype i = 0; i < bars.size(); ++i) {
    const double barHeight = 240 * bars.at(i).second / top;
    const int x = 56 + static_cast<int>(i) * slot;
    svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"4\" fill=\"#275ac5\"/>"
                          "<text x=\"%5\" y=\"%6\" text-anchor=\"middle\" font-family=\"sans-serif\" font-size=\"12\" fill=\"#333\">%7</text>"
                          "<text x=\"%5\" y=\"330\" text-anchor=\"middle\" font-family=\"sans-serif\" font-size=\"12\" fill=\"#555\">%8</text>")
               .arg(x)
               .arg(310 - barHeight, 0, 'f', 1)
               .arg(std::max(8, slot - 16))
               .arg(barHeight, 0, 'f', 1)
               .arg(x + std::max(8, slot - 16) / 2)
               .arg(302 - barHeight, 0, 'f', 1)
               .arg(QString::number(bars.at(i).second, 'g', 6), escaped(bars.at(i).first));
  }
  return svg + QStringLiteral("</svg>");
}

// The rows of an uploaded table: a CSV's header and lines, or a JSON list of
// objects; other types are kept without a preview.
void readTable(const QString& type, const QByteArray& content, Version& version) {
  if (type == "csv") {
    const QList<QByteArray> lines = content.split('\n');
    for (const QByteArray& line : lines) {
      const QString text = QString::fromUtf8(line).trimmed();
      if (text.isEmpty()) continue;
      const QStringList cells = text.split(',');
      if (version.columns.isEmpty()) {
        for (const QString& cell : cells) version.columns.append(cell.trimmed());
        continue;
      }
      QJsonObject item;
      for (qsizetype i = 0; i < version.columns.size() && i < cells.size(); ++i) {
        bool number = false;
        const double value = cells.at(i).trimmed().toDouble(&number);
        item.insert(version.columns.at(i), number ? QJsonValue(value) : QJsonValue(cells.at(i).trimmed()));
      }
      version.rows.append(item);
    }
  } else if (type == "json") {
    const QJsonArray items = QJsonDocument::fromJson(content).array();
    for (const QJsonValue& value : items) {
      const QJsonObject item = value.toObject();
      for (auto it = item.constBegin(); it != item.constEnd(); ++it) {
        if (!version.columns.contains(it.key())) version.columns.append(it.key());
      }
      version.rows.append(item);
    }
  }
}

}  // namespace

DEV_GATEWAY_ROUTES(data_studio) {
  gateway.onAuthenticated("GET", "/api/data-studio/datasets/", [](const RecordedRequest&, const DevSession& session) {
    std::lock_guard lock(studioMutex);
    QJsonArray list;
    for (const Dataset& dataset : datasetsOf(session)) list.append(datasetJson(dataset));
    return FakeResponse::json(200, list);
  });

  gateway.onAuthenticated("GET", "/api/data-studio/datasets/:id/versions/",
                          [](const RecordedRequest& request, const DevSession& session) {
                            std::lock_guard lock(studioMutex);
                            for (const Dataset& dataset : datasetsOf(session)) {
                              if (dataset.id != request.pathParam("id")) continue;
                              QJsonArray versions;
                              for (const Version& version : dataset.versions) versions.append(versionJson(version));
                              return FakeResponse::json(200, QJsonObject{{"dataset", datasetJson(dataset)},
                                                                         {"versions", versions}});
                            }
                            return notFound();
                          });

  gateway.onAuthenticated("GET", "/api/data-studio/datasets/versions/:id/",
                          [](const RecordedRequest& request, const DevSession& session) {
                            std::lock_guard lock(studioMutex);
                            const Version* version = findVersion(session, request.pathParam("id"));
                            if (version == nullptr) return notFound();
                            QJsonArray rows;
                            for (const QJsonObject& item : version->rows) rows.append(item);
                            const QJsonObject preview{{"columns", QJsonArray::fromStringList(version->columns)},
                                                      {"rows", rows}};
                            return FakeResponse::json(200, QJsonObject{{"version", versionJson(*version)},
                                                                       {"preview", preview}});
                          });

  gateway.onAuthenticated("DELETE", "/api/data-studio/datasets/:id/",
                          [](const RecordedRequest& request, const DevSession& session) {
                            std::lock_guard lock(studioMutex);
                            QList<Dataset>& datasets = datasetsOf(session);
                            for (qsizetype i = 0; i < datasets.size(); ++i) {
                              if (datasets.at(i).id == request.pathParam("id")) {
                                datasets.removeAt(i);
                                return FakeResponse::empty(204);
                              }
                            }
                            return notFound();
                          });

  gateway.onAuthenticated("POST", "/api/data-studio/datasets/upload/",
                          [](const RecordedRequest& request, const DevSession& session) {
                            std::lock_guard lock(studioMutex);
                            const RecordedPart* type = request.part("source_type");
                            const RecordedPart* file = request.part("file");
                            QMap<QString, QString> errors;
                            const QString sourceType = type ? QString::fromUtf8(type->content) : QString();
                            if (!QStringList{"csv", "json", "xls", "xlsx"}.contains(sourceType)) {
                              errors.insert("source_type", "\"" + sourceType + "\" is not a valid choice.");
                            }
                            if (file == nullptr || file->content.isEmpty()) {
                              errors.insert("file", "The submitted file is empty.");
                            }
                            if (!errors.isEmpty()) return DevGateway::fieldErrors(errors);
                            Version version{newId(), 1, {}, {}, daysAgo(0)};
                            readTable(sourceType, file->content, version);
                            QString name = file->fileName;
                            const qsizetype dot = name.lastIndexOf('.');
                            if (dot > 0) name = name.left(dot);
                            Dataset dataset{newId(), name.isEmpty() ? QStringLiteral("Dataset") : name, sourceType,
                                            daysAgo(0), {version}};
                            datasetsOf(session).prepend(dataset);
                            QJsonObject answer = datasetJson(dataset);
                            answer.insert("message", "Dataset uploaded.");
                            return FakeResponse::json(201, answer);
                          });

  gateway.onAuthenticated("GET", "/api/data-studio/datasets/versions/:id/download-link/",
                          [&gateway](const RecordedRequest& request, const DevSession& session) {
                            std::lock_guard lock(studioMutex);
                            const Version* version = findVersion(session, request.pathParam("id"));
                            if (version == nullptr) return notFound();
                            return FakeResponse::json(
                                200, QJsonObject{{"url", gateway.server().baseUrl() + "/media/datasets/" + version->id + ".json"}});
                          });

  gateway.on("GET", "/media/datasets/:file", [](const RecordedRequest& request) {
    std::lock_guard lock(studioMutex);
    QString id = request.pathParam("file");
    id.chop(5);
    for (const QList<Dataset>& datasets : std::as_const(datasetsByOwner)) {
      for (const Dataset& dataset : datasets) {
        for (const Version& version : dataset.versions) {
          if (version.id != id) continue;
          QJsonArray rows;
          for (const QJsonObject& item : version.rows) rows.append(item);
          return FakeResponse::json(200, rows);
        }
      }
    }
    return notFound();
  });

  gateway.onAuthenticated("GET", "/api/data-studio/analytics/:id/",
                          [](const RecordedRequest& request, const DevSession& session) {
                            std::lock_guard lock(studioMutex);
                            const Version* version = findVersion(session, request.pathParam("id"));
                            if (version == nullptr) return notFound();
                            return FakeResponse::json(200, analyticsOf(*version));
                          });

  gateway.onAuthenticated("POST", "/api/data-studio/plots/",
                          [&gateway](const RecordedRequest& request, const DevSession& session) {
                            std::lock_guard lock(studioMutex);
                            const QJsonObject body = request.json();
                            const Version* version = findVersion(session, body.value("version_id").toString());
                            if (version == nullptr) return notFound();
                            const QJsonArray groupBy = body.value("group_by").toArray();
                            const QString field = body.value("field").toString();
                            const QString op = body.value("op").toString();
                            if (groupBy.size() != 1 || !version->columns.contains(field) ||
                                !version->columns.contains(groupBy.first().toString()) ||
                                !QStringList{"sum", "avg", "min", "max"}.contains(op)) {
                              return FakeResponse::json(400, QJsonObject{{"error", "Choose existing columns and an operation."}});
                            }
                            const QString name = newId() + ".svg";
                            plots.insert(name, {barChart(*version, groupBy.first().toString(), field, op)});
                            return FakeResponse::json(200, QJsonObject{{"image_path", gateway.server().baseUrl() + "/media/plots/" + name}});
                          });

  gateway.on("GET", "/media/plots/:file", [](const RecordedRequest& request) {
    std::lock_guard lock(studioMutex);
    const auto plot = plots.constFind(request.pathParam("file"));
    if (plot == plots.constEnd()) return notFound();
    return FakeResponse::text(200, plot->svg.toUtf8(), "image/svg+xml");
  });
}
