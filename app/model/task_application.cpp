/*
 * Decodes the task-application catalogue and converts between two forms of an application: the
 * full record with its raw JSON, and a compact entry for a card. The reader takes each list
 * element, turns its models into rows first, then decodes the rest and joins the two into an
 * entry. When an action needs the full record, the entry writes itself back to JSON and goes
 * through the same strict decoding again. The allowed categories are a separate record that reads
 * and writes the same set of keys.
 */
#include "task_application.h"

#include "helpers/services/json_decoder.h"
#include "helpers/services/list_reader.h"
#include "helpers/utils/json_utils.h"

#include <QJsonArray>
#include <QJsonDocument>


namespace {

// These keys are shared by AllowedCategory's fromJson and toJson, so what one writes the other
// finds again.
const QString kTaskAppCategories = QStringLiteral("categories");
const QString kTaskAppSizeCategories = QStringLiteral("size_categories");
const QString kTaskAppSummaryCategories = QStringLiteral("summary_categories");
const QString kTaskAppTextOnly = QStringLiteral("text_only_task_apps");
const QString kTaskAppDocument = QStringLiteral("document_task_apps");
const QString kTaskAppKb = QStringLiteral("kb_task_apps");

QStringList taskAppTextList(const QJsonObject& json, const QString& key) {
  QStringList texts;
  for (const QJsonValue& item : JsonField::list(json, key)) {
    // Checked by hand because toString() gives an empty text for a non-text, which would put a
    // blank category in the list.
    if (!item.isString()) throw JsonTypeError(QStringLiteral("Unexpected item type in \"") + key + QLatin1Char('"'));
    texts.append(item.toString());
  }
  return texts;
}

QList<Model> taskAppModelsOfType(const QList<Model>& models, const QString& trainingType) {
  QList<Model> chosen;
  for (const Model& model : models) {
    // Models of any other training type are in neither the training nor the prediction list,
    // though they stay in hfModels.
    if (model.trainingType == trainingType) chosen.append(model);
  }
  return chosen;
}

}  // namespace

TaskApplication TaskApplication::fromJson(const QJsonObject& json) {
  TaskApplication application;
  application.id = JsonField::requiredInteger(json, QStringLiteral("id"));
  application.taskName = JsonField::requiredText(json, QStringLiteral("task_name"));
  application.taskKey = JsonField::requiredText(json, QStringLiteral("task_key"));
  application.name = JsonField::requiredText(json, QStringLiteral("name"));
  application.description = JsonField::text(json, QStringLiteral("description"));
  application.key = JsonField::requiredText(json, QStringLiteral("key"));
  application.label = JsonField::text(json, QStringLiteral("label"));
  application.dataLink = JsonField::text(json, QStringLiteral("data_link"));
  const QJsonValue models = json.value(QStringLiteral("hf_models"));
  // Stricter than the lists of AllowedCategory: a missing or null "hf_models" fails here, while an
  // empty list is accepted.
  if (!models.isArray()) throw JsonTypeError(QStringLiteral("\"hf_models\" is not a list"));
  for (const QJsonValue& item : models.toArray()) {
    application.hfModels.append(Model::fromJson(JsonField::requiredObject(item, QStringLiteral("model"))));
  }
  (void)JsonField::requiredText(json, QStringLiteral("created_at"));
  (void)JsonField::requiredText(json, QStringLiteral("updated_at"));
  // Equality, toVariantMap() and the card's creation and update texts all read this copy, so a
  // field changed later on the record does not show in them.
  application.json = json;
  return application;
}

QList<Model> TaskApplication::trainingModels() const {
  return taskAppModelsOfType(hfModels, QStringLiteral("pretrained"));
}

QList<Model> TaskApplication::predictionModels() const {
  return taskAppModelsOfType(hfModels, QStringLiteral("retrained"));
}

TaskApplicationEntry TaskApplicationEntry::of(const TaskApplication& application, const ModelEntry::Reader& models) {
  QList<ModelEntry> rows;
  rows.reserve(application.hfModels.size());
  for (const Model& model : application.hfModels) rows.append(models.of(model));
  // Both ways of building an entry end in the overload below, so counts and texts are filled in
  // one place.
  return of(application, std::move(rows));
}

TaskApplicationEntry TaskApplicationEntry::of(const TaskApplication& application, QList<ModelEntry> models) {
  TaskApplicationEntry entry;
  entry.id = application.id;
  // The counts are taken before the rows are moved into the entry, as the parameter is not to be
  // read after that. Rows typed "pretrained", "retrained", "retrained" give 1 and 2; a row of
  // another type is kept but counted in neither.
  for (const ModelEntry& model : models) {
    if (model.trainingType() == QLatin1String("pretrained")) ++entry.trainingModelCount;
    if (model.trainingType() == QLatin1String("retrained")) ++entry.predictionModelCount;
  }
  entry.models = std::move(models);
  // The order is fixed by position: name() reads 0, label() reads 6, and application() takes the
  // creation text from 7 and the update text from 8. A text inserted in the middle would shift
  // each accessor after it.
  entry.m_texts = {application.name,
                   application.taskName,
                   application.description,
                   application.key,
                   application.dataLink,
                   application.taskKey,
                   application.label,
                   application.json.value(QStringLiteral("created_at")).toString(),
                   application.json.value(QStringLiteral("updated_at")).toString()};
  return entry;
}

TaskApplication TaskApplicationEntry::application() const {
  QJsonArray models;
  for (const ModelEntry& model : this->models) models.append(model.model().toJson());
  // All the keys fromJson requires must be written here, or remaking the application would throw.
  // Keys it does not know are lost, and a description that came as null returns as an empty text,
  // so the result can compare unequal to the application first decoded.
  return TaskApplication::fromJson(QJsonObject{{QStringLiteral("id"), id},
                                               {QStringLiteral("task_name"), taskName()},
                                               {QStringLiteral("task_key"), taskKey()},
                                               {QStringLiteral("name"), name()},
                                               {QStringLiteral("description"), description()},
                                               {QStringLiteral("key"), key()},
                                               {QStringLiteral("label"), label()},
                                               {QStringLiteral("data_link"), dataLink()},
                                               {QStringLiteral("hf_models"), models},
                                               {QStringLiteral("created_at"), m_texts.at(7)},
                                               {QStringLiteral("updated_at"), m_texts.at(8)}});
}

TaskApplicationEntry TaskApplicationCatalogue::Reader::operator()(const ListReader::Element& application) const {
  // Its models are read as the models page reads them (each distinct tasks
  // text decoded once), the rest of it without them.
  if (const std::optional<std::pair<qsizetype, qsizetype>> list = application.member("hf_models")) {
    // The element's models are reached through their position in the text, which lets each become
    // a row without first building a Model record for the whole application.
    if (const std::optional<QList<ListReader::Element>> elements = application.elementsOf(*list, QStringLiteral("model"))) {
      QList<ModelEntry> rows;
      rows.reserve(elements->size());
      for (const ListReader::Element& model : *elements) rows.append(models(model));
      // fromJson still insists on "hf_models" being a list, so an empty one stands in; the real
      // models come only from the rows.
      return TaskApplicationEntry::of(TaskApplication::fromJson(application.objectWithEmptyList(*list)), std::move(rows));
    }
  }
  // Reached when "hf_models" is missing or gives no elements. Decoding the whole object then lets
  // fromJson refuse a missing or mistyped list, instead of showing a card without models.
  return TaskApplicationEntry::of(TaskApplication::fromJson(application.object()), models);
}

AllowedCategory AllowedCategory::fromJson(const QJsonObject& json) {
  AllowedCategory allowed;
  allowed.categories = taskAppTextList(json, kTaskAppCategories);
  allowed.sizeCategories = taskAppTextList(json, kTaskAppSizeCategories);
  allowed.summaryCategories = taskAppTextList(json, kTaskAppSummaryCategories);
  allowed.textOnlyTaskApps = taskAppTextList(json, kTaskAppTextOnly);
  allowed.documentTaskApps = taskAppTextList(json, kTaskAppDocument);
  allowed.kbTaskApps = taskAppTextList(json, kTaskAppKb);
  return allowed;
}

QJsonObject AllowedCategory::toJson() const {
  // Empty lists are written as [], so the object has the same six keys whatever the record holds.
  return {
      {kTaskAppCategories, QJsonArray::fromStringList(categories)},
      {kTaskAppSizeCategories, QJsonArray::fromStringList(sizeCategories)},
      {kTaskAppSummaryCategories, QJsonArray::fromStringList(summaryCategories)},
      {kTaskAppTextOnly, QJsonArray::fromStringList(textOnlyTaskApps)},
      {kTaskAppDocument, QJsonArray::fromStringList(documentTaskApps)},
      {kTaskAppKb, QJsonArray::fromStringList(kbTaskApps)},
  };
}
