#include "profile_controller.h"

#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/async.h"
#include "model/samples/chat_model.h"
#include "model/samples/project_model.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcProfile, "app.profile")

namespace {

/// Loads a sample list and redraws the page when it arrives; a failure has
/// no visible effect.
template <typename Record>
QCoro::Task<> loadAndRedraw(QPointer<ProfileController> controller) {
  co_await Record::dummyList();
  if (controller) controller->update();
}

}  // namespace

ProfileController::ProfileController(QObject* parent) : MyController(parent) {}

void ProfileController::onInit() {
  fireAndForget(loadAndRedraw<ChatModel>(this));
  fireAndForget(loadAndRedraw<ProjectModel>(this));
  fireAndForget(getProfileDetails(), [](const std::exception& error) {
    // Only a preference store that was never opened fails here.
    qCWarning(lcProfile) << "profile not read:" << error.what();
  });
  MyController::onInit();
}

QCoro::Task<> ProfileController::getProfileDetails() {
  m_user = LocalStorage::getLoggedInUser();
  update();
  co_return;
}
