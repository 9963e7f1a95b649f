#pragma once

#include "helpers/utils/packed_texts.h"
#include "model/models.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

/// One ready-made application of the gateway's catalogue (translation,
/// summaries, document search …), identified by its key and backed by trained
/// models: "pretrained" ones a retraining starts from, "retrained" ones
/// predictions run on.
struct TaskApplication {
  Q_GADGET
  Q_PROPERTY(qint64 id MEMBER id)
  Q_PROPERTY(QString taskName MEMBER taskName)
  Q_PROPERTY(QString taskKey MEMBER taskKey)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString description MEMBER description)
  Q_PROPERTY(QString key MEMBER key)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString dataLink MEMBER dataLink)

 public:
  qint64 id = 0;
  QString taskName;
  QString taskKey;
  QString name;
  /// Empty when the gateway gave none (as for label and dataLink).
  QString description;
  QString key;
  QString label;
  /// Where the application's training data can be read; may be anything the
  /// gateway stored, so it is opened only when it is a web address.
  QString dataLink;
  QList<Model> hfModels;
  /// The object as the gateway sent it (what the retraining dialog reads).
  QJsonObject json;

  /// "id" (an integer), "task_name", "task_key", "name", "key" (texts) and
  /// "hf_models" (a list of models) are required, and "created_at" and
  /// "updated_at" must be texts; "description", "label" and "data_link" are
  /// texts or null. Anything else fails the whole record (JsonTypeError).
  [[nodiscard]] static TaskApplication fromJson(const QJsonObject& json);

  /// The models a retraining starts from ("pretrained").
  [[nodiscard]] QList<Model> trainingModels() const;
  /// The models predictions run on ("retrained").
  [[nodiscard]] QList<Model> predictionModels() const;
  /// The gateway's object as QML reads it.
  [[nodiscard]] QVariantMap toVariantMap() const { return json.toVariantMap(); }

  friend bool operator==(const TaskApplication& a, const TaskApplication& b) { return a.json == b.json; }
};

Q_DECLARE_METATYPE(TaskApplication)

/// One card of the task-application catalogue, kept small: what the card
/// shows and its actions decide on, and the application's models as the
/// models page keeps them (their tasks shared by every model written alike),
/// from which the application is made again when an action needs it
/// (application()). A catalogue of 50,000 applications holds these rather
/// than 50,000 records, or their answer.
struct TaskApplicationEntry {
  Q_GADGET
  Q_PROPERTY(qint64 id MEMBER id)
  Q_PROPERTY(QString name READ name)
  Q_PROPERTY(QString taskName READ taskName)
  Q_PROPERTY(QString description READ description)

 public:
  qint64 id = 0;
  /// How many of its models a retraining starts from ("pretrained"), and
  /// how many predictions run on ("retrained").
  int trainingModelCount = 0;
  int predictionModelCount = 0;
  /// Its models, in the gateway's order.
  QList<ModelEntry> models;

  /// The card of an application read whole, its models made rows by `models`.
  [[nodiscard]] static TaskApplicationEntry of(const TaskApplication& application, const ModelEntry::Reader& models);
  /// The card of an application read without its models, and its models' rows.
  [[nodiscard]] static TaskApplicationEntry of(const TaskApplication& application, QList<ModelEntry> models);

  [[nodiscard]] QString name() const { return m_texts.at(0); }
  [[nodiscard]] QString taskName() const { return m_texts.at(1); }
  [[nodiscard]] QString description() const { return m_texts.at(2); }
  [[nodiscard]] QString key() const { return m_texts.at(3); }
  [[nodiscard]] QString dataLink() const { return m_texts.at(4); }
  [[nodiscard]] QString taskKey() const { return m_texts.at(5); }
  [[nodiscard]] QString label() const { return m_texts.at(6); }

  /// The application again: its own keys and its models' (the keys the
  /// records read; "created_at" and "updated_at" as sent).
  [[nodiscard]] TaskApplication application() const;

 private:
  /// name, task name, description, key, data link, task key, label, and the
  /// creation and update texts.
  Utils::PackedTexts m_texts;
};

Q_DECLARE_METATYPE(TaskApplicationEntry)

/// The catalogue as the gateway answered it: a small entry per application.
struct TaskApplicationCatalogue {
  QList<TaskApplicationEntry> entries;

  /// Reads the catalogue's applications element by element (a ListReader's
  /// row reader): each is decoded and checked as TaskApplication::fromJson
  /// does (one that cannot be read fails the whole answer with
  /// JsonTypeError). Copies share what the rows share; safe from several
  /// threads.
  struct Reader {
    TaskApplicationEntry operator()(const ListReader::Element& application) const;
    ModelEntry::Reader models;
  };

  /// The application of an entry, made again.
  [[nodiscard]] TaskApplication application(const TaskApplicationEntry& entry) const { return entry.application(); }
};

/// What the catalogue allows: the categories offered to some applications and
/// the keys of the applications that take text only, start with a document,
/// or answer from a knowledge base of uploaded documents.
struct AllowedCategory {
  QStringList categories;
  QStringList sizeCategories;
  QStringList summaryCategories;
  QStringList textOnlyTaskApps;
  QStringList documentTaskApps;
  QStringList kbTaskApps;

  /// Each key is a list of texts; missing or null reads as empty, anything
  /// else fails (JsonTypeError).
  [[nodiscard]] static AllowedCategory fromJson(const QJsonObject& json);
  [[nodiscard]] QJsonObject toJson() const;

  friend bool operator==(const AllowedCategory&, const AllowedCategory&) = default;
};
