#include "user_controller.h"

#include "helpers/exceptions/exception_text.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/role_service.h"
#include "helpers/services/user_service.h"
#include "helpers/utils/async.h"
#include "helpers/utils/dialogs.h"

#include <QJsonObject>
#include <QPointer>

#include <memory>

namespace {

const QString kUserName = QStringLiteral("name");
const QString kEmail = QStringLiteral("email");
const QString kPassword = QStringLiteral("password");
const QString kRole = QStringLiteral("role");
const QString kRoleId = QStringLiteral("role_id");


/// The role drop-down's rule: a role must be chosen.
class RoleChosenValidator final : public MyFieldValidatorRule {
 public:
  [[nodiscard]] std::optional<QString> validate(const std::optional<QString>& value, bool,
                                                const QVariantMap&) const override {
    if (!value || value->isEmpty()) return translated("please_select_a_role");
    return std::nullopt;
  }
};

}  // namespace

UserController::UserController(QObject* parent)
    : ListController(parent),
      m_users(new UserListModel(this)),
      m_roles(new RoleListModel(this)),
      m_validator(new MyFormValidator(this)),
      m_nameController(new TextFieldController(this)),
      m_emailController(new TextFieldController(this)),
      m_passwordController(new TextFieldController(this)) {}

QVariantList UserController::roleChoices() const {
  QVariantList choices;
  choices.reserve(m_roles->records().size());
  for (const RoleModel& role : m_roles->records()) {
    choices.append(QVariantMap{{QStringLiteral("text"), role.name}, {QStringLiteral("value"), role.id}});
  }
  return choices;
}

QVariant UserController::selectedRoleIdValue() const {
  return m_selectedRoleId ? QVariant(*m_selectedRoleId) : QVariant();
}

void UserController::onInit() {
  ListController::onInit();
  MyFormFieldOptions name;
  name.required = true;
  name.label = QStringLiteral("Name");
  name.validators = {std::make_shared<MyNameValidator>(3, 100)};
  name.controller = m_nameController;
  m_validator->addField(kUserName, name);
  MyFormFieldOptions email;
  email.required = true;
  email.label = QStringLiteral("Email");
  email.validators = {std::make_shared<MyEmailValidator>()};
  email.controller = m_emailController;
  m_validator->addField(kEmail, email);
  MyFormFieldOptions password;
  password.required = true;
  password.label = QStringLiteral("Password");
  password.validators = {std::make_shared<MyLengthValidator>(6, 100)};
  password.controller = m_passwordController;
  m_validator->addField(kPassword, password);
  MyFormFieldOptions role;
  role.label = QStringLiteral("Role");
  role.validators = {std::make_shared<RoleChosenValidator>()};
  m_validator->addField(kRole, role);
  fetchData();
}

QCoro::Task<> UserController::loadList() {
  // Retry, or the page opened again after a failure, also mends a role list
  // that failed to load.
  if (m_roleLoad.failed()) fetchRoles();
  return fetchDataAsync();
}

QCoro::Task<> UserController::fetchDataAsync() {
  co_await runLoad(
      UserService::fetchUsers(), [this](QList<UserModel> users) { m_users->setRecords(std::move(users)); }, QString());
}

void UserController::fetchRoles() { fireAndForget(fetchRolesAsync()); }

QCoro::Task<> UserController::fetchRolesAsync() {
  co_await m_roleLoad.run(this, listWork(), RoleService::fetchRoles(), [this](QList<RoleModel> roles) {
    m_roles->setRecords(std::move(roles));
    // A user opened for editing before the roles were in gets their own role
    // now, unless the administrator has chosen one meanwhile.
    if (m_editingUser && !m_selectedRoleId) setSelectedRole(roleOf(*m_editingUser));
  });
}

void UserController::setSelectedRole(std::optional<int> roleId) {
  m_selectedRoleId = roleId;
  m_validator->setValue(kRole, roleId ? QVariant(*roleId) : QVariant());
}

std::optional<int> UserController::roleOf(const UserModel& user) const {
  if (user.roleId) return user.roleId;
  if (user.roleName.isEmpty()) return std::nullopt;
  // Only a name that tells one role apart: a guess could hand the user
  // another role's permissions.
  std::optional<int> found;
  for (const RoleModel& role : m_roles->records()) {
    if (role.name != user.roleName) continue;
    if (found) return std::nullopt;
    found = role.id;
  }
  return found;
}

void UserController::updateRole(int roleId) {
  setSelectedRole(roleId);
  update();
}

void UserController::resetFormMessages() {
  // Messages from an earlier opening of the dialog do not carry over.
  m_validator->resetForm();
  m_validator->clearErrors();
  m_errorText.clear();
}

void UserController::prepareCreateUser() {
  resetFormMessages();
  m_editingUser.reset();
  m_nameController->clear();
  m_emailController->clear();
  m_passwordController->clear();
  setSelectedRole(std::nullopt);
  update();
}

bool UserController::prepareEditUser(int userId) {
  const std::optional<UserModel> user = m_users->find(userId);
  if (!user) return false;
  resetFormMessages();
  startEditUser(*user);
  return true;
}

void UserController::startEditUser(const UserModel& user) {
  m_editingUser = user;
  m_nameController->setText(user.name);
  m_emailController->setText(user.email);
  // A password typed for someone else never goes to this user unseen.
  m_passwordController->clear();
  setSelectedRole(roleOf(user));
  update();
}

void UserController::submitUser() { fireAndForget(submitUserAsync()); }

QCoro::Task<> UserController::submitUserAsync() {
  if (m_submitting.busy()) co_return;
  QPointer<UserController> guard(this);

  const QString name = m_nameController->text();
  const QString email = m_emailController->text();
  const QString password = m_passwordController->text();
  m_errorText.clear();
  update();
  if (!m_validator->validateForm() || !m_selectedRoleId) co_return;

  BusyScope submitting(this, m_submitting);
  const bool creating = !m_editingUser.has_value();
  try {
    // The password goes exactly as typed: blanks can be part of it.
    const Utils::OrderedFields body{
        {kUserName, name.trimmed()}, {kRoleId, *m_selectedRoleId}, {kEmail, email.trimmed()}, {kPassword, password}};
    Utils::ResultMap result;
    if (creating) {
      result = co_await UserService::addUser(body);
    } else {
      result = co_await UserService::updateUser(m_editingUser->id, body);
    }
    if (!guard) co_return;

    if (result.success) {
      const QString message =
          result.successMessage.isEmpty()
              ? translated(creating ? "user_added_successfully" : "user_updated_successfully")
              : result.successMessage;
      Utils::showSnackBar(message, Utils::kSuccessColor);
      m_nameController->clear();
      m_emailController->clear();
      m_passwordController->clear();
      m_editingUser.reset();
      co_await fetchDataAsync();
      if (!guard) co_return;
      emit closeDialogRequested();
    } else {
      if (!result.error.isEmpty()) m_errorText = result.error;
      m_errorText += m_validator->showFieldErrors(result.errors, {kUserName, kEmail, kPassword, kRole});
    }
  } catch (const std::exception&) {
    if (!guard) co_return;
    m_errorText = translated("an_error_occurred");
  }
}

void UserController::removeUserFromBusiness(int userId) { fireAndForget(removeUserFromBusinessAsync(userId)); }

QCoro::Task<> UserController::removeUserFromBusinessAsync(int userId) {
  QPointer<UserController> guard(this);
  const bool confirmed =
      co_await Utils::showConfirmDialog(translated("are_you_sure_you_want_to_remove_user_from_this_business"));
  if (!guard || !confirmed) co_return;

  BusyScope busy(this, listWork());
  try {
    const Utils::ResultMap result = co_await UserService::deleteUser(userId);
    if (!guard) co_return;
    if (result.success) {
      QList<UserModel> kept = m_users->records();
      kept.removeIf([userId](const UserModel& user) { return user.id == userId; });
      m_users->setRecords(std::move(kept));
      Utils::showSnackBar(result.successMessage, Utils::kSuccessColor);
    } else {
      Utils::showSnackBar(result.error.isEmpty() ? translated("failed_to_remove_user_from_business") : result.error);
    }
  } catch (const std::exception& error) {
    if (!guard) co_return;
    Utils::showSnackBar(translated("failed_to_remove_user_from_business") + QStringLiteral(": ") + exceptionText(error));
  }
}
