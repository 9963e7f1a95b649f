/*
 * Shows camera predictions from a paged service in one growing list and deletes single ones. A
 * fetch notes the current generation and page, waits for the service and hands the answer to
 * applyPage, which appends the rows and moves the page, total and next-page marker on together. A
 * reset raises the generation first, so answers asked for earlier are dropped. Deletion ends in
 * such a reset, while the set-up text loads on its own and shares none of this state.
 */
#include "camera_controller.h"

#include "app_constant.h"
#include "controller/kit/record_delete.h"
#include "helpers/services/camera_service.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/files.h"
#include "helpers/utils/formatters.h"

CameraPredictionListModel::CameraPredictionListModel(QObject* parent)
    : RecordListModel<CameraPredictionModel>(parent) {
  addRole("label", [](const CameraPredictionModel& model) { return model.label(); });
  // The prediction and its time as a reader hears them ("person, 0.99").
  addRole("spokenLabel", [](const CameraPredictionModel& model) { return model.spokenLabel(); });
  // A record whose time is not valid gives an empty text rather than a formatted one.
  addRole("timestampText", [](const CameraPredictionModel& model) {
    return model.timestamp.isValid() ? Utils::formatDateTime(model.timestamp, true) : QString();
  });
}

CameraController::CameraController(QObject* parent)
    : RecordController(parent), m_predictions(new CameraPredictionListModel(this)) {
  watchRows(m_predictions);
}

QString CameraController::countText() const {
  if (m_totalCount <= 0) return {};
  return translated("showing") + QLatin1Char(' ') +
         translated("count_of_total").arg(Utils::countText(m_predictions->count()), Utils::countText(m_totalCount)) + QLatin1Char(' ') +
         translated("camera_predictions");
}

void CameraController::onInit() {
  RecordController::onInit();
  fetchCameraPredictions();
  fetchConfigurationMessage();
}

// A request for page 3 sent under generation 0 may return after a reset has made it 1: 0 differs
// from 1, so neither the rows nor the counters of the new list are touched.
void CameraController::applyPage(int generation, int page, CameraPredictionPage records) {
  if (generation != m_generation) return;
  m_predictions->appendAll(std::move(records.rows));
  m_currentPage = page;
  m_totalCount = records.count;
  m_nextPage = records.next;
}

void CameraController::fetchCameraPredictions(bool reset) {
  fireAndForget(fetchCameraPredictionsAsync(reset), &lcRecords);
}

QCoro::Task<> CameraController::fetchCameraPredictionsAsync(bool reset) {
  if (reset) {
    // The number grows before it is copied below, so this request carries the new one and only
    // older requests miss. With the copy taken first, the reset would throw away its own answer.
    ++m_generation;
    m_currentPage = 1;
    m_predictions->setRecords({});
  }
  const int generation = m_generation;
  const int page = m_currentPage;
  co_await runLoad(
      CameraService::fetchCameraPredictions(page),
      [this, generation, page](CameraPredictionPage records) { applyPage(generation, page, std::move(records)); },
      translated("failed_to_fetch_camera_predictions"));
}

void CameraController::loadMoreCameraPredictions() { fireAndForget(loadMoreCameraPredictionsAsync(), &lcRecords); }

QCoro::Task<> CameraController::loadMoreCameraPredictionsAsync() {
  // The next-page value is only tested for presence; the number asked for comes from
  // m_currentPage, so a current page of 2 leads to page 3.
  if (m_moreLoad.loading() || !m_nextPage) co_return;
  const int generation = m_generation;
  // The page counts as asked for once it has come: a failure asks for it again next time.
  const int page = m_currentPage + 1;
  co_await m_moreLoad.run(
      this, CameraService::fetchCameraPredictions(page),
      [this, generation, page](CameraPredictionPage records) { applyPage(generation, page, std::move(records)); },
      translated("failed_to_load_more_camera_predictions"));
}

QCoro::Task<bool> CameraController::deleteRecordAsync(QString id) {
  RecordDelete deletion;
  deletion.question = translated("are_you_sure_you_want_to_delete_this_camera_prediction");
  // This method is no coroutine: its locals are gone once the task is returned, so the callbacks
  // hold their own copy of the id.
  deletion.send = [id] { return CameraService::deleteCameraPrediction(id); };
  deletion.successText = translated("prediction_deleted_successfully");
  deletion.failure = translated("delete_failed");
  // The tile goes and the total drops at once, the success is said, then
  // page 1 loads again: the pages loaded before no longer line up.
  deletion.remove = [this, id] {
    m_predictions->removeWhere([&id](const CameraPredictionModel& record) { return record.id == id; });
  };
  deletion.total = &m_totalCount;
  deletion.order = RecordDelete::Order::SayThenReload;
  deletion.reload = [this] { return fetchCameraPredictionsAsync(true); };
  return RecordKit::deleteRecord(this, listWork(), std::move(deletion), notices());
}

void CameraController::fetchConfigurationMessage() { fireAndForget(fetchConfigurationMessageAsync(), &lcRecords); }

QCoro::Task<> CameraController::fetchConfigurationMessageAsync() {
  co_await m_configurationLoad.run(this, CameraService::fetchConfigurationMessage(),
                                   [this](QString message) { m_configurationMessage = std::move(message); });
}

void CameraController::openWebPage() { Utils::openWebPage(AppConstant::cameraAppUrl(), translated("could_not_load_link")); }
