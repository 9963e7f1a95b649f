#include "role_controller.h"

#include "helpers/exceptions/exception_text.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/role_service.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <memory>

namespace {

const QString kRoleName = QStringLiteral("name");
const QString kDescription = QStringLiteral("description");
const QString kPermissionIds = QStringLiteral("permission_ids");

}  // namespace

RoleController::RoleController(QObject* parent)
    : ListController(parent),
      m_roles(new RoleListModel(this)),
      m_permissions(new PermissionListModel(this)),
      m_validator(new MyFormValidator(this)),
      m_nameController(new TextFieldController(this)),
      m_descriptionController(new TextFieldController(this)) {}

QVariantList RoleController::selectedPermissionIdList() const {
  QVariantList ids;
  ids.reserve(m_selectedPermissionIds.size());
  for (const int id : m_selectedPermissionIds) ids.append(id);
  return ids;
}

void RoleController::onInit() {
  ListController::onInit();
  MyFormFieldOptions name;
  name.required = true;
  name.label = QStringLiteral("Name");
  name.validators = {std::make_shared<MyNameValidator>(3, 100)};
  name.controller = m_nameController;
  m_validator->addField(kRoleName, name);
  MyFormFieldOptions description;
  description.label = QStringLiteral("Description");
  description.controller = m_descriptionController;
  m_validator->addField(kDescription, description);
  fetchData();
  fetchPermissions();
}

QCoro::Task<> RoleController::loadList() {
  // Retry, or the page opened again after a failure, also mends a catalogue
  // that failed to load: the dialog would offer nothing without it.
  if (m_permissionLoad.failed()) fetchPermissions();
  return fetchDataAsync();
}

QCoro::Task<> RoleController::fetchDataAsync() {
  co_await runLoad(
      RoleService::fetchRoles(), [this](QList<RoleModel> roles) { m_roles->setRecords(std::move(roles)); }, QString());
}

void RoleController::fetchPermissions() { fireAndForget(fetchPermissionsAsync()); }

QCoro::Task<> RoleController::fetchPermissionsAsync() {
  co_await m_permissionLoad.run(this, listWork(), RoleService::fetchPermissions(),
                                [this](QList<PermissionModel> permissions) {
                                  m_permissions->setRecords(std::move(permissions));
                                });
}

void RoleController::resetFormMessages() {
  // Messages from an earlier opening of the dialog do not carry over.
  m_validator->resetForm();
  m_validator->clearErrors();
  m_errorText.clear();
}

void RoleController::prepareCreateRole() {
  resetFormMessages();
  m_editingRole.reset();
  m_nameController->clear();
  m_descriptionController->clear();
  // A role is created from nothing chosen, whatever an earlier opening left.
  m_selectedPermissionIds.clear();
  update();
}

bool RoleController::prepareEditRole(int roleId) {
  const std::optional<RoleModel> role = m_roles->find(roleId);
  if (!role) return false;
  resetFormMessages();
  startEditRole(*role);
  return true;
}

void RoleController::startEditRole(const RoleModel& role) {
  m_editingRole = role;
  m_nameController->setText(role.name);
  m_descriptionController->setText(role.description);
  // Ids missing from the catalogue stay chosen and are sent back as they were.
  m_selectedPermissionIds = role.permissionIds();
  update();
}

void RoleController::togglePermission(int permissionId) {
  if (!m_selectedPermissionIds.removeAll(permissionId)) m_selectedPermissionIds.append(permissionId);
  update();
}

void RoleController::submitRole() { fireAndForget(submitRoleAsync()); }

QCoro::Task<> RoleController::submitRoleAsync() {
  if (m_submitting.busy()) co_return;
  QPointer<RoleController> guard(this);

  const QString name = m_nameController->text();
  const QString description = m_descriptionController->text();
  m_errorText.clear();
  update();
  if (!m_validator->validateForm()) co_return;

  BusyScope submitting(this, m_submitting);
  const bool creating = !m_editingRole.has_value();
  try {
    QJsonArray permissionIds;
    for (const int id : std::as_const(m_selectedPermissionIds)) permissionIds.append(id);
    // The description goes as typed: blanks may be what the administrator wants.
    const Utils::OrderedFields body{
        {kRoleName, name.trimmed()}, {kDescription, description}, {kPermissionIds, permissionIds}};
    Utils::ResultMap result;
    if (creating) {
      result = co_await RoleService::addRole(body);
    } else {
      result = co_await RoleService::updateRole(m_editingRole->id, body);
    }
    if (!guard) co_return;

    if (result.success) {
      const QString message =
          result.successMessage.isEmpty()
              ? translated(creating ? "role_added_successfully" : "role_updated_successfully")
              : result.successMessage;
      Utils::showSnackBar(message, Utils::kSuccessColor);
      m_nameController->clear();
      m_descriptionController->clear();
      m_selectedPermissionIds.clear();
      m_editingRole.reset();
      co_await fetchDataAsync();
      if (!guard) co_return;
      emit closeDialogRequested();
    } else {
      if (!result.error.isEmpty()) m_errorText = result.error;
      m_errorText += m_validator->showFieldErrors(result.errors, {kRoleName, kDescription});
    }
  } catch (const std::exception&) {
    if (!guard) co_return;
    m_errorText = translated("an_error_occurred");
  }
}

void RoleController::deleteRole(int roleId) { fireAndForget(deleteRoleAsync(roleId)); }

QCoro::Task<> RoleController::deleteRoleAsync(int roleId) {
  QPointer<RoleController> guard(this);
  const bool confirmed = co_await Utils::showConfirmDialog(translated("are_you_sure_you_want_to_delete_this_role"));
  if (!guard || !confirmed) co_return;

  BusyScope busy(this, listWork());
  try {
    const Utils::ResultMap result = co_await RoleService::deleteRole(roleId);
    if (!guard) co_return;
    if (result.success) {
      QList<RoleModel> kept = m_roles->records();
      kept.removeIf([roleId](const RoleModel& role) { return role.id == roleId; });
      m_roles->setRecords(std::move(kept));
      Utils::showSnackBar(result.successMessage, Utils::kSuccessColor);
    } else {
      Utils::showSnackBar(result.error.isEmpty() ? translated("failed_to_delete_role") : result.error);
    }
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(translated("failed_to_delete_role") + QStringLiteral(": ") + exceptionText(error));
  }
}
