#include "role_controller.h"

#include "controller/kit/record_delete.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/role_service.h"
#include "helpers/utils/async.h"

#include <QJsonArray>

#include <memory>

namespace {

const QString kRoleName = QStringLiteral("name");
const QString kRoleDescription = QStringLiteral("description");
const QString kRolePermissionIds = QStringLiteral("permission_ids");

}  // namespace

RoleController::RoleController(QObject* parent)
    : RecordController(parent),
      m_roles(new RoleListModel(this)),
      m_permissions(new PermissionListModel(this)),
      m_form(new RecordForm(this)),
      m_nameController(
          m_form->addTextField(kRoleName, QStringLiteral("name"), true, {std::make_shared<MyNameValidator>(3, 100)})),
      m_descriptionController(m_form->addTextField(kRoleDescription, QStringLiteral("description"), false)) {
  watchRows(m_roles);
  // Retry, or the page opened again after a failure, also mends a catalogue
  // that failed to load: the dialog would offer nothing without it.
  reloadWithList(m_permissionLoad, [this] { fetchPermissions(); });
}

QVariantList RoleController::selectedPermissionIdList() const {
  QVariantList ids;
  ids.reserve(m_selectedPermissionIds.size());
  for (const int id : m_selectedPermissionIds) ids.append(id);
  return ids;
}

void RoleController::onInit() {
  RecordController::onInit();
  fetchData();
  fetchPermissions();
}

QCoro::Task<> RoleController::fetchDataAsync() {
  co_await runLoad(
      RoleService::fetchRoles(), [this](QList<RoleModel> roles) { m_roles->setRecords(std::move(roles)); }, QString());
}

void RoleController::fetchPermissions() { fireAndForget(fetchPermissionsAsync(), &lcRecords); }

QCoro::Task<> RoleController::fetchPermissionsAsync() {
  // The page's spinner covers the catalogue too: the dialog needs it. Its
  // failure stands above the roles that loaded: it names the permissions
  // ("Failed to load permissions: Exception: The gateway's answer is not JSON").
  co_await m_permissionLoad.run(
      this, RoleService::fetchPermissions(),
      [this](QList<PermissionModel> permissions) { m_permissions->setRecords(std::move(permissions)); },
      FailureWords(translated("failed_to_load_permissions")), notices(), &listWork());
}

void RoleController::prepareCreate() {
  m_form->startCreate();
  m_editingRole.reset();
  m_nameController->clear();
  m_descriptionController->clear();
  // A role is created from nothing chosen, whatever an earlier opening left.
  m_selectedPermissionIds.clear();
  update();
}

bool RoleController::prepareEdit(const QString& id) {
  const int roleId = id.toInt();
  const std::optional<RoleModel> role = m_roles->find(roleId);
  if (!role) return false;
  m_form->startEdit();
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

QCoro::Task<bool> RoleController::submitAsync() {
  const std::optional<RoleModel> editing = m_editingRole;
  RecordSave save;
  save.send = [this, editing]() {
    QJsonArray permissionIds;
    for (const int id : std::as_const(m_selectedPermissionIds)) permissionIds.append(id);
    // The description goes as typed: blanks may be what the administrator
    // wants. The keys go in the form's order.
    const Utils::OrderedFields body{{kRoleName, m_nameController->text().trimmed()},
                                    {kRoleDescription, m_descriptionController->text()},
                                    {kRolePermissionIds, permissionIds}};
    return editing ? RoleService::updateRole(editing->id, body) : RoleService::addRole(body);
  };
  save.successText = translated(editing ? "role_updated_successfully" : "role_added_successfully");
  save.fields = {kRoleName, kRoleDescription};
  save.saved = [this] {
    m_nameController->clear();
    m_descriptionController->clear();
    m_selectedPermissionIds.clear();
    m_editingRole.reset();
  };
  save.reload = [this] { return fetchDataAsync(); };
  // A save that cannot be made: a blank and "an_error_occurred", without the cause.
  save.failure = FailureWords::phraseAlone(QLatin1Char(' ') + translated("an_error_occurred"));
  return m_form->save(std::move(save));
}

QCoro::Task<bool> RoleController::deleteRecordAsync(QString id) {
  const int roleId = id.toInt();
  RecordDelete deletion;
  // The question and the failures start with a blank.
  deletion.question = QLatin1Char(' ') + translated("are_you_sure_you_want_to_delete_this_role");
  deletion.send = [roleId] { return RoleService::deleteRole(roleId); };
  deletion.successText = translated("role_deleted_successfully");
  deletion.failure = QLatin1Char(' ') + translated("failed_to_delete_role");
  deletion.remove = [this, roleId] {
    m_roles->removeWhere([roleId](const RoleModel& role) { return role.id == roleId; });
  };
  return RecordKit::deleteRecord(this, listWork(), std::move(deletion), notices());
}
