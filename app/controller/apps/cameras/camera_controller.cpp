#include "camera_controller.h"

#include "app_constant.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/services/camera_service.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/files.h"

#include <QPointer>

#include <algorithm>
#include <exception>

CameraPredictionListModel::CameraPredictionListModel(QObject* parent)
    : RecordListModel<CameraPredictionModel>(parent) {
  addRole("label", [](const CameraPredictionModel& model) { return model.label(); });
}

CameraController::CameraController(QObject* parent)
    : ReactiveController(parent), m_predictions(new CameraPredictionListModel(this)) {}

QString CameraController::countText() const {
  if (m_totalCount <= 0) return {};
  return translated("showing") + QLatin1Char(' ') + QString::number(m_predictions->count()) + QStringLiteral(" of ") +
         QString::number(m_totalCount) + QLatin1Char(' ') + translated("camera_predictions");
}

void CameraController::onInit() {
  ReactiveController::onInit();
  fetchCameraPredictions();
  fetchConfigurationMessage();
}

void CameraController::applyPage(CameraPredictionPage page) {
  for (CameraPredictionModel& record : page.images) m_predictions->append(std::move(record));
  m_totalCount = page.count;
  m_nextPage = page.next;
}

void CameraController::fetchCameraPredictions(bool reset) { fireAndForget(fetchCameraPredictionsAsync(reset)); }

QCoro::Task<> CameraController::fetchCameraPredictionsAsync(bool reset) {
  QPointer<CameraController> guard(this);
  if (reset) {
    ++m_generation;
    m_currentPage = 1;
    m_predictions->setRecords({});
  }
  const int generation = m_generation;
  BusyScope busy(this, m_loading);
  try {
    CameraPredictionPage page = co_await CameraService::fetchCameraPredictions(m_currentPage);
    if (!guard || generation != m_generation) co_return;
    applyPage(std::move(page));
  } catch (const std::exception& error) {
    if (!guard || generation != m_generation) co_return;
    Utils::showSnackBar(translated("failed_to_fetch_camera_predictions") + QStringLiteral(": ") + exceptionText(error));
  }
}

void CameraController::loadMoreCameraPredictions() { fireAndForget(loadMoreCameraPredictionsAsync()); }

QCoro::Task<> CameraController::loadMoreCameraPredictionsAsync() {
  if (m_loadingMore.busy() || !m_nextPage) co_return;
  QPointer<CameraController> guard(this);
  const int generation = m_generation;
  BusyScope busy(this, m_loadingMore);
  ++m_currentPage;
  try {
    CameraPredictionPage page = co_await CameraService::fetchCameraPredictions(m_currentPage);
    if (!guard || generation != m_generation) co_return;
    applyPage(std::move(page));
  } catch (const std::exception& error) {
    if (!guard || generation != m_generation) co_return;
    Utils::showSnackBar(translated("failed_to_load_more_camera_predictions") + QStringLiteral(": ") +
                        exceptionText(error));
    --m_currentPage;
  }
}

void CameraController::deleteCameraPrediction(const QString& id) { fireAndForget(deleteCameraPredictionAsync(id)); }

QCoro::Task<> CameraController::deleteCameraPredictionAsync(QString id) {
  QPointer<CameraController> guard(this);
  const bool confirmed =
      co_await Utils::showConfirmDialog(translated("are_you_sure_you_want_to_delete_this_camera_prediction"));
  if (!guard || !confirmed) co_return;

  BusyScope busy(this, m_loading);
  Utils::ResultMap result;
  try {
    result = co_await CameraService::deleteCameraPrediction(id);
  } catch (const AppException& error) {
    // No session (or an id that names nothing): said in red, nothing sent.
    if (guard) Utils::showSnackBar(error.message());
    co_return;
  }
  if (!guard) co_return;
  if (!result.success) {
    Utils::showSnackBar(result.error.isEmpty() ? translated("delete_failed") : result.error);
    co_return;
  }
  QList<CameraPredictionModel> kept = m_predictions->records();
  kept.removeIf([&id](const CameraPredictionModel& model) { return model.id == id; });
  m_predictions->setRecords(std::move(kept));
  m_totalCount = std::max<qint64>(0, m_totalCount - 1);
  Utils::showSnackBar(result.successMessage, Utils::kSuccessColor);
  co_await fetchCameraPredictionsAsync(true);
}

void CameraController::fetchConfigurationMessage() { fireAndForget(fetchConfigurationMessageAsync()); }

QCoro::Task<> CameraController::fetchConfigurationMessageAsync() {
  QPointer<CameraController> guard(this);
  try {
    QString message = co_await CameraService::fetchConfigurationMessage();
    if (!guard) co_return;
    m_configurationMessage = std::move(message);
    update();
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(exceptionText(error));
  }
}

void CameraController::openWebPage() { Utils::openWebPage(AppConstant::cameraAppUrl(), translated("could_not_load_link")); }
