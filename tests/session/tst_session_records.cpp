// The session's records read from and written back to JSON.

#include "helpers/services/json_decoder.h"
#include "model/dashboard_stat_model.h"
#include "model/login_response.h"
#include "model/user.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {
// Text that isn't valid JSON gives a null document, and object() then returns an empty object, so
// a typo in a test literal shows up as missing fields and not as a parse error.
QJsonObject parse(const char* text) { return QJsonDocument::fromJson(QByteArray(text)).object(); }
}  // namespace

// Qt Test finds the private slots through the meta-object and runs each as a test, except the one
// ending in _data, which supplies rows to the slot it is named after. The class has no members, so
// no test depends on another's result.
class TestSessionRecords : public QObject {
  Q_OBJECT

 private slots:
  void loginResponseReadsEveryField();
  void loginResponseDefaults();
  void malformedRecordsFail_data();
  void malformedRecordsFail();
  void loginResponse2();
  void dashboardStats();
  void user();
};

void TestSessionRecords::loginResponseReadsEveryField() {
  const QJsonObject json = parse(R"({"refresh":"r","access":"a","user_id":7,"email":"e@x.io","name":"Amani",
      "phone":"+255700","can_login_as_individual":true,"account_type":"individual",
      "business_options":[{"business_user_role_id":10,"business_id":"b-1","business_name":"Duka","role_id":1,"role_name":"Admin"}]})");
  const LoginResponse login = LoginResponse::fromJson(json);
  QCOMPARE(login.refresh, QStringLiteral("r"));
  QCOMPARE(login.access, QStringLiteral("a"));
  QCOMPARE(login.userId, 7);
  QCOMPARE(login.phone, std::optional<QString>("+255700"));
  QVERIFY(login.canLoginAsIndividual);
  // A failed QCOMPARE returns from the test, so first() below is never called on an empty list.
  QCOMPARE(login.businessOptions.size(), 1);
  const BusinessOption& option = login.businessOptions.first();
  QCOMPARE(option.businessUserRoleId, 10);
  QCOMPARE(option.businessId, QStringLiteral("b-1"));
  QCOMPARE(option.businessName, QStringLiteral("Duka"));
  QCOMPARE(option.roleId, 1);
  QCOMPARE(option.roleName, QStringLiteral("Admin"));
  // Written back, the record reads the same.
  QCOMPARE(login.toJson(), json);
}

void TestSessionRecords::loginResponseDefaults() {
  const LoginResponse login = LoginResponse::fromJson(
      parse(R"({"account_type":"business","refresh":null,"phone":null,"business_options":null,"user_id":null})"));
  // Only account_type has a value here. The other keys are either null or left out, and both cases
  // must end in the same defaults.
  QCOMPARE(login.accountType, QStringLiteral("business"));
  QVERIFY(login.refresh.isEmpty());
  QVERIFY(login.access.isEmpty());
  QCOMPARE(login.userId, 0);
  QCOMPARE(login.phone, std::nullopt);
  QVERIFY(!login.canLoginAsIndividual);
  QVERIFY(login.businessOptions.isEmpty());
  // A key that is absent reads as undefined, for which isNull() is false, so this passes only if
  // toJson() writes phone as an explicit null.
  QVERIFY(login.toJson().value("phone").isNull());
}

void TestSessionRecords::malformedRecordsFail_data() {
  QTest::addColumn<QByteArray>("json");
  // account_type is required: missing, null and a number each fail, while a missing or null access
  // token does not.
  QTest::newRow("no account type") << QByteArray(R"({"access":"a"})");
  QTest::newRow("null account type") << QByteArray(R"({"account_type":null})");
  QTest::newRow("account type not text") << QByteArray(R"({"account_type":1})");
  QTest::newRow("option missing role name")
      << QByteArray(R"({"account_type":"x","business_options":[{"business_user_role_id":1,"business_id":"b","business_name":"n","role_id":2}]})");
  QTest::newRow("option id as text")
      << QByteArray(R"({"account_type":"x","business_options":[{"business_user_role_id":"1","business_id":"b","business_name":"n","role_id":2,"role_name":"r"}]})");
  // A null list reads as empty, but an object in its place is an error.
  QTest::newRow("options not a list") << QByteArray(R"({"account_type":"x","business_options":{}})");
  // 1.5 is a valid JSON number but not a whole one, so it must throw and not be cut to 1.
  QTest::newRow("fractional user id") << QByteArray(R"({"account_type":"x","user_id":1.5})");
}

void TestSessionRecords::malformedRecordsFail() {
  QFETCH(QByteArray, json);
  // The check fails if nothing is thrown or if the exception has an unrelated type.
  QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)LoginResponse::fromJson(QJsonDocument::fromJson(json).object()));
}

void TestSessionRecords::loginResponse2() {
  const LoginResponse2 choice =
      LoginResponse2::fromJson(parse(R"({"access":"a","account_type":"business","permissions":["users.view",5,true]})"));
  QCOMPARE(choice.access, QStringLiteral("a"));
  QVERIFY(choice.refresh.isEmpty());
  QVERIFY(choice.businessId.isEmpty());
  // Permissions that aren't text are converted, not rejected: 5 becomes "5" and true becomes
  // "true".
  QCOMPARE(choice.permissions, (QStringList{"users.view", "5", "true"}));
  // keys() returns sorted names, hence the alphabetical list. business_id and refresh are written
  // although the input had neither.
  QCOMPARE(choice.toJson().keys(), (QStringList{"access", "account_type", "business_id", "permissions", "refresh"}));
  QVERIFY(LoginResponse2::fromJson(QJsonObject{}).permissions.isEmpty());
}

void TestSessionRecords::dashboardStats() {
  const QJsonObject json = parse(R"({"projects":3,"image_categories":4,"task_applications":5,"images":6,"models":7,
      "predictions":8,"donate_url":"https://pay","subscribe_link":"https://sub","credits":1,"free_credits":2,"total_credits":3})");
  const DashboardStatModel stats = DashboardStatModel::fromJson(json);
  QCOMPARE(stats.imageCategories, 4);
  QCOMPARE(stats.predictions, 8);
  QCOMPARE(stats.subscribeLink, QStringLiteral("https://sub"));
  QCOMPARE(stats.freeCredits, 2);
  QCOMPARE(stats.toJson(), json);

  // Changing a copy leaves json whole for the cases below.
  QJsonObject minimal = json;
  for (const char* key : {"donate_url", "subscribe_link", "credits", "free_credits", "total_credits"}) minimal.remove(key);
  const DashboardStatModel bare = DashboardStatModel::fromJson(minimal);
  QVERIFY(bare.donateUrl.isEmpty());
  QCOMPARE(bare.totalCredits, 0);

  // Unlike user_id in LoginResponse, where null reads as 0, a null count throws.
  QJsonObject nullCount = json;
  nullCount.insert("images", QJsonValue::Null);
  QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)DashboardStatModel::fromJson(nullCount));
  QJsonObject textCount = json;
  // The text "7" is not converted to the number 7.
  textCount.insert("models", "7");
  QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)DashboardStatModel::fromJson(textCount));
}

void TestSessionRecords::user() {
  const User stored = User::fromJson(parse(R"({"name":"Amani","email":"e@x.io","account_type":"business","business_id":"b"})"));
  QCOMPARE(stored.phone, std::nullopt);
  QCOMPARE(stored.businessId, QStringLiteral("b"));
  // stored has no phone, so this also shows that fromJson() accepts what toJson() writes for a
  // user without one.
  QCOMPARE(User::fromJson(stored.toJson()).email, QStringLiteral("e@x.io"));
  QVERIFY(User::fromJson(QJsonObject{}).name.isEmpty());
}

QTEST_MAIN(TestSessionRecords)
#include "tst_session_records.moc"
