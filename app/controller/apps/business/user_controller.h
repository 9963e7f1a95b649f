#pragma once

#include "controller/apps/business/business_list_models.h"
#include "controller/kit/record_controller.h"
#include "controller/kit/record_form.h"
#include "controller/kit/side_load.h"
#include "helpers/forms/text_field_controller.h"
#include "model/user_model.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>

#include <optional>

/// The business's users page and its create/edit dialog: the users, the roles
/// the dialog offers (a side load), the dialog's form with its chosen role,
/// and the save and remove flows of the record kit. A removal drops the
/// user's row without reloading the list.
class UserController : public RecordController {
  Q_OBJECT
  QML_ELEMENT

  /// The table's rows, in the gateway's order (see UserListModel).
  Q_PROPERTY(RecordListModelBase* users READ userRows CONSTANT)
  /// The roles the dialog's drop-down offers, in the gateway's order.
  Q_PROPERTY(RecordListModelBase* roles READ roleRows CONSTANT)
  /// The same roles as the drop-down's choices: {"text": name, "value": id}.
  Q_PROPERTY(QVariantList roleChoices READ roleChoices NOTIFY updated)
  /// True while the roles load.
  Q_PROPERTY(bool rolesLoading READ rolesLoading NOTIFY updated)
  /// The roles' newest load failed: its message; empty otherwise.
  Q_PROPERTY(QString rolesFailureText READ rolesFailureText NOTIFY updated)
  /// The id of the role chosen in the dialog; null while none is.
  Q_PROPERTY(QVariant selectedRoleId READ selectedRoleIdValue NOTIFY updated)
  /// The dialog's form: "name" (3 to 100 characters), "email", "password" (6
  /// to 100 characters), all required, and "role" (one must be chosen).
  Q_PROPERTY(RecordForm* form READ form CONSTANT)

 public:
  Q_INVOKABLE explicit UserController(QObject* parent = nullptr);

  [[nodiscard]] UserListModel* users() const { return m_users; }
  [[nodiscard]] RecordListModelBase* userRows() const { return m_users; }
  [[nodiscard]] RoleListModel* roles() const { return m_roles; }
  [[nodiscard]] RecordListModelBase* roleRows() const { return m_roles; }
  [[nodiscard]] QVariantList roleChoices() const;
  [[nodiscard]] std::optional<int> selectedRoleId() const { return m_selectedRoleId; }
  [[nodiscard]] QVariant selectedRoleIdValue() const;
  [[nodiscard]] bool rolesLoading() const { return m_roleLoad.loading(); }
  [[nodiscard]] const QString& rolesFailureText() const { return m_roleLoad.failureText(); }
  [[nodiscard]] RecordListModelBase* records() const override { return m_users; }
  [[nodiscard]] RecordForm* form() const { return m_form; }
  [[nodiscard]] MyFormValidator* validator() const { return m_form->validator(); }
  [[nodiscard]] TextFieldController* nameController() const { return m_nameController; }
  [[nodiscard]] TextFieldController* emailController() const { return m_emailController; }
  [[nodiscard]] TextFieldController* passwordController() const { return m_passwordController; }
  [[nodiscard]] const std::optional<UserModel>& editingUser() const { return m_editingUser; }

  /// Sets up the dialog's form and starts loading the users.
  void onInit() override;

  /// Loads the users (a newer load supersedes an older one still running).
  Q_INVOKABLE void fetchData() { reload(); }
  [[nodiscard]] QCoro::Task<> fetchDataAsync();
  /// Loads the roles the dialog offers; the page asks for them each time it opens.
  Q_INVOKABLE void fetchRoles();
  [[nodiscard]] QCoro::Task<> fetchRolesAsync();

  /// The administrator chose this role in the drop-down.
  Q_INVOKABLE void updateRole(int roleId);

  /// The create button: an empty form, with the role the administrator chose
  /// last in the drop-down (none before the first choice).
  void prepareCreate() override;
  /// An edit button: the form filled from the listed user with this id;
  /// false when the list holds no such user.
  bool prepareEdit(const QString& id) override;
  /// The dialog edits this user: name and e-mail fill the form, the password
  /// starts empty and the user's own role is chosen when it can be told (by
  /// its id, else by a name that only one listed role has).
  void startEditUser(const UserModel& user);

  /// Validates and saves the dialog (see RecordForm::save; a role must be
  /// chosen); the list is reloaded before the dialog closes.
  [[nodiscard]] QCoro::Task<bool> submitAsync() override;

  /// Asks first, then removes the user from the business and drops the row.
  [[nodiscard]] QCoro::Task<bool> deleteRecordAsync(QString id) override;

 protected:
  QCoro::Task<> loadList() override { return fetchDataAsync(); }

 private:
  void setSelectedRole(std::optional<int> roleId);
  /// The edited user's own role among the loaded ones, when it can be told.
  [[nodiscard]] std::optional<int> roleOf(const UserModel& user) const;

  UserListModel* m_users;
  RoleListModel* m_roles;
  RecordForm* m_form;
  TextFieldController* m_nameController;
  TextFieldController* m_emailController;
  TextFieldController* m_passwordController;
  std::optional<int> m_selectedRoleId;
  /// The role the administrator chose last in the drop-down, in either dialog.
  std::optional<int> m_chosenRoleId;
  std::optional<UserModel> m_editingUser;
  SideLoad m_roleLoad;
};
