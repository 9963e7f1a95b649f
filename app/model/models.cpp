/*
 * Reads models, model identifiers, algorithms and a task's training inputs from gateway JSON, and
 * writes the first three back. For long lists, ModelEntry packs a model's ten texts by position
 * and keeps its tasks as JSON text. ModelEntry::Reader builds these rows, taking equal tasks texts
 * from one mutex-guarded set that copies of the reader share, and ModelEntry::model() turns a row
 * back into a Model.
 */
#include "models.h"

#include "helpers/services/json_decoder.h"
#include "helpers/services/list_reader.h"
#include "helpers/utils/formatters.h"

#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {

/// Fails the record when a present value is not of the expected kind.
void checkKind(const QJsonObject& json, const QString& key, QJsonValue::Type kind) {
  const QJsonValue value = json.value(key);
  if (JsonField::absent(value)) return;
  // A type test alone would accept 1.5 as well as 1, so numbers go through the integer reader,
  // called only for the exception it may throw.
  if (kind == QJsonValue::Double) {
    (void)JsonField::integer(json, key);
    return;
  }
  if (value.type() != kind) throw JsonTypeError(QStringLiteral("Unexpected value for \"") + key + QLatin1Char('"'));
}

// A missing or non-text value fails in requiredText; a text that does not parse fails below, so
// the dereference always has a date.
QDateTime requiredDateTime(const QJsonObject& json, const QString& key) {
  const std::optional<QDateTime> parsed = Utils::parseIsoDateTime(JsonField::requiredText(json, key));
  if (!parsed) throw JsonTypeError(QStringLiteral("\"") + key + QStringLiteral("\" is not a date-time"));
  return *parsed;
}

// A default-constructed QJsonValue is null, so none is written as an explicit null.
QJsonValue optionalText(const std::optional<QString>& text) { return text ? QJsonValue(*text) : QJsonValue(); }

}  // namespace

Model Model::fromJson(const QJsonObject& json) {
  Model model;
  model.id = JsonField::requiredText(json, QStringLiteral("id"));
  model.name = JsonField::text(json, QStringLiteral("name"));
  model.description = JsonField::text(json, QStringLiteral("description"));
  model.projectName = JsonField::text(json, QStringLiteral("project_name"));
  // The member's initial value is passed as the fallback, so a missing scope stays "user". The
  // next three reads do the same, which keeps the defaults in the struct alone.
  model.scope = JsonField::text(json, QStringLiteral("scope"), model.scope);
  model.trainingType = JsonField::text(json, QStringLiteral("training_type"), model.trainingType);
  model.framework = JsonField::text(json, QStringLiteral("framework"), model.framework);
  model.inputType = JsonField::text(json, QStringLiteral("input_type"), model.inputType);
  // "model_url" is looked at only when "url" yields none, so "url" wins when both are sent.
  const std::optional<QString> url = JsonField::textOrNone(json, QStringLiteral("url"));
  model.url = url ? *url : JsonField::text(json, QStringLiteral("model_url"));
  const QJsonValue tasks = json.value(QStringLiteral("tasks"));
  // An empty list is stored as an empty array, distinct from none: toJson writes "tasks" for the
  // first and omits it for the second.
  if (tasks.isArray()) {
    model.tasks = tasks.toArray();
  } else if (!JsonField::absent(tasks)) {
    throw JsonTypeError(QStringLiteral("Unexpected value for \"tasks\""));
  }
  model.createdAt = JsonField::requiredText(json, QStringLiteral("created_at"));

  checkKind(json, QStringLiteral("uploaded_by"), QJsonValue::Double);
  // Only one of the two keys is checked: with "business_name" null and "business" set, it is
  // "business".
  const QString business =
      JsonField::absent(json.value(QStringLiteral("business_name"))) ? QStringLiteral("business") : QStringLiteral("business_name");
  checkKind(json, business, QJsonValue::String);
  checkKind(json, QStringLiteral("business_id"), QJsonValue::Double);
  checkKind(json, QStringLiteral("task_key"), QJsonValue::String);
  checkKind(json, QStringLiteral("project_id"), QJsonValue::String);
  checkKind(json, QStringLiteral("input_shape"), QJsonValue::Array);
  checkKind(json, QStringLiteral("uuid"), QJsonValue::String);
  checkKind(json, QStringLiteral("version"), QJsonValue::Double);
  return model;
}

QJsonObject Model::toJson() const {
  QJsonObject json{{QStringLiteral("id"), id},
                   {QStringLiteral("name"), name},
                   {QStringLiteral("description"), description},
                   {QStringLiteral("project_name"), projectName},
                   {QStringLiteral("scope"), scope},
                   {QStringLiteral("training_type"), trainingType},
                   {QStringLiteral("framework"), framework},
                   {QStringLiteral("input_type"), inputType},
                   {QStringLiteral("url"), url},
                   {QStringLiteral("created_at"), createdAt}};
  if (tasks) json.insert(QStringLiteral("tasks"), *tasks);
  return json;
}

QVariantList Model::taskList() const { return tasks ? tasks->toVariantList() : QVariantList(); }

QJsonArray Model::retrainableTasks() const {
  QJsonArray result;
  if (!tasks) return result;
  for (const QJsonValue& task : *tasks) {
    // A task that is not an object converts to an empty one and is skipped, as is a task with
    // "training_inputs": [].
    const QJsonValue inputs = task.toObject().value(QStringLiteral("training_inputs"));
    if (inputs.isArray() && !inputs.toArray().isEmpty()) result.append(task);
  }
  return result;
}

std::optional<QJsonObject> Model::taskWithKey(const QString& key) const {
  if (!tasks) return std::nullopt;
  for (const QJsonValue& task : *tasks) {
    const QJsonObject object = task.toObject();
    // The isString() test matters for an empty `key`: toString() gives an empty text for a missing
    // or non-text value, which would otherwise match.
    if (object.value(QStringLiteral("key")).isString() && object.value(QStringLiteral("key")).toString() == key) {
      return object;
    }
  }
  return std::nullopt;
}

QByteArray ModelEntry::tasksTextOf(const Model& model) {
  // Null stands for no list; an empty list gives the text "[]" instead, and model() relies on the
  // difference.
  if (!model.tasks) return {};
  QByteArray text = QJsonDocument(*model.tasks).toJson(QJsonDocument::Compact);
  text.squeeze();
  return text;
}

ModelEntry ModelEntry::of(const Model& model, const QByteArray& tasksText) {
  ModelEntry entry;
  // This order is the storage format: the header's accessors fetch by index, from id at 0 to
  // createdAt at 9, so both must change together.
  entry.m_texts = {model.id,           model.name,      model.description, model.projectName, model.scope,
                   model.trainingType, model.framework, model.inputType,   model.url,         model.createdAt};
  entry.m_tasks = tasksText;
  return entry;
}

Model ModelEntry::model() const {
  Model model;
  model.id = id();
  model.name = name();
  model.description = description();
  model.projectName = projectName();
  model.scope = scope();
  model.trainingType = trainingType();
  model.framework = framework();
  model.inputType = inputType();
  model.url = url();
  model.createdAt = createdAt();
  if (!m_tasks.isNull()) model.tasks = QJsonDocument::fromJson(m_tasks).array();
  return model;
}

// Lookup and insert happen under one lock, so threads bringing the same new text end up with one
// copy. Matching is by exact bytes: "[1, 2]" and "[1,2]" are kept separately.
QByteArray ModelEntry::Reader::shared(QByteArrayView written) const {
  const QMutexLocker locked(&m_shared->lock);
  const QByteArray key = QByteArray::fromRawData(written.data(), written.size());
  const auto found = m_shared->tasks.constFind(key);
  if (found != m_shared->tasks.cend()) return *found;
  // The lookup key only borrows the caller's characters; the set outlives them, so the inserted
  // text is a deep copy.
  return *m_shared->tasks.insert(QByteArray(written.data(), written.size()));
}

ModelEntry ModelEntry::Reader::of(const Model& model) const {
  const QByteArray written = tasksTextOf(model);
  // A null text bypasses the set, so a model without tasks keeps its null mark.
  return ModelEntry::of(model, written.isNull() ? written : shared(written));
}

ModelEntry ModelEntry::Reader::operator()(const ListReader::Element& element) const {
  // Models of one kind have the same tasks, and tasks are most of a model's
  // text: each distinct tasks text is decoded (checked) once, the rows that
  // have it share one copy, and the rest of each model is decoded without it.
  const std::optional<std::pair<qsizetype, qsizetype>> tasks = element.member("tasks");
  if (tasks && element.text().at(tasks->first) == '[') {
    // The pair holds start and end offsets in the element's text: 12 and 20 give 8 bytes from
    // position 12.
    const QByteArrayView written = element.text().sliced(tasks->first, tasks->second - tasks->first);
    QByteArray known;
    {
      // The lock must be released before shared() is called, which takes the same non-recursive
      // mutex. Decoding also runs outside it, so two threads may both decode a new text, yet
      // shared() still keeps one copy.
      const QMutexLocker locked(&m_shared->lock);
      const auto found = m_shared->tasks.constFind(QByteArray::fromRawData(written.data(), written.size()));
      if (found != m_shared->tasks.cend()) known = *found;
    }
    // Null means not seen before. A text that does not decode to an array stays null and goes to
    // the whole read below, so it never enters the set here.
    if (known.isNull() && QJsonDocument::fromJson(QByteArray::fromRawData(written.data(), written.size())).isArray()) {
      known = shared(written);
    }
    // Model::fromJson still checks the other keys; the row's tasks come from `known`, not from the
    // model passed in.
    if (!known.isNull()) return ModelEntry::of(Model::fromJson(element.objectWithEmptyList(*tasks)), known);
  }
  // Anything else (no tasks, tasks that are no list) is read whole.
  return of(Model::fromJson(element.object()));
}

ModelIdentifier ModelIdentifier::fromJson(const QJsonObject& json) {
  ModelIdentifier identifier;
  identifier.id = JsonField::requiredText(json, QStringLiteral("id"));
  identifier.modelIdentifier = JsonField::requiredText(json, QStringLiteral("model_identifier"));
  identifier.displayName = JsonField::requiredText(json, QStringLiteral("display_name"));
  identifier.architecture = JsonField::requiredText(json, QStringLiteral("architecture"));
  identifier.framework = JsonField::requiredText(json, QStringLiteral("framework"));
  identifier.category = JsonField::requiredText(json, QStringLiteral("category"));
  identifier.url = JsonField::textOrNone(json, QStringLiteral("url"));
  // Tested first because toBool() would silently turn a missing value or a text into false.
  if (!json.value(QStringLiteral("is_active")).isBool()) {
    throw JsonTypeError(QStringLiteral("Unexpected value for \"is_active\""));
  }
  identifier.isActive = json.value(QStringLiteral("is_active")).toBool();
  identifier.description = JsonField::textOrNone(json, QStringLiteral("description"));
  identifier.createdAt = requiredDateTime(json, QStringLiteral("created_at"));
  identifier.updatedAt = requiredDateTime(json, QStringLiteral("updated_at"));
  return identifier;
}

// The dates are formatted anew from their parsed values, with milliseconds, so seconds of 05 come
// out as 05.000 and the text may differ from the one received.
QJsonObject ModelIdentifier::toJson() const {
  return {
      {QStringLiteral("id"), id},
      {QStringLiteral("model_identifier"), modelIdentifier},
      {QStringLiteral("display_name"), displayName},
      {QStringLiteral("architecture"), architecture},
      {QStringLiteral("framework"), framework},
      {QStringLiteral("category"), category},
      {QStringLiteral("url"), optionalText(url)},
      {QStringLiteral("is_active"), isActive},
      {QStringLiteral("description"), optionalText(description)},
      {QStringLiteral("created_at"), createdAt.toString(Qt::ISODateWithMs)},
      {QStringLiteral("updated_at"), updatedAt.toString(Qt::ISODateWithMs)},
  };
}

SckitModelAlgorithm SckitModelAlgorithm::fromJson(const QJsonObject& json) {
  SckitModelAlgorithm algorithm;
  algorithm.id = JsonField::integerOrNone(json, QStringLiteral("id"));
  algorithm.name = JsonField::requiredText(json, QStringLiteral("name"));
  algorithm.code = JsonField::requiredText(json, QStringLiteral("code"));
  algorithm.modelType = JsonField::requiredText(json, QStringLiteral("model_type"));
  return algorithm;
}

QJsonObject SckitModelAlgorithm::toJson() const {
  QJsonObject json;
  // An unset id leaves the key out, and fromJson reads that back as none.
  if (id) json.insert(QStringLiteral("id"), *id);
  json.insert(QStringLiteral("name"), name);
  json.insert(QStringLiteral("code"), code);
  json.insert(QStringLiteral("model_type"), modelType);
  return json;
}

// Name "Ridge" with type "regression" gives "Ridge [regression]".
QString SckitModelAlgorithm::toString() const { return name + QStringLiteral(" [") + modelType + QLatin1Char(']'); }

QList<TrainingInput> TrainingInput::ofTask(const QJsonObject& task) {
  QList<TrainingInput> inputs;
  // These conversions fall back to empty values instead of throwing, so an entry that is not an
  // object still adds an input with empty texts. No type is filtered out here.
  for (const QJsonValue& value : task.value(QStringLiteral("training_inputs")).toArray()) {
    const QJsonObject input = value.toObject();
    // The braces fill the fields in declaration order; the first three are all QString, so a swap
    // would still compile.
    inputs.append({input.value(QStringLiteral("name")).toString(), input.value(QStringLiteral("type")).toString(),
                   input.value(QStringLiteral("description")).toString(),
                   input.value(QStringLiteral("details")).toArray()});
  }
  return inputs;
}
