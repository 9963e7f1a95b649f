#pragma once

#include "controller/apps/business/business_list_models.h"
#include "controller/kit/record_controller.h"
#include "controller/kit/record_form.h"
#include "controller/kit/side_load.h"
#include "helpers/forms/text_field_controller.h"
#include "model/role_model.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

/// The business's roles page and its create/edit dialog: the roles, the
/// catalogue of permissions a role can grant (a side load), the dialog's form
/// with the chosen permissions, and the save and delete flows of the record
/// kit. A deletion drops the role's row without reloading the list.
class RoleController : public RecordController {
  Q_OBJECT
  QML_ELEMENT

  /// The table's rows, in the gateway's order (see RoleListModel).
  Q_PROPERTY(RecordListModelBase* roles READ roleRows CONSTANT)
  /// The permissions a role can grant, one choice each in the dialog.
  Q_PROPERTY(RecordListModelBase* permissions READ permissionRows CONSTANT)
  /// True while the catalogue of permissions loads.
  Q_PROPERTY(bool permissionsLoading READ permissionsLoading NOTIFY updated)
  /// The catalogue's newest load failed: its message; empty otherwise.
  Q_PROPERTY(QString permissionsFailureText READ permissionsFailureText NOTIFY updated)
  /// The ids of the permissions chosen in the dialog, in the order chosen.
  /// A QVariant: each read gives QML a list of its own.
  Q_PROPERTY(QVariant selectedPermissionIds READ selectedPermissionIdList NOTIFY updated)
  /// The dialog's form: "name" (required, 3 to 100 characters) and
  /// "description" (free).
  Q_PROPERTY(RecordForm* form READ form CONSTANT)

 public:
  Q_INVOKABLE explicit RoleController(QObject* parent = nullptr);

  [[nodiscard]] RoleListModel* roles() const { return m_roles; }
  [[nodiscard]] RecordListModelBase* roleRows() const { return m_roles; }
  [[nodiscard]] PermissionListModel* permissions() const { return m_permissions; }
  [[nodiscard]] RecordListModelBase* permissionRows() const { return m_permissions; }
  [[nodiscard]] bool permissionsLoading() const { return m_permissionLoad.loading(); }
  [[nodiscard]] const QString& permissionsFailureText() const { return m_permissionLoad.failureText(); }
  [[nodiscard]] const QList<int>& selectedPermissionIds() const { return m_selectedPermissionIds; }
  [[nodiscard]] QVariantList selectedPermissionIdList() const;
  [[nodiscard]] RecordListModelBase* records() const override { return m_roles; }
  [[nodiscard]] RecordForm* form() const { return m_form; }
  [[nodiscard]] MyFormValidator* validator() const { return m_form->validator(); }
  [[nodiscard]] TextFieldController* nameController() const { return m_nameController; }
  [[nodiscard]] TextFieldController* descriptionController() const { return m_descriptionController; }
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
  void prepareCreate() override;
  /// An edit button: the form filled from the listed role with this id, its
  /// permissions chosen; false when the list holds no such role.
  bool prepareEdit(const QString& id) override;
  /// The dialog edits this role: its name, description and permissions fill the form.
  void startEditRole(const RoleModel& role);
  /// Chooses the permission, or lets it go when it is chosen.
  Q_INVOKABLE void togglePermission(int permissionId);

  /// Validates and saves the dialog (see RecordForm::save); the list is
  /// reloaded before the dialog closes.
  [[nodiscard]] QCoro::Task<bool> submitAsync() override;

  /// Asks first, then deletes the role and drops its row.
  [[nodiscard]] QCoro::Task<bool> deleteRecordAsync(QString id) override;

 protected:
  QCoro::Task<> loadList() override { return fetchDataAsync(); }

 private:
  RoleListModel* m_roles;
  PermissionListModel* m_permissions;
  RecordForm* m_form;
  TextFieldController* m_nameController;
  TextFieldController* m_descriptionController;
  QList<int> m_selectedPermissionIds;
  std::optional<RoleModel> m_editingRole;
  SideLoad m_permissionLoad;
};
