#include "task_application.h"

#include "helpers/services/json_decoder.h"
#include "helpers/utils/json_utils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <exception>

namespace {

const QString kTaskAppCategories = QStringLiteral("categories");
const QString kTaskAppSizeCategories = QStringLiteral("size_categories");
const QString kTaskAppSummaryCategories = QStringLiteral("summary_categories");
const QString kTaskAppTextOnly = QStringLiteral("text_only_task_apps");
const QString kTaskAppDocument = QStringLiteral("document_task_apps");
const QString kTaskAppKb = QStringLiteral("kb_task_apps");

QStringList taskAppTextList(const QJsonObject& json, const QString& key) {
  QStringList texts;
  for (const QJsonValue& item : JsonField::list(json, key)) {
    if (!item.isString()) throw JsonTypeError(QStringLiteral("Unexpected item type in \"") + key + QLatin1Char('"'));
    texts.append(item.toString());
  }
  return texts;
}

QList<Model> taskAppModelsOfType(const QList<Model>& models, const QString& trainingType) {
  QList<Model> chosen;
  for (const Model& model : models) {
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
  if (!models.isArray()) throw JsonTypeError(QStringLiteral("\"hf_models\" is not a list"));
  for (const QJsonValue& item : models.toArray()) {
    application.hfModels.append(Model::fromJson(JsonField::requiredObject(item, QStringLiteral("model"))));
  }
  (void)JsonField::requiredText(json, QStringLiteral("created_at"));
  (void)JsonField::requiredText(json, QStringLiteral("updated_at"));
  application.json = json;
  return application;
}

QList<Model> TaskApplication::trainingModels() const {
  return taskAppModelsOfType(hfModels, QStringLiteral("pretrained"));
}

QList<Model> TaskApplication::predictionModels() const {
  return taskAppModelsOfType(hfModels, QStringLiteral("retrained"));
}

TaskApplicationEntry TaskApplicationEntry::of(const TaskApplication& application, qsizetype begin, qsizetype end) {
  TaskApplicationEntry entry;
  entry.id = application.id;
  for (const Model& model : application.hfModels) {
    if (model.trainingType == QLatin1String("pretrained")) ++entry.trainingModelCount;
    if (model.trainingType == QLatin1String("retrained")) ++entry.predictionModelCount;
  }
  entry.begin = begin;
  entry.end = end;
  for (const QString* text : {&application.name, &application.taskName, &application.description, &application.key,
                              &application.dataLink}) {
    entry.m_texts += text->toUtf8();
    entry.m_texts += '\0';
  }
  return entry;
}

QString TaskApplicationEntry::text(int index) const {
  qsizetype from = 0;
  for (int i = 0; i < index; ++i) {
    from = m_texts.indexOf('\0', from);
    if (from < 0) return {};
    ++from;
  }
  const qsizetype to = m_texts.indexOf('\0', from);
  return to < 0 ? QString() : QString::fromUtf8(m_texts.constData() + from, to - from);
}

namespace {
const QString kTaskAppWhat = QStringLiteral("task application");

QJsonObject taskAppObjectAt(const QByteArray& text, qsizetype begin, qsizetype end) {
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(text.constData() + begin, end - begin));
  return JsonField::requiredObject(document.isObject() ? QJsonValue(document.object()) : QJsonValue(), kTaskAppWhat);
}
}  // namespace

TaskApplicationCatalogue TaskApplicationCatalogue::read(const QByteArray& text) {
  const std::optional<QList<std::pair<qsizetype, qsizetype>>> elements = Utils::jsonArrayElements(text);
  if (!elements) throw JsonTypeError(QStringLiteral("The answer is not a list"));
  // A long catalogue is decoded in runs of applications side by side, each
  // run keeping the first failure it met; the first failure in answer order
  // fails the whole answer, as reading it in one go would.
  struct Run {
    qsizetype from = 0;
    qsizetype to = 0;
    QList<TaskApplicationEntry> entries;
    std::exception_ptr failure;
  };
  constexpr qsizetype kRunLength = 2000;
  QList<Run> runs;
  for (qsizetype from = 0; from < elements->size(); from += kRunLength) {
    runs.append(Run{from, std::min(from + kRunLength, elements->size()), {}, {}});
  }
  const auto decode = [&text, &elements](Run& run) {
    run.entries.reserve(run.to - run.from);
    try {
      for (qsizetype i = run.from; i < run.to; ++i) {
        const auto& [begin, end] = elements->at(i);
        run.entries.append(TaskApplicationEntry::of(TaskApplication::fromJson(taskAppObjectAt(text, begin, end)), begin, end));
      }
    } catch (...) {
      run.failure = std::current_exception();
    }
  };
  if (runs.size() > 1) {
    QtConcurrent::blockingMap(runs, decode);
  } else {
    for (Run& run : runs) decode(run);
  }
  TaskApplicationCatalogue catalogue;
  catalogue.source = text;
  catalogue.entries.reserve(elements->size());
  for (Run& run : runs) {
    if (run.failure) std::rethrow_exception(run.failure);
    catalogue.entries.append(std::move(run.entries));
  }
  return catalogue;
}

TaskApplication TaskApplicationCatalogue::application(const TaskApplicationEntry& entry) const {
  return TaskApplication::fromJson(taskAppObjectAt(source, entry.begin, entry.end));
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
  return {
      {kTaskAppCategories, QJsonArray::fromStringList(categories)},
      {kTaskAppSizeCategories, QJsonArray::fromStringList(sizeCategories)},
      {kTaskAppSummaryCategories, QJsonArray::fromStringList(summaryCategories)},
      {kTaskAppTextOnly, QJsonArray::fromStringList(textOnlyTaskApps)},
      {kTaskAppDocument, QJsonArray::fromStringList(documentTaskApps)},
      {kTaskAppKb, QJsonArray::fromStringList(kbTaskApps)},
  };
}
