// The roles page in the real root view, as a business administrator, against
// the fake gateway: a role created with permissions chosen by mouse and
// keyboard in the dialog; a catalogue of permissions that failed to load,
// said on the page and in the dialog, and loaded by Retry.
#include "helpers/services/localizations/translator.h"
#include "helpers/utils/message_hub.h"
#include "helpers/utils/request_utils.h"
#include "support/signed_in_view.h"

#include <QJsonArray>
#include <QMutex>
#include <QQuickItem>
#include <QQuickWindow>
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
    gateway.on("GET", kRolesPagePermissions, catalogue());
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
  }
  /// The gateway's catalogue of permissions.
  static FakeResponse catalogue() {
    return FakeResponse::json(200, QJsonArray{rolesPagePermission(2, "View projects"), rolesPagePermission(5, "View images"),
                                              rolesPagePermission(9, "View models")});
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
  void permissionsThatFailedToLoad_data();
  void permissionsThatFailedToLoad();
  void aLongCatalogueOpensAtTheTop_data();
  void aLongCatalogueOpensAtTheTop();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }
  void openRolesPage();

  std::unique_ptr<SignedInView> m_app;
  std::unique_ptr<RoleStore> m_store;
  FakeGateway* m_gateway = nullptr;
  ViewHarness* m_view = nullptr;
};

void TestViewBusinessRoles::init() {
  m_app = std::make_unique<SignedInView>();
  m_gateway = &m_app->gateway();
  m_store = std::make_unique<RoleStore>();
  m_store->install(*m_gateway);
  // A business administrator: the guard lets them in.
  m_app->signInAsBusiness({QStringLiteral("roles.view")});
  QVERIFY(m_app->start(1280, 800));
  m_view = m_app->view();
}

void TestViewBusinessRoles::cleanup() {
  const QStringList messages = m_app->finish();
  m_app.reset();
  m_store.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestViewBusinessRoles::openRolesPage() {
  QVERIFY(m_app->openByMenu("/business/roles"));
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
  QVERIFY(m_view->click("rolePermissions:5"));
  QTRY_VERIFY(anywhere("rolePermissions:5")->property("checked").toBool());
  m_view->pressKey(Qt::Key_Tab);
  m_view->pressKey(Qt::Key_Space);
  QVERIFY(m_view->click("rolePermissions:2"));
  QVERIFY(m_view->click("rolePermissions:5"));  // and a second click lets it go
  QVERIFY(m_view->click("roleDialogSave"));

  QVERIFY(m_view->waitForPopupGone("roleDialog"));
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

void TestViewBusinessRoles::permissionsThatFailedToLoad_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("answer");
  QTest::addColumn<bool>("retryOnPage");
  QTest::newRow("refused, retried on the page") << 500 << QByteArray(R"({"detail":"Down"})") << true;
  QTest::newRow("the wrong shape, retried in the dialog") << 200 << QByteArray("null") << false;
  QTest::newRow("not JSON, retried on the page") << 200 << QByteArray("<html><body>Oops</body></html>") << true;
}

// Any failure of the catalogue says so where the page stands and where the
// dialog would offer the permissions (never "none to choose from"), with
// Retry; once the gateway answers again, Retry offers them.
void TestViewBusinessRoles::permissionsThatFailedToLoad() {
  QFETCH(int, status);
  QFETCH(QByteArray, answer);
  QFETCH(bool, retryOnPage);
  m_gateway->on("GET", kRolesPagePermissions, FakeResponse::text(status, answer, "application/json"));
  m_store->add(3, "Administrator");
  openRolesPage();
  QTRY_VERIFY(shown(anywhere("editRole:3")));

  QTRY_VERIFY(shown(anywhere("permissionsFailure")));
  const QString failure = textOf(anywhere("permissionsFailure")->findChild<QQuickItem*>("pageFailureText"));
  // It says what failed, the permissions, above the roles that loaded, and why.
  QVERIFY2(failure.startsWith(Translator::translate("failed_to_load_permissions") + ": Exception: "),
           qPrintable(failure));
  if (status != 200) QVERIFY2(failure.endsWith(Utils::statusWords(status)), qPrintable(failure));

  QVERIFY(m_view->click("createRoleButton"));
  QVERIFY(m_view->waitForPopup("roleDialog"));
  QTRY_VERIFY(shown(anywhere("rolePermissionsFailure")));
  QCOMPARE(textOf(anywhere("rolePermissionsFailure")->findChild<QQuickItem*>("pageFailureText")), failure);
  QVERIFY(!shown(anywhere("noPermissions")));
  QVERIFY(!shown(anywhere("rolePermissions")));

  // Retry while the gateway still fails: it asks again and says so again.
  const int asked = m_gateway->count("GET", kRolesPagePermissions);
  QVERIFY(m_view->click(anywhere("rolePermissionsFailure")->findChild<QQuickItem*>("pageRetry")));
  QTRY_COMPARE(m_gateway->count("GET", kRolesPagePermissions), asked + 1);
  QTRY_VERIFY(shown(anywhere("rolePermissionsFailure")));

  m_gateway->on("GET", kRolesPagePermissions, RoleStore::catalogue());
  if (retryOnPage) {
    m_view->pressKey(Qt::Key_Escape);
    QTRY_VERIFY(m_view->popupGone("roleDialog"));
    const int before = m_gateway->count("GET", kRolesPagePermissions);
    QVERIFY(m_view->click(anywhere("permissionsFailure")->findChild<QQuickItem*>("pageRetry")));
    // The page's spinner stands in its place while the catalogue loads (on a
    // busy machine the load may not have begun when the click returns).
    QTRY_VERIFY(m_gateway->count("GET", kRolesPagePermissions) > before);
    QTRY_VERIFY(shown(anywhere("createRoleButton")) && !shown(m_view->findInPage("pageSpinner")));
    QVERIFY(!shown(anywhere("permissionsFailure")));
    QVERIFY(m_view->click("createRoleButton"));
    QVERIFY(m_view->waitForPopup("roleDialog"));
  } else {
    QVERIFY(m_view->click(anywhere("rolePermissionsFailure")->findChild<QQuickItem*>("pageRetry")));
  }
  QTRY_VERIFY(shown(anywhere("rolePermissions:9")));
  QVERIFY(!shown(anywhere("rolePermissionsFailure")));
  QVERIFY(!shown(anywhere("noPermissions")));
  QVERIFY(!shown(anywhere("permissionsFailure")));
  m_view->pressKey(Qt::Key_Escape);
  QTRY_VERIFY(m_view->popupGone("roleDialog"));
}

QTEST_MAIN(TestViewBusinessRoles)

// A catalogue of 5,000 permissions: the first Create Role opens at its top,
// its Name field focused, with its ring, in sight, and a word typed at once
// lands there; in the default window and in the smallest.
void TestViewBusinessRoles::aLongCatalogueOpensAtTheTop_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::newRow("1280x720") << 1280 << 720;
  QTest::newRow("390x720") << 390 << 720;
}

void TestViewBusinessRoles::aLongCatalogueOpensAtTheTop() {
  QFETCH(int, width);
  QFETCH(int, height);
  QJsonArray permissions;
  for (int id = 1; id <= 5000; ++id) permissions.append(rolesPagePermission(id, QStringLiteral("Permission %1").arg(id)));
  m_gateway->on("GET", kRolesPagePermissions, FakeResponse::json(200, permissions));
  m_view->resize(width, height);
  openRolesPage();
  QVERIFY(m_view->click("createRoleButton"));
  m_view->typeText(QStringLiteral("Field team"));
  QVERIFY(m_view->waitForPopup("roleDialog"));
  QTRY_VERIFY(shown(anywhere("rolePermissions:1")));
  QVERIFY(m_view->waitForFrame());
  QQuickItem* name = anywhere("roleNameField");
  QCOMPARE(m_view->window()->activeFocusItem(), name);
  QCOMPARE(textOf(name), QStringLiteral("Field team"));
  QVERIFY(ViewHarness::showsFocus(name));
  QVERIFY(inSight(name));
  // The body at its top: the first permission in sight under the fields.
  QVERIFY(inSight(anywhere("rolePermissions:1")));
  m_view->pressKey(Qt::Key_Escape);
  QTRY_VERIFY(m_view->popupGone("roleDialog"));
}

#include "tst_view_business_roles.moc"
