#pragma once

#include "controller/apps/predictions/model_prediction_controller.h"
#include "controller/kit/record_list_model.h"
#include "model/prediction_record.h"

#include <QList>
#include <QPointer>
#include <QString>

/// The history table of the study-tool and task-application pages: the loaded
/// predictions of a ModelPredictionController, newest first by "predicted_at"
/// (a record without a readable date counts as 1970 and so comes after every
/// dated one), kept in step with the controller's list.
///
/// Roles: the record's ("recordId", "outputText", …) plus "predictedAtText"
/// (the date as tables show it), "inputShown" (the input text, translated when
/// `translateInput` is set and it is a key of the current text table),
/// "inputSpoken" (that text as a reader hears it: PredictionRecord::spoken),
/// "outputShort" and "inputShort" (cut as the table shows them).
class PredictionHistoryModel : public QObject {
  Q_OBJECT
  QML_ELEMENT

  /// The rows, for a table.
  Q_PROPERTY(RecordListModelBase* rows READ rowModel CONSTANT)
  Q_PROPERTY(int count READ count NOTIFY countChanged)

  /// The controller whose loaded predictions are shown.
  Q_PROPERTY(ModelPredictionController* controller READ controller WRITE setController NOTIFY controllerChanged)
  /// Whether an input text that names a text of the table shows that text.
  Q_PROPERTY(bool translateInput READ translateInput WRITE setTranslateInput NOTIFY translateInputChanged)

 public:
  /// How many UTF-16 code units of a long text the table shows.
  static constexpr int kShortLength = 30;

  explicit PredictionHistoryModel(QObject* parent = nullptr);

  [[nodiscard]] RecordListModelBase* rowModel() const { return m_rows; }
  [[nodiscard]] int count() const { return m_rows->count(); }
  [[nodiscard]] const QList<PredictionRecord>& records() const { return m_rows->records(); }
  [[nodiscard]] QVariantMap get(int row) const { return m_rows->get(row); }

  [[nodiscard]] ModelPredictionController* controller() const { return m_controller; }
  void setController(ModelPredictionController* controller);
  [[nodiscard]] bool translateInput() const { return m_translateInput; }
  void setTranslateInput(bool translate);

  /// A text of more than 30 code units as its first 30 and "..." (29 when the
  /// 30th would split a surrogate pair); a shorter one whole.
  [[nodiscard]] static QString shortened(const QString& text);
  /// The records, newest first; undated and unreadable dates last, in their order.
  [[nodiscard]] static QList<PredictionRecord> newestFirst(QList<PredictionRecord> records);
  /// The input text as the table shows it: its translation when `translate` is
  /// set and the current table holds it as a key, else as it is. Never records
  /// the text as a missing key.
  [[nodiscard]] static QString shownInput(const QString& inputText, bool translate);

 signals:
  void controllerChanged();
  void translateInputChanged();
  void countChanged();

 private:
  void refresh();

  RecordListModel<PredictionRecord>* m_rows;
  QPointer<ModelPredictionController> m_controller;
  QMetaObject::Connection m_reset;
  QList<QMetaObject::Connection> m_watches;
  bool m_translateInput = false;
};
