// The users page in the real root view, as a business administrator, against
// the fake gateway: a user added with a role chosen by the keyboard (no save
// without one), then another user edited, whose own role the drop-down shows
// and the save sends although another role was chosen last; the English words
// as they are written.
#include "helpers/services/localizations/translator.h"
#include "route/navigation_service.h"
#include "support/signed_in_view.h"

#include <QJsonArray>
#include <QMutex>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

const QString kUsersPageUsers = QStringLiteral("/api/auth/business-users/");
const QString kUsersPageRoles = QStringLiteral("/api/auth/business-roles/");

QJsonObject usersPageRole(int id, const QString& name) {
  return {{"id", id}, {"name", name}, {"description", QJsonValue::Null}, {"created_at", "2024-03-05T14:07:00Z"}};
}

/// The gateway's users, shared with its handler threads.
class UserStore {
 public:
  void install(FakeGateway& gateway) {
    gateway.on("GET", kUsersPageRoles, FakeResponse::json(200, QJsonArray{usersPageRole(3, "Administrator"), usersPageRole(6, "Viewer")}));
    gateway.on("GET", kUsersPageUsers, [this](const RecordedRequest&) {
      QMutexLocker lock(&m_mutex);
      return FakeResponse::json(200, m_users);
    });
    gateway.on("POST", kUsersPageUsers, [this](const RecordedRequest& request) {
      QMutexLocker lock(&m_mutex);
      const int roleId = request.json().value("role_id").toInt();
      const QJsonObject created{{"id", 40 + m_users.size()},
                                {"name", request.json().value("name")},
                                {"email", request.json().value("email")},
                                {"role_name", roleId == 3 ? "Administrator" : "Viewer"},
                                {"date_joined", "2024-05-01T09:30:00Z"}};
      m_users.append(created);
      return FakeResponse::json(201, created);
    });
    gateway.on("PUT", kUsersPageUsers + ":id/", [](const RecordedRequest& request) {
      return FakeResponse::json(200, request.json());
    });
  }
  void add(int id, const QString& name, const QString& roleName) {
    QMutexLocker lock(&m_mutex);
    m_users.append(QJsonObject{{"id", id},
                               {"name", name},
                               {"email", name.toLower() + "@example.com"},
                               {"role_name", roleName},
                               {"date_joined", "2024-03-05T14:07:00Z"}});
  }

 private:
  QMutex m_mutex;
  QJsonArray m_users;
};


/// Every text drawn under the item (visible texts only).
QStringList usersPageTexts(const QQuickItem* item) {
  QStringList texts;
  if (item == nullptr || !item->isVisible()) return texts;
  if (item->inherits("QQuickText")) texts << item->property("text").toString();
  for (const QQuickItem* child : item->childItems()) texts += usersPageTexts(child);
  return texts;
}

}  // namespace

class TestViewBusinessUsers : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void addThenEditUsers();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }

  std::unique_ptr<SignedInView> m_app;
  std::unique_ptr<UserStore> m_store;
  FakeGateway* m_gateway = nullptr;
  ViewHarness* m_view = nullptr;
};

void TestViewBusinessUsers::init() {
  m_app = std::make_unique<SignedInView>();
  m_gateway = &m_app->gateway();
  m_store = std::make_unique<UserStore>();
  m_store->install(*m_gateway);
  m_app->signInAsBusiness({QStringLiteral("users.view")});
  QVERIFY(m_app->start(1280, 800));
  m_view = m_app->view();
}

void TestViewBusinessUsers::cleanup() {
  const QStringList messages = m_app->finish();
  m_app.reset();
  m_store.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestViewBusinessUsers::addThenEditUsers() {
  m_store->add(11, "Neema", "Administrator");
  NavigationService::instance()->offAllNamed("/business/users");
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/business/users"));
  QTRY_VERIFY(shown(anywhere("editUser:11")));
  QTRY_COMPARE(m_gateway->count("GET", kUsersPageRoles), 1);
  // The page's words, as they are written (in English).
  const QStringList page = usersPageTexts(m_view->window()->contentItem());
  for (const char* words : {"Users", "User List", "Create User", "Name", "Email", "Role Name", "Created At", "Action"})
    QVERIFY2(page.contains(QLatin1String(words)), words);

  QVERIFY(m_view->click("createUserButton"));
  QVERIFY(m_view->waitForPopup("userDialog"));
  QCOMPARE(textOf(anywhere("userDialogTitle")), QStringLiteral("Add User"));
  QVERIFY(usersPageTexts(anywhere("userDialogSave")).contains(QStringLiteral("Add User")));
  QCOMPARE(anywhere("userRole")->property("displayText").toString(), QString());
  QVERIFY(m_view->typeInto("userNameField", "  Amani Juma "));
  QVERIFY(m_view->typeInto("userEmailField", "amani@example.com"));
  QVERIFY(m_view->typeInto("userPasswordField", " pass word "));

  // No role yet: nothing goes out and the drop-down says why.
  QVERIFY(m_view->click("userDialogSave"));
  QTRY_COMPARE(anywhere("userRole")->property("shownMessage").toString(), Translator::translate("please_select_a_role"));
  QCOMPARE(m_gateway->count("POST", kUsersPageUsers), 0);

  // The keyboard reaches the drop-down, opens it and chooses the second role.
  QVERIFY(m_view->click("userPasswordField"));
  m_view->pressKey(Qt::Key_Tab);
  QTRY_VERIFY(anywhere("userRoleField")->hasActiveFocus());
  m_view->pressKey(Qt::Key_Down);
  QTRY_VERIFY(anywhere("userRole")->property("popupOpen").toBool());
  m_view->pressKey(Qt::Key_Down);
  m_view->pressKey(Qt::Key_Return);
  QTRY_COMPARE(anywhere("userRole")->property("displayText").toString(), QStringLiteral("Viewer"));
  QVERIFY(m_view->click("userDialogSave"));

  // The save went (else the click missed), then the dialog closes once the
  // list is reloaded.
  QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count("POST", kUsersPageUsers), 1, 20000);
  QVERIFY(m_view->waitForPopupGone("userDialog"));
  QCOMPARE(m_gateway->requestsTo("POST", kUsersPageUsers).value(0).json(),
           (QJsonObject{{"name", "Amani Juma"}, {"role_id", 6}, {"email", "amani@example.com"}, {"password", " pass word "}}));
  QTRY_VERIFY(shown(anywhere("editUser:41")));

  // Neema's own role shows, not the one chosen last, and goes back unchanged.
  QVERIFY(m_view->click("editUser:11"));
  QVERIFY(m_view->waitForPopup("userDialog"));
  QCOMPARE(textOf(anywhere("userDialogTitle")), QStringLiteral("Edit User"));
  QVERIFY(usersPageTexts(anywhere("userDialogSave")).contains(QStringLiteral("Update User")));
  QCOMPARE(textOf(anywhere("userNameField")), QStringLiteral("Neema"));
  QCOMPARE(textOf(anywhere("userPasswordField")), QString());
  QTRY_COMPARE(anywhere("userRole")->property("displayText").toString(), QStringLiteral("Administrator"));
  QVERIFY(m_view->typeInto("userPasswordField", "secret12"));
  QVERIFY(m_view->click("userDialogSave"));
  QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count("PUT", kUsersPageUsers + "11/"), 1, 20000);
  QVERIFY(m_view->waitForPopupGone("userDialog"));
  QCOMPARE(m_gateway->requestsTo("PUT", kUsersPageUsers + "11/").value(0).json().value("role_id").toInt(), 3);
}

QTEST_MAIN(TestViewBusinessUsers)
#include "tst_view_business_users.moc"
