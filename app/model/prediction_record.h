#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

/// One prediction as the gateway keeps it: its JSON object, unchanged. The
/// properties read the keys the pages show, as texts; an absent or null key
/// reads as the empty text (a number as its decimal text).
struct PredictionRecord {
  Q_GADGET
  Q_PROPERTY(QString id READ id)
  Q_PROPERTY(QString modelName READ modelName)
  Q_PROPERTY(QString inputText READ inputText)
  Q_PROPERTY(QString outputText READ outputText)
  Q_PROPERTY(QString taskKey READ taskKey)
  Q_PROPERTY(QString inputType READ inputType)
  Q_PROPERTY(QString inputUrl READ inputUrl)
  Q_PROPERTY(QString predictedAt READ predictedAt)
  /// Whether the gateway named the answer and the model (a card shows
  /// "unknown" in their place otherwise).
  Q_PROPERTY(bool hasOutputText READ hasOutputText)
  Q_PROPERTY(bool hasModelName READ hasModelName)

 public:
  QJsonObject json;

  [[nodiscard]] QString id() const { return textOf("id"); }
  [[nodiscard]] QString modelName() const { return textOf("model_name"); }
  [[nodiscard]] QString inputText() const { return textOf("input_text"); }
  [[nodiscard]] QString outputText() const { return textOf("output_text"); }
  [[nodiscard]] QString taskKey() const { return textOf("task_key"); }
  [[nodiscard]] QString inputType() const { return textOf("input_type"); }
  [[nodiscard]] QString inputUrl() const { return textOf("input_url"); }
  [[nodiscard]] QString predictedAt() const { return textOf("predicted_at"); }
  [[nodiscard]] bool hasOutputText() const { return has("output_text"); }
  [[nodiscard]] bool hasModelName() const { return has("model_name"); }

  /// The text of a key: a text as it is, a number in decimal, true/false;
  /// empty when absent, null, a list or an object.
  [[nodiscard]] QString textOf(const char* key) const;
  [[nodiscard]] bool has(const char* key) const;

  /// A text as a reader hears it: a JSON object or list (a tabular input,
  /// '{"plan":"premium","tenure_months":"5"}') as its members' words,
  /// "plan: premium, tenure_months: 5"; any other text as it is.
  [[nodiscard]] static QString spoken(const QString& text);

  friend bool operator==(const PredictionRecord&, const PredictionRecord&) = default;
};

Q_DECLARE_METATYPE(PredictionRecord)
