// The roles page in the real root view, as a business administrator, against
// the fake gateway: a role created with permissions chosen by mouse and
// keyboard in the dialog, and a role deleted once the deletion is confirmed.
#include "app_constant.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/message_hub.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/view_harness.h"

#include <QJsonArray>
#include <QMutex>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

const QString kRolesPageRoles = QStringLiteral("/api/auth/business-roles/");
const QString kRolesPagePermissions = QStringLiteral("/api/auth/business-permissions/");

QJsonObject rolesPagePermission(int id, const QString& name) {
  return {{"id", id}, {"name", name}, {"code", "c" + QString::number(id)}, {"created_at", "2024-01-15T08:00:00Z"}};
}

/// The gateway's roles, shared with its handler threads.
class RoleStore {
 public:
  void install(FakeGateway& gateway) {
    gateway.on("GET", kRolesPagePermissions,
               FakeResponse::json(200, QJsonArray{rolesPagePermission(2, "View projects"), rolesPagePermission(5, "View images"),
                                                  rolesPagePermission(9, "View models")}));
    gateway.on("GET", kRolesPageRoles, [this](const RecordedRequest&) {
      QMutexLocker lock(&m_mutex);
      return FakeResponse::json(200, m_roles);
    });
    gateway.on("POST", kRolesPageRoles, [this](const RecordedRequest& request) {
      QMutexLocker lock(&m_mutex);
      QJsonArray permissions;
      for (const QJsonValue& id : request.json().value("permission_ids").toArray()) {
        permissions.append(rolesPagePermission(id.toInt(), "P"));
      }
      const QJsonObject created{{"id", 40 + m_roles.size()},
                                {"name", request.json().value("name")},
                                {"description", request.json().value("description")},
                                {"permissions", permissions},
                                {"created_at", "2024-05-01T09:30:00Z"}};
      m_roles.append(created);
      return FakeResponse::json(201, created);
    });
    gateway.on("DELETE", kRolesPageRoles + ":id/", [this](const RecordedRequest& request) {
      QMutexLocker lock(&m_mutex);
      for (qsizetype i = 0; i < m_roles.size(); ++i) {
        if (QString::number(m_roles.at(i).toObject().value("id").toInt()) == request.pathParam("id")) {
          m_roles.removeAt(i);
          return FakeResponse::empty(204);
        }
      }
      return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}});
    });
  }
  void add(int id, const QString& name) {
    QMutexLocker lock(&m_mutex);
    m_roles.append(QJsonObject{{"id", id}, {"name", name}, {"description", "Sample"}, {"created_at", "2024-03-05T14:07:00Z"}});
  }

 private:
  QMutex m_mutex;
  QJsonArray m_roles;
};


/// Every text drawn under the item (visible texts only).
QStringList rolesPageTexts(const QQuickItem* item) {
  QStringList texts;
  if (item == nullptr || !item->isVisible()) return texts;
  if (item->inherits("QQuickText")) texts << item->property("text").toString();
  for (const QQuickItem* child : item->childItems()) texts += rolesPageTexts(child);
  return texts;
}

}  // namespace

class TestViewBusinessRoles : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void createARoleWithPermissions();
  void deleteAfterConfirmation();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }
  void openRolesPage();

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  std::unique_ptr<RoleStore> m_store;
  std::unique_ptr<ViewHarness> m_view;
};

void TestViewBusinessRoles::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  m_store = std::make_unique<RoleStore>();
  m_store->install(*m_gateway);
  m_gateway->on("POST", "/api/auth/stats/",
                FakeResponse::json(200, QJsonObject{{"projects", 0}, {"image_categories", 0}, {"task_applications", 0},
                                                    {"images", 0}, {"models", 0}, {"predictions", 0},
                                                    {"donate_url", QJsonValue::Null}, {"subscribe_link", ""},
                                                    {"credits", 0}, {"free_credits", 0}, {"total_credits", 0}}));
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  // A business administrator: the guard lets them in.
  QSettings& store = LocalStorage::platformStore();
  store.setValue(LocalStorage::accountTypeKey, QStringLiteral("business"));
  LocalStorage::writeStringList(store, LocalStorage::permissionsKey, {QStringLiteral("roles.view")});
  AuthState::setLoggedIn(true);
  m_view = std::make_unique<ViewHarness>();
  QVERIFY(m_view->start(1280, 800));
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
  ViewHarness::settle(100);
  ViewHarness::clearMessages();
}

void TestViewBusinessRoles::cleanup() {
  const QStringList messages = ViewHarness::messages();
  m_view.reset();
  m_gateway.reset();
  m_store.reset();
  m_env.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestViewBusinessRoles::openRolesPage() {
  NavigationService::instance()->offAllNamed("/business/roles");
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/business/roles"));
  QTRY_VERIFY(shown(anywhere("rolesCard")));
}

void TestViewBusinessRoles::createARoleWithPermissions() {
  m_store->add(3, "Administrator");
  openRolesPage();
  QTRY_VERIFY(shown(anywhere("editRole:3")));

  // The page's words, as they are written (in English).
  const QStringList page = rolesPageTexts(m_view->window()->contentItem());
  for (const char* words : {"Roles", "Role List", "Create Role", "Name", "Description", "Created At", "Action"})
    QVERIFY2(page.contains(QLatin1String(words)), words);

  QVERIFY(m_view->click("createRoleButton"));
  QVERIFY(m_view->waitForPopup("roleDialog"));
  QCOMPARE(textOf(anywhere("roleDialogTitle")), QStringLiteral("Add Role"));
  QVERIFY(rolesPageTexts(m_view->window()->contentItem()).contains(QStringLiteral("Select Permissions")));
  QVERIFY(m_view->typeInto("roleNameField", "Field team"));
  QVERIFY(m_view->typeInto("roleDescriptionField", "Collects images in the field"));

  // The permissions are filter chips in a wrapping row: a click chooses one
  // (its chip then shows the check mark); the keyboard moves on to the next
  // chip and chooses it.
  QTRY_VERIFY(shown(anywhere("rolePermissions:5")));
  QVERIFY(anywhere("rolePermissions")->inherits("QQuickFlow"));
  QVERIFY(m_view->click("rolePermissions:5"));
  QTRY_VERIFY(anywhere("rolePermissions:5")->property("checked").toBool());
  m_view->pressKey(Qt::Key_Tab);
  m_view->pressKey(Qt::Key_Space);
  QVERIFY(m_view->click("rolePermissions:2"));
  QVERIFY(m_view->click("rolePermissions:5"));  // and a second click lets it go
  QVERIFY(m_view->click("roleDialogSave"));

  QTRY_VERIFY(m_view->popupGone("roleDialog"));
  const QJsonObject sent = m_gateway->requestsTo("POST", kRolesPageRoles).value(0).json();
  QCOMPARE(sent, (QJsonObject{{"name", "Field team"},
                              {"description", "Collects images in the field"},
                              {"permission_ids", QJsonArray{9, 2}}}));
  QTRY_VERIFY(shown(anywhere("editRole:41")));
  QCOMPARE(MessageHub::instance()->snackBar().value("message").toString(), Translator::translate("role_added_successfully"));

  // Opened again, the dialog starts with nothing chosen.
  QVERIFY(m_view->click("createRoleButton"));
  QVERIFY(m_view->waitForPopup("roleDialog"));
  QCOMPARE(textOf(anywhere("roleNameField")), QString());
  QVERIFY(!anywhere("rolePermissions:2")->property("checked").toBool());
  QVERIFY(!anywhere("rolePermissions:9")->property("checked").toBool());
  m_view->pressKey(Qt::Key_Escape);
  QTRY_VERIFY(m_view->popupGone("roleDialog"));

  // Editing, the dialog says so.
  QVERIFY(m_view->click("editRole:3"));
  QVERIFY(m_view->waitForPopup("roleDialog"));
  QCOMPARE(textOf(anywhere("roleDialogTitle")), QStringLiteral("Edit Role"));
  QVERIFY(rolesPageTexts(anywhere("roleDialogSave")).contains(QStringLiteral("Update Role")));
  m_view->pressKey(Qt::Key_Escape);
  QTRY_VERIFY(m_view->popupGone("roleDialog"));
}

void TestViewBusinessRoles::deleteAfterConfirmation() {
  m_store->add(3, "Administrator");
  m_store->add(6, "Viewer");
  openRolesPage();
  QTRY_VERIFY(shown(anywhere("deleteRole:6")));

  QVERIFY(m_view->click("deleteRole:6"));
  QVERIFY(m_view->waitForPopup("confirmDialog"));
  QVERIFY(m_view->click("confirmCancel"));
  QTRY_VERIFY(m_view->popupGone("confirmDialog"));
  QCOMPARE(m_gateway->count("DELETE", kRolesPageRoles + "6/"), 0);

  QVERIFY(m_view->click("deleteRole:6"));
  QVERIFY(m_view->waitForPopup("confirmDialog"));
  QVERIFY(m_view->click("confirmYes"));
  QTRY_VERIFY(anywhere("editRole:6") == nullptr);
  QTRY_VERIFY(shown(anywhere("editRole:3")));
  QCOMPARE(m_gateway->count("DELETE", kRolesPageRoles + "6/"), 1);
  QCOMPARE(m_gateway->count("GET", kRolesPageRoles), 1);  // the row dropped, the list not reloaded
}

QTEST_MAIN(TestViewBusinessRoles)
#include "tst_view_business_roles.moc"
