#pragma once

#include "helpers/utils/packed_texts.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaType>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

namespace ListReader {
class Element;
}

/// One trained model as the gateway lists it (GET "/model-hub/models/"). The
/// models page, a task application's model list and the prediction screens
/// all read this record.
struct Model {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString description MEMBER description)
  Q_PROPERTY(QString projectName MEMBER projectName)
  Q_PROPERTY(QString scope MEMBER scope)
  Q_PROPERTY(QString trainingType MEMBER trainingType)
  Q_PROPERTY(QString framework MEMBER framework)
  Q_PROPERTY(QString inputType MEMBER inputType)
  Q_PROPERTY(QString url MEMBER url)
  Q_PROPERTY(QString createdAt MEMBER createdAt)
  Q_PROPERTY(QVariantList tasks READ taskList)

 public:
  QString id;
  QString name;
  QString description;
  QString projectName;
  /// "user" unless the gateway says otherwise; "public" marks a model every
  /// account sees and nobody may delete from here.
  QString scope = QStringLiteral("user");
  /// "custom" unless the gateway says otherwise; also "pretrained", "retrained".
  QString trainingType = QStringLiteral("custom");
  /// "tensorflow" unless the gateway says otherwise.
  QString framework = QStringLiteral("tensorflow");
  /// "image" (the default), "text" or "tabular".
  QString inputType = QStringLiteral("image");
  /// Where the model file is downloaded from: "url", else "model_url"; empty
  /// when the gateway gave neither.
  QString url;
  /// The model's tasks as the gateway sent them; none when it sent no list.
  /// Each task is an object: "key" (sent as "task_key" by a retraining),
  /// "label", "description", "training_inputs" (what a retraining needs, see
  /// ModelTask) and "prediction_inputs" (what a prediction needs).
  std::optional<QJsonArray> tasks;
  /// The ISO-8601 date-time text as sent.
  QString createdAt;

  /// "id" and "created_at" are required texts; the other texts read as their
  /// defaults when missing or null. A value of the wrong type fails the whole
  /// record (JsonTypeError), also for the keys the record does not keep:
  /// "uploaded_by", "business_id", "version" (integers), "business_name" (or
  /// "business"), "task_key", "project_id", "uuid" (texts), "input_shape" (a list).
  [[nodiscard]] static Model fromJson(const QJsonObject& json);
  /// The record's own keys ("id", "name", "description", "project_name",
  /// "scope", "training_type", "framework", "input_type", "url", "tasks"
  /// when it has them, "created_at"): fromJson reads it back as it is.
  [[nodiscard]] QJsonObject toJson() const;

  /// The tasks as QML reads them (an empty list when there are none).
  [[nodiscard]] QVariantList taskList() const;
  /// The tasks a retraining can use: those with a non-empty "training_inputs" list.
  [[nodiscard]] QJsonArray retrainableTasks() const;
  /// The first task whose "key" is the given one; none when no task has it.
  [[nodiscard]] std::optional<QJsonObject> taskWithKey(const QString& key) const;

  friend bool operator==(const Model&, const Model&) = default;
};

/// One row of the models page, kept small: the texts the row shows and its
/// actions decide on, and the model's tasks as compact JSON text, one copy
/// shared by every row of the list whose tasks are the same (models of one
/// kind have the same tasks). A list of 50,000 models holds these rather than
/// 50,000 models with their tasks decoded; model() gives the whole model back
/// when an action (a retraining) needs it.
struct ModelEntry {
  Q_GADGET
  Q_PROPERTY(QString id READ id)
  Q_PROPERTY(QString name READ name)
  Q_PROPERTY(QString description READ description)
  Q_PROPERTY(QString projectName READ projectName)
  Q_PROPERTY(QString scope READ scope)
  Q_PROPERTY(QString trainingType READ trainingType)
  Q_PROPERTY(QString framework READ framework)
  Q_PROPERTY(QString inputType READ inputType)
  Q_PROPERTY(QString url READ url)
  Q_PROPERTY(QString createdAt READ createdAt)

 public:
  /// The row of a model read whole; its tasks' text is `tasksText` (see
  /// tasksTextOf), so that a list can hand equal tasks one shared text.
  [[nodiscard]] static ModelEntry of(const Model& model, const QByteArray& tasksText);
  /// The tasks of a model as an entry keeps them: compact JSON, or a null
  /// text when the gateway sent no list.
  [[nodiscard]] static QByteArray tasksTextOf(const Model& model);

  [[nodiscard]] QString id() const { return m_texts.at(0); }
  [[nodiscard]] QString name() const { return m_texts.at(1); }
  [[nodiscard]] QString description() const { return m_texts.at(2); }
  [[nodiscard]] QString projectName() const { return m_texts.at(3); }
  [[nodiscard]] QString scope() const { return m_texts.at(4); }
  [[nodiscard]] QString trainingType() const { return m_texts.at(5); }
  [[nodiscard]] QString framework() const { return m_texts.at(6); }
  [[nodiscard]] QString inputType() const { return m_texts.at(7); }
  [[nodiscard]] QString url() const { return m_texts.at(8); }
  [[nodiscard]] QString createdAt() const { return m_texts.at(9); }
  /// The whole model again, its tasks decoded.
  [[nodiscard]] Model model() const;

  /// Reads the rows of a list of models element by element (a
  /// ListReader's row reader): each model is read and checked as
  /// Model::fromJson does, and the rows whose tasks are written alike share
  /// one copy of them. Copies share that copy; safe from several threads.
  class Reader {
   public:
    ModelEntry operator()(const ListReader::Element& element) const;
    /// The row of a model read whole, its tasks shared likewise.
    [[nodiscard]] ModelEntry of(const Model& model) const;

   private:
    struct Shared {
      QMutex lock;
      QSet<QByteArray> tasks;
    };
    /// The tasks text kept for rows written so: one copy for them all.
    [[nodiscard]] QByteArray shared(QByteArrayView written) const;
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
  };

  friend bool operator==(const ModelEntry&, const ModelEntry&) = default;

 private:
  /// id, name, description, project name, scope, training type, framework,
  /// input type, url and creation date.
  Utils::PackedTexts m_texts;
  QByteArray m_tasks;
};

/// One entry of the gateway's model-identifier catalogue.
struct ModelIdentifier {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString modelIdentifier MEMBER modelIdentifier)
  Q_PROPERTY(QString displayName MEMBER displayName)

 public:
  QString id;
  QString modelIdentifier;
  QString displayName;
  QString architecture;
  QString framework;
  QString category;
  std::optional<QString> url;
  bool isActive = true;
  std::optional<QString> description;
  QDateTime createdAt;
  QDateTime updatedAt;

  /// Every key is required except "url" and "description" (null when missing);
  /// the two dates must be ISO-8601 texts.
  [[nodiscard]] static ModelIdentifier fromJson(const QJsonObject& json);
  /// All eleven keys in the gateway's order, nulls included.
  [[nodiscard]] QJsonObject toJson() const;

  friend bool operator==(const ModelIdentifier&, const ModelIdentifier&) = default;
};

/// One supervised-learning algorithm the gateway trains on tabular data.
struct SckitModelAlgorithm {
  Q_GADGET
  Q_PROPERTY(qint64 id READ idOrZero)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString code MEMBER code)
  Q_PROPERTY(QString modelType MEMBER modelType)

 public:
  std::optional<qint64> id;
  QString name;
  QString code;
  /// "classification" or "regression".
  QString modelType;

  /// "name", "code" and "model_type" are required texts; "id" an integer or null.
  [[nodiscard]] static SckitModelAlgorithm fromJson(const QJsonObject& json);
  /// "id" (only when set), "name", "code", "model_type".
  [[nodiscard]] QJsonObject toJson() const;
  /// "name [model_type]".
  [[nodiscard]] QString toString() const;
  [[nodiscard]] qint64 idOrZero() const { return id.value_or(0); }

  friend bool operator==(const SckitModelAlgorithm&, const SckitModelAlgorithm&) = default;
};

/// What a model task asks of a retraining, read from its "training_inputs".
struct TrainingInput {
  QString name;
  /// "string", "file" or "folder" (inputs of other types are not asked for).
  QString type;
  /// The label of a text input.
  QString description;
  /// The columns a file must hold: {"column_name", "description", "type"}.
  QJsonArray details;

  /// The task's inputs in order; an absent or non-list "training_inputs" gives none.
  [[nodiscard]] static QList<TrainingInput> ofTask(const QJsonObject& task);
};

Q_DECLARE_METATYPE(Model)
Q_DECLARE_METATYPE(ModelEntry)
Q_DECLARE_METATYPE(ModelIdentifier)
Q_DECLARE_METATYPE(SckitModelAlgorithm)
