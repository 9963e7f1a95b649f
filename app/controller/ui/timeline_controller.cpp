/*
 * Loads the sample timeline in a coroutine and copies it into a model that exists, empty, from
 * construction.
 */
#include "timeline_controller.h"

#include "helpers/utils/async.h"

#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

TimelineController::TimelineController(QObject* parent)
    : MyController(parent), m_entries(new RecordListModel<TimeLineModel>(this)) {
  // The nested reactions are turned into plain maps, which QML can read by key.
  m_entries->addRole("likes", [](const TimeLineModel& entry) {
    QVariantList likes;
    likes.reserve(entry.likes.size());
    for (const LikesModel& like : entry.likes) {
      likes.append(QVariantMap{{QStringLiteral("emoji"), like.emoji}, {QStringLiteral("count"), like.count}});
    }
    return likes;
  });
}

void TimelineController::onInit() {
  fireAndForget(loadEntries());
  MyController::onInit();
}

QCoro::Task<> TimelineController::loadEntries() {
  QPointer<TimelineController> guard(this);
  // A failed load leaves the timeline empty; the next visit tries again.
  SampleList<TimeLineModel> entries = co_await TimeLineModel::dummyList();
  // The controller may have been deleted during the wait, so no member is touched before this
  // check.
  if (!guard) co_return;
  m_entries->setRecords(*entries);
  update();
}
