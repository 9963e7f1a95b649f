// The left menu: which rows each account sees, and which entry is active.
#include "controller/layout/left_menu_model.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/permission_utils.h"
#include "model/login_response.h"
#include "support/test_environment.h"

#include <QAbstractItemModelTester>
#include <QTest>

namespace {
// Checks which entries the left menu model shows for an account type and its permissions, and
// which entry it marks active for a route. The permission rule is tested by itself first, then the
// rows it leads to, then loading the account from storage, then the active marks. The row tests
// read the model through this helper, which leaves out section labels and keeps the menu's order.
// Tests that use storage set up a TestEnvironment before they touch it; the others need only the
// model.
QStringList shownKeys(const LeftMenuModel& model) {
  QStringList keys;
  for (int row = 0; row < model.rowCount(); ++row) {
    const QModelIndex index = model.index(row);
    if (model.data(index, LeftMenuModel::KindRole).toInt() != LeftMenuModel::LabelEntry) {
      keys.append(model.data(index, LeftMenuModel::LabelKeyRole).toString());
    }
  }
  return keys;
}

// Keys shown whatever the account type and permissions. These 14 and the 6 gated ones make the 20
// entries an individual sees; "business" and the section label bring the whole table to 22.
const QStringList kEveryone{"dashboard", "learning", "person_ai_assistant", "data_studio", "task_apps",
                            "weather", "cameras_cctv", "links", "request_service", "notifications",
                            "profile", "faqs", "suggest_update", "contact_us"};
}  // namespace

class TestLeftMenu : public QObject {
  Q_OBJECT

 private slots:
  // Access is granted when no code is required, when the account isn't a business, or when a
  // business holds at least one of the required codes. The account type is matched in either
  // letter case, the codes exactly.
  void checkPermission_data() {
    QTest::addColumn<QStringList>("userPermissions");
    QTest::addColumn<QStringList>("required");
    QTest::addColumn<QString>("accountType");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("business, nothing required") << QStringList{} << QStringList{} << "business" << true;
    QTest::newRow("Business lacking the code") << QStringList{} << QStringList{"projects.view"} << "Business" << false;
    QTest::newRow("individual lacking the code") << QStringList{} << QStringList{"projects.view"} << "individual" << true;
    // One match is enough: "roles.view" is missing, but "users.view" opens the entry.
    QTest::newRow("business holding one of two") << QStringList{"users.view"} << QStringList{"roles.view", "users.view"}
                                                 << "business" << true;
    QTest::newRow("codes compared exactly") << QStringList{"Projects.View"} << QStringList{"projects.view"}
                                            << "business" << false;
  }
  void checkPermission() {
    QFETCH(QStringList, userPermissions);
    QFETCH(QStringList, required);
    QFETCH(QString, accountType);
    QFETCH(bool, allowed);
    QCOMPARE(Utils::checkPermission(userPermissions, required, accountType), allowed);
  }

  void visibleRows_data() {
    QTest::addColumn<QString>("accountType");
    QTest::addColumn<QStringList>("permissions");
    QTest::addColumn<QStringList>("extra");  // shown beyond the rows everyone sees

    // Entries that a business sees only with the matching code and an individual sees without one.
    // The "business" entry isn't among them, since it is hidden from individuals altogether.
    const QStringList gated{"projects", "image_categories", "images", "models", "predictions", "my_servers"};
    QTest::newRow("individual") << "individual" << QStringList{} << gated;
    QTest::newRow("business, no permissions") << "business" << QStringList{} << QStringList{};
    // "users.view" brings the "business" entry and "projects.view" brings "projects". The extra
    // keys may be listed in any order, because the test takes its order from the menu table.
    QTest::newRow("business, projects and users") << "business" << QStringList{"projects.view", "users.view"}
                                                  << QStringList{"business", "projects"};
    // The permission check ignores the case of the account type, so "projects" still depends on
    // its code. The "business" entry wants the type in lower case and stays hidden, although
    // "users.view" is held.
    QTest::newRow("BUSINESS in capitals") << "BUSINESS" << QStringList{"projects.view", "users.view"}
                                          << QStringList{"projects"};
    // Either "roles.view" or "users.view" opens the "business" entry; this row has the first
    // alone.
    QTest::newRow("business, roles only") << "business" << QStringList{"roles.view"} << QStringList{"business"};
    QTest::newRow("business, image categories") << "business" << QStringList{"image_categories.view"}
                                                << QStringList{"image_categories"};
    QTest::newRow("business, images") << "business" << QStringList{"images.view"} << QStringList{"images"};
    QTest::newRow("business, models") << "business" << QStringList{"models.view"} << QStringList{"models"};
    QTest::newRow("business, predictions") << "business" << QStringList{"predictions.view"}
                                           << QStringList{"predictions"};
    // Here the key and the code have different names: "my_servers" is opened by "processors.view".
    QTest::newRow("business, processors") << "business" << QStringList{"processors.view"}
                                          << QStringList{"my_servers"};
    QTest::newRow("business, every view") << "business"
                                          << QStringList{"roles.view", "projects.view", "image_categories.view",
                                                         "images.view", "models.view", "predictions.view",
                                                         "processors.view"}
                                          << (QStringList{"business"} + gated);
  }
  void visibleRows() {
    QFETCH(QString, accountType);
    QFETCH(QStringList, permissions);
    QFETCH(QStringList, extra);

    LeftMenuModel model;
    // Attached before the setters run, so it also watches the changes they make to the rows and
    // reports a broken model contract as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setAccountType(accountType);
    model.setPermissions(permissions);

    QStringList expected;
    // Walking the full table gives the expected keys in menu order, so the comparison checks the
    // order as well as the choice of rows. Labels are skipped because shownKeys() skips them too.
    for (const LeftMenuEntry& entry : LeftMenuModel::allEntries()) {
      if (entry.kind == LeftMenuEntry::Kind::Label) continue;
      if (kEveryone.contains(entry.labelKey) || extra.contains(entry.labelKey)) expected.append(entry.labelKey);
    }
    QCOMPARE(shownKeys(model), expected);
    // The section label heads every menu.
    QCOMPARE(model.data(model.index(0), LeftMenuModel::KindRole).toInt(), int(LeftMenuModel::LabelEntry));
  }

  void individualSeesTwentyEntries() {
    LeftMenuModel model;
    QCOMPARE(LeftMenuModel::allEntries().size(), 22);
    // A new model counts as an individual account before anything is set or loaded: 22 entries
    // less the label and "business" leave 20.
    QCOMPARE(shownKeys(model).size(), 20);
    QVERIFY(!shownKeys(model).contains("business"));
  }

  void loadsTheStoredAccount() {
    TestEnvironment env;
    env.initStorage();
    LoginResponse2 choice;
    choice.accountType = QStringLiteral("business");
    choice.businessId = QStringLiteral("b-1");
    // The only code stored. After loading, "models" stays, "projects" goes for lack of
    // "projects.view", and "business" is missing because neither of its codes is held.
    choice.permissions = {QStringLiteral("models.view")};
    LocalStorage::setLoggedInUser2(choice);

    LeftMenuModel model;
    QVERIFY(shownKeys(model).contains("projects"));  // individual until loaded
    // The constructor doesn't read storage. The account stored above takes effect only with this
    // call, which replaces both the account type and the permissions.
    model.load();
    QCOMPARE(model.accountType(), QStringLiteral("business"));
    const QStringList keys = shownKeys(model);
    QVERIFY(keys.contains("models"));
    QVERIFY(!keys.contains("projects"));
    QVERIFY(!keys.contains("business"));
  }

  void nothingStoredStaysIndividual() {
    TestEnvironment env;
    env.initStorage();
    LeftMenuModel model;
    // Loading from empty storage must keep the individual default and not leave an empty account
    // type.
    model.load();
    QCOMPARE(model.accountType(), QStringLiteral("individual"));
    QCOMPARE(shownKeys(model).size(), 20);
  }

  void activeEntryOfTheCurrentPage() {
    LeftMenuModel model;
    // This route belongs to one of the links under "models", not to the entry's own row, so the
    // test shows that an active link makes its parent active.
    model.setCurrentRoute(QStringLiteral("/models/image"));
    int modelsRow = -1;
    int predictionsRow = -1;
    // Rows are found by key, because hidden entries shift the row numbers.
    for (int row = 0; row < model.rowCount(); ++row) {
      const QString key = model.data(model.index(row), LeftMenuModel::LabelKeyRole).toString();
      if (key == QLatin1String("models")) modelsRow = row;
      if (key == QLatin1String("predictions")) predictionsRow = row;
      if (key == QLatin1String("dashboard")) QVERIFY(!model.data(model.index(row), LeftMenuModel::ActiveRole).toBool());
    }
    QVERIFY(model.data(model.index(modelsRow), LeftMenuModel::ActiveRole).toBool());
    QVERIFY(!model.data(model.index(predictionsRow), LeftMenuModel::ActiveRole).toBool());

    const QVariantList links = model.data(model.index(modelsRow), LeftMenuModel::LinksRole).toList();
    // Only the link whose route is the current one is active: the second of the three here, while
    // the first stays plain and no link under "predictions" is marked.
    QCOMPARE(links.size(), 3);
    QCOMPARE(links.at(1).toMap().value("route").toString(), QStringLiteral("/models/image"));
    QVERIFY(links.at(1).toMap().value("active").toBool());
    QVERIFY(!links.at(0).toMap().value("active").toBool());
    const QVariantList predictionLinks = model.data(model.index(predictionsRow), LeftMenuModel::LinksRole).toList();
    for (const QVariant& link : predictionLinks) QVERIFY(!link.toMap().value("active").toBool());

    model.setCurrentRoute(QStringLiteral("/dashboard"));
    // Row 0 is the section label, so the dashboard is row 1. Changing the route must also clear
    // the mark that "models" had.
    QVERIFY(model.data(model.index(1), LeftMenuModel::ActiveRole).toBool());
    QVERIFY(!model.data(model.index(modelsRow), LeftMenuModel::ActiveRole).toBool());
  }
};

QTEST_MAIN(TestLeftMenu)
#include "tst_left_menu.moc"
