#pragma once

#include "helpers/utils/long_list.h"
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
/// shows and its actions decide on, and where the application stands in the
/// answer it came in (TaskApplicationCatalogue::application reads it whole
/// when an action needs it). A catalogue of 50,000 applications holds their
/// answer once and these, rather than 50,000 full records.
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
  /// Where its object lies in the answer: [begin, end) bytes.
  qsizetype begin = 0;
  qsizetype end = 0;

  /// The card's texts from the record as read.
  [[nodiscard]] static TaskApplicationEntry of(const TaskApplication& application, qsizetype begin, qsizetype end);

  [[nodiscard]] QString name() const { return m_texts.at(0); }
  [[nodiscard]] QString taskName() const { return m_texts.at(1); }
  [[nodiscard]] QString description() const { return m_texts.at(2); }
  [[nodiscard]] QString key() const { return m_texts.at(3); }
  [[nodiscard]] QString dataLink() const { return m_texts.at(4); }

 private:
  /// name, task name, description, key and data link.
  Utils::PackedTexts m_texts;
};

Q_DECLARE_METATYPE(TaskApplicationEntry)

/// The catalogue as the gateway answered it: a small entry per application,
/// and the answer itself, from which an application is read whole on demand.
struct TaskApplicationCatalogue {
  QList<TaskApplicationEntry> entries;
  /// The answer's text; the entries point into it.
  QByteArray source;

  /// Reads the catalogue out of an answer's text: every application is
  /// decoded and checked as TaskApplication::fromJson does (one that cannot be
  /// read fails the whole answer with JsonTypeError, as does a text that is
  /// no list of objects). Safe to run on a worker thread.
  [[nodiscard]] static TaskApplicationCatalogue read(const QByteArray& text);
  /// The application of an entry, read whole again.
  [[nodiscard]] TaskApplication application(const TaskApplicationEntry& entry) const;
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
