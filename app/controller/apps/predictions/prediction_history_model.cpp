/*
 * Keeps a sorted copy of another list: the controller's prediction records are taken whole, put
 * newest first and set into the inner rows a table shows. A change in the source list, the
 * controller or the translate flag leads to refresh(), which builds the copy again from the start.
 * The added roles are worked out from a record when a view asks for them, so the records
 * themselves are never altered. The helpers for cutting, sorting and translating are static and
 * hold no state.
 */
#include "prediction_history_model.h"

#include "controller/apps/predictions/model_prediction_controller.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/formatters.h"

#include <QDateTime>

#include <algorithm>

namespace {

/// The instant a history row is ordered by: "predicted_at" read as ISO 8601,
/// or the first instant of 1970 (local time) when absent or unreadable.
qint64 historyInstantOf(const PredictionRecord& record) {
  QDateTime when = QDateTime::fromString(record.predictedAt(), Qt::ISODateWithMs);
  if (!when.isValid()) when = QDateTime::fromString(record.predictedAt(), Qt::ISODate);
  if (!when.isValid()) when = QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::LocalTime);
  return when.toMSecsSinceEpoch();
}

}  // namespace

PredictionHistoryModel::PredictionHistoryModel(QObject* parent)
    : QObject(parent), m_rows(new RecordListModel<PredictionRecord>(this)) {
  connect(m_rows, &RecordListModelBase::countChanged, this, &PredictionHistoryModel::countChanged);
  m_rows->addRole("predictedAtText", [](const PredictionRecord& record) {
    return Utils::formatDjangoDateTime(record.has("predicted_at") ? std::optional(record.predictedAt()) : std::nullopt);
  });
  // The three input roles read m_translateInput at the moment they are asked for, not when the
  // role is added, so one registration serves both settings of the flag.
  m_rows->addRole("inputShown", [this](const PredictionRecord& record) { return shownInput(record.inputText(), m_translateInput); });
  m_rows->addRole("inputSpoken", [this](const PredictionRecord& record) {
    return PredictionRecord::spoken(shownInput(record.inputText(), m_translateInput));
  });
  m_rows->addRole("outputShort", [](const PredictionRecord& record) { return shortened(record.outputText()); });
  m_rows->addRole("inputShort",
          [this](const PredictionRecord& record) { return shortened(shownInput(record.inputText(), m_translateInput)); });
}

void PredictionHistoryModel::setController(ModelPredictionController* controller) {
  if (m_controller == controller) return;
  // The old list's watches go before the new ones are made; otherwise a change in a list no longer
  // shown would still rebuild the rows.
  for (const QMetaObject::Connection& watch : std::as_const(m_watches)) disconnect(watch);
  m_watches.clear();
  m_controller = controller;
  if (controller != nullptr) {
    PredictionListModel* source = controller->predictionList();
    const auto follow = [this] { refresh(); };
    // A record's place depends on its date, so even one inserted row means a full rebuild. The
    // last watch empties the rows directly instead of calling refresh(), which would read records
    // from a list that is being destroyed.
    m_watches = {connect(source, &QAbstractItemModel::modelReset, this, follow),
                 connect(source, &QAbstractItemModel::rowsInserted, this, follow),
                 connect(source, &QAbstractItemModel::rowsRemoved, this, follow),
                 connect(source, &QAbstractItemModel::dataChanged, this, follow),
                 connect(source, &QObject::destroyed, this, [this] { m_rows->setRecords({}); })};
  }
  refresh();
  emit controllerChanged();
}

void PredictionHistoryModel::setTranslateInput(bool translate) {
  if (m_translateInput == translate) return;
  m_translateInput = translate;
  // The records stay the same, but they are set again so that views ask anew for the roles that
  // depend on the flag.
  refresh();
  emit translateInputChanged();
}

void PredictionHistoryModel::refresh() {
  m_rows->setRecords(m_controller ? newestFirst(m_controller->predictionList()->records()) : QList<PredictionRecord>());
}

QString PredictionHistoryModel::shortened(const QString& text) {
  if (text.size() <= kShortLength) return text;
  qsizetype cut = kShortLength;
  // Cutting between the halves of a surrogate pair would leave a broken character: with an emoji
  // in units 30 and 31, the cut moves back to 29.
  if (text.at(cut - 1).isHighSurrogate()) --cut;
  return text.left(cut) + QStringLiteral("...");
}

QList<PredictionRecord> PredictionHistoryModel::newestFirst(QList<PredictionRecord> records) {
  QList<std::pair<qint64, PredictionRecord>> keyed;
  keyed.reserve(records.size());
  // The instant is read once per record, before the record is moved away, so the sort compares
  // plain numbers instead of parsing dates again.
  for (PredictionRecord& record : records) keyed.append({historyInstantOf(record), std::move(record)});
  // Stability keeps records of one instant in the order they came: keys 5, 9, 5 become 9, then the
  // first 5, then the second.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  QList<PredictionRecord> sorted;
  sorted.reserve(keyed.size());
  for (auto& entry : keyed) sorted.append(std::move(entry.second));
  return sorted;
}

QString PredictionHistoryModel::shownInput(const QString& inputText, bool translate) {
  if (!translate || inputText.isEmpty()) return inputText;
  const std::optional<QHash<QString, QString>>& table = Translator::translations();
  // With no text table loaded the input is shown as it is.
  if (!table) return inputText;
  const auto found = table->constFind(inputText);
  return found != table->cend() ? found.value() : inputText;
}
