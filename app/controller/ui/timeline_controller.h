#pragma once

#include "controller/kit/record_list_model.h"
#include "controller/my_controller.h"
#include "model/samples/time_line_model.h"

#include <QCoroTask>

/// The sample timeline page: the entries of the shared sample timeline, in
/// their order; empty until they arrive.
class TimelineController : public MyController {
  Q_OBJECT
  QML_ELEMENT

  /// The entries shown, each with the computed role "likes": a list of
  /// {emoji, count} (empty for an entry without reactions).
  Q_PROPERTY(RecordListModelBase* entries READ entryRows CONSTANT)

 public:
  Q_INVOKABLE explicit TimelineController(QObject* parent = nullptr);

  [[nodiscard]] RecordListModel<TimeLineModel>* entries() const { return m_entries; }
  [[nodiscard]] RecordListModelBase* entryRows() const { return m_entries; }

  /// Starts loading the sample timeline (it is shown when it arrives).
  void onInit() override;

 private:
  [[nodiscard]] QCoro::Task<> loadEntries();

  RecordListModel<TimeLineModel>* m_entries;
};
