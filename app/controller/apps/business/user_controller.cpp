#include "user_controller.h"

#include "controller/kit/record_delete.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/role_service.h"
#include "helpers/services/user_service.h"
#include "helpers/utils/async.h"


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
    : RecordController(parent),
      m_users(new UserListModel(this)),
      m_roles(new RoleListModel(this)),
      m_form(new RecordForm(this)),
      m_nameController(
          m_form->addTextField(kUserName, QStringLiteral("name"), true, {std::make_shared<MyNameValidator>(3, 100)})),
      m_emailController(
          m_form->addTextField(kEmail, QStringLiteral("email"), true, {std::make_shared<MyEmailValidator>()})),
      m_passwordController(m_form->addTextField(kPassword, QStringLiteral("password"), true,
                                                {std::make_shared<MyLengthValidator>(6, 100)})) {
  watchRows(m_users);
  m_form->addValueField(kRole, {std::make_shared<RoleChosenValidator>()}, QStringLiteral("label_role"));
  // Retry, or the page opened again after a failure, also mends a role list
  // that failed to load.
  reloadWithList(m_roleLoad, [this] { fetchRoles(); });
}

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
  RecordController::onInit();
  fetchData();
}

QCoro::Task<> UserController::fetchDataAsync() {
  co_await runLoad(
      UserService::fetchUsers(), [this](QList<UserModel> users) { m_users->setRecords(std::move(users)); }, QString());
}

void UserController::fetchRoles() { fireAndForget(fetchRolesAsync(), &lcRecords); }

QCoro::Task<> UserController::fetchRolesAsync() {
  co_await m_roleLoad.run(
      this, RoleService::fetchRoles(),
      [this](QList<RoleModel> roles) {
        m_roles->setRecords(std::move(roles));
        // A user opened for editing before the roles were in gets their own
        // role now, unless the administrator has chosen one meanwhile.
        if (m_editingUser && !m_selectedRoleId) setSelectedRole(roleOf(*m_editingUser));
      },
      QString(), notices(), &listWork());
}

void UserController::setSelectedRole(std::optional<int> roleId) {
  m_selectedRoleId = roleId;
  validator()->setValue(kRole, roleId ? QVariant(*roleId) : QVariant());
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
  m_chosenRoleId = roleId;
  setSelectedRole(roleId);
  update();
}

void UserController::prepareCreate() {
  m_form->startCreate();
  m_editingUser.reset();
  m_nameController->clear();
  m_emailController->clear();
  m_passwordController->clear();
  // The role the administrator chose last stays chosen for the next user
  // (an edit shows the edited user's own role, not this one).
  setSelectedRole(m_chosenRoleId);
  update();
}

bool UserController::prepareEdit(const QString& id) {
  const int userId = id.toInt();
  const std::optional<UserModel> user = m_users->find(userId);
  if (!user) return false;
  m_form->startEdit();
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

QCoro::Task<bool> UserController::submitAsync() {
  const std::optional<UserModel> editing = m_editingUser;
  RecordSave save;
  save.check = [this] { return m_selectedRoleId.has_value(); };
  save.send = [this, editing]() {
    // The password goes exactly as typed: blanks can be part of it. The keys
    // go in the form's order.
    const Utils::OrderedFields body{{kUserName, m_nameController->text().trimmed()},
                                    {kRoleId, *m_selectedRoleId},
                                    {kEmail, m_emailController->text().trimmed()},
                                    {kPassword, m_passwordController->text()}};
    return editing ? UserService::updateUser(editing->id, body) : UserService::addUser(body);
  };
  save.successText = translated(editing ? "user_updated_successfully" : "user_added_successfully");
  save.fields = {kUserName, kEmail, kPassword, kRole};
  save.saved = [this] {
    m_nameController->clear();
    m_emailController->clear();
    m_passwordController->clear();
    m_editingUser.reset();
  };
  save.reload = [this] { return fetchDataAsync(); };
  // A save that cannot be made: a blank and "an_error_occurred", without the cause.
  save.failure = FailureWords::phraseAlone(QLatin1Char(' ') + translated("an_error_occurred"));
  return m_form->save(std::move(save));
}

QCoro::Task<bool> UserController::deleteRecordAsync(QString id) {
  const int userId = id.toInt();
  RecordDelete deletion;
  // The question and the failures start with a blank.
  deletion.question = QLatin1Char(' ') + translated("are_you_sure_you_want_to_remove_user_from_this_business");
  deletion.send = [userId] { return UserService::deleteUser(userId); };
  deletion.successText = translated("user_deleted_successfully");
  deletion.failure = QLatin1Char(' ') + translated("failed_to_remove_user_from_business");
  deletion.remove = [this, userId] {
    m_users->removeWhere([userId](const UserModel& user) { return user.id == userId; });
  };
  return RecordKit::deleteRecord(this, listWork(), std::move(deletion), notices());
}
