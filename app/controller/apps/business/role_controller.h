#pragma once

#include "controller/apps/business/business_list_models.h"
#include "controller/kit/busy_scope.h"
#include "controller/kit/list_controller.h"
#include "controller/kit/side_load.h"
#include "helpers/forms/my_form_validator.h"
#include "helpers/forms/text_field_controller.h"
#include "model/role_model.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

/// The business's roles page and its create/edit dialog: the roles, the
/// catalogue of permissions a role can grant, the dialog's form with the
/// chosen permissions, and the save and delete flows. Every outcome is shown:
/// failures in red snack bars or on the dialog's error line, successes in green
/// once the gateway has answered.
class RoleController : public ListController {
  Q_OBJECT
  QML_ELEMENT

  /// The table's rows, in the gateway's order (see RoleListModel).
  Q_PROPERTY(RecordListModelBase* roles READ roleRows CONSTANT)
  /// The permissions a role can grant, one choice each in the dialog.
  Q_PROPERTY(RecordListModelBase* permissions READ permissionRows CONSTANT)
  /// The ids of the permissions chosen in the dialog, in the order chosen.
  Q_PROPERTY(QVariantList selectedPermissionIds READ selectedPermissionIdList NOTIFY updated)
  /// True while the dialog's save runs.
  Q_PROPERTY(bool submitting READ submitting NOTIFY updated)
  /// The dialog's error line; empty when there is nothing to say.
  Q_PROPERTY(QString errorText READ errorText NOTIFY updated)
  /// The dialog's form: "name" (required, 3 to 100 characters) and
  /// "description" (free).
  Q_PROPERTY(MyFormValidator* validator READ validator CONSTANT)
  /// The text of the description box.
  Q_PROPERTY(TextFieldController* descriptionController READ descriptionController CONSTANT)
  /// True when the dialog edits a role, false when it creates one.
  Q_PROPERTY(bool editing READ editing NOTIFY updated)

 public:
  Q_INVOKABLE explicit RoleController(QObject* parent = nullptr);

  [[nodiscard]] RoleListModel* roles() const { return m_roles; }
  [[nodiscard]] RecordListModelBase* roleRows() const { return m_roles; }
  [[nodiscard]] PermissionListModel* permissions() const { return m_permissions; }
  [[nodiscard]] RecordListModelBase* permissionRows() const { return m_permissions; }
  [[nodiscard]] const QList<int>& selectedPermissionIds() const { return m_selectedPermissionIds; }
  [[nodiscard]] QVariantList selectedPermissionIdList() const;
  [[nodiscard]] bool submitting() const { return m_submitting.busy(); }
  [[nodiscard]] const QString& errorText() const { return m_errorText; }
  [[nodiscard]] MyFormValidator* validator() const { return m_validator; }
  [[nodiscard]] TextFieldController* nameController() const { return m_nameController; }
  [[nodiscard]] TextFieldController* descriptionController() const { return m_descriptionController; }
  [[nodiscard]] bool editing() const { return m_editingRole.has_value(); }
  [[nodiscard]] const std::optional<RoleModel>& editingRole() const { return m_editingRole; }

  /// Sets up the dialog's form and starts loading the roles and the
  /// permissions, side by side.
  void onInit() override;

  /// Loads the roles (a newer load supersedes an older one still running).
  Q_INVOKABLE void fetchData() { reload(); }
  [[nodiscard]] QCoro::Task<> fetchDataAsync();
  /// Loads the catalogue of permissions.
  Q_INVOKABLE void fetchPermissions();
  [[nodiscard]] QCoro::Task<> fetchPermissionsAsync();

  /// The create button: an empty form, no permission chosen.
  Q_INVOKABLE void prepareCreateRole();
  /// An edit button: the form filled from the listed role with this id, its
  /// permissions chosen; false when the list holds no such role.
  Q_INVOKABLE bool prepareEditRole(int roleId);
  /// The dialog edits this role: its name, description and permissions fill the form.
  void startEditRole(const RoleModel& role);
  /// Chooses the permission, or lets it go when it is chosen.
  Q_INVOKABLE void togglePermission(int permissionId);

  /// Validates and saves the dialog; ignored while a save runs. On success
  /// the list is reloaded before closeDialogRequested is emitted.
  Q_INVOKABLE void submitRole();
  [[nodiscard]] QCoro::Task<> submitRoleAsync();

  /// Asks first, then deletes the role and drops its row.
  Q_INVOKABLE void deleteRole(int roleId);
  [[nodiscard]] QCoro::Task<> deleteRoleAsync(int roleId);

 signals:
  /// A save succeeded and the list has been reloaded: the dialog closes.
  void closeDialogRequested();

 protected:
  /// The roles, and the permissions too while their last load failed.
  QCoro::Task<> loadList() override;

 private:
  void resetFormMessages();

  RoleListModel* m_roles;
  PermissionListModel* m_permissions;
  MyFormValidator* m_validator;
  TextFieldController* m_nameController;
  TextFieldController* m_descriptionController;
  QList<int> m_selectedPermissionIds;
  std::optional<RoleModel> m_editingRole;
  QString m_errorText;
  BusyCounter m_submitting;
  SideLoad m_permissionLoad;
};
