// The shared building blocks of list pages: the record model's roles, the
// list controller's load rules, the busy scope and the registry's edges.
#include "app_constant.h"
#include "controller/apps/projects/project_controller.h"
#include "controller/controller_registry.h"
#include "controller/kit/busy_scope.h"
#include "controller/kit/choice_list.h"
#include "controller/kit/record_list_model.h"
#include "helpers/utils/message_hub.h"
#include "model/new_project_model.h"
#include "route/auth_state.h"
#include "route/navigation_service.h"
#include "helpers/services/storage/local_storage.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <memory>
#include <stdexcept>

namespace {

const QString kProjects = QStringLiteral("/api/projects/");

QJsonArray projects(const QStringList& names) {
  QJsonArray rows;
  int id = 0;
  for (const QString& name : names) rows.append(QJsonObject{{"id", QString::number(++id)}, {"name", name}});
  return rows;
}

QStringList names(const ProjectController* controller) {
  QStringList out;
  for (const NewProjectModel& project : controller->projects()->projects()) out.append(project.name);
  return out;
}

QStringList warnings;
void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) warnings.append(message);
}

}  // namespace

class TestListKit : public QObject {
  Q_OBJECT

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;

  /// A projects page being built as the route "/projects": its controller.
  ProjectController* openProjects() {
    NavigationService::instance()->offAllNamed(QStringLiteral("/projects"));
    ControllerRegistry::instance()->setBuildingRoute(NavigationService::instance()->stack().last().id);
    auto* controller = ControllerRegistry::instance()->put<ProjectController>();
    ControllerRegistry::instance()->setBuildingRoute(0);
    return controller;
  }

 private slots:
  void init() {
    m_env = std::make_unique<TestEnvironment>();
    m_env->initStorage();
    m_gateway = std::make_unique<FakeGateway>();
    AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
    awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
    AuthState::setLoggedIn(true);
  }
  void cleanup() {
    NavigationService::instance()->resetForTesting();
    ControllerRegistry::instance()->clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_gateway.reset();
    m_env.reset();
  }

  // Roles come from the record's fields, in order; "id" cannot be a QML
  // delegate's property name, so it reads as "recordId".
  void recordModelRolesFromFields() {
    RecordListModel<NewProjectModel> model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.addRole("initial", [](const NewProjectModel& p) { return p.name.left(1); });
    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.value(Qt::UserRole + 1), QByteArray("name"));
    QCOMPARE(roles.value(Qt::UserRole + 3), QByteArray("recordId"));
    QCOMPARE(roles.value(Qt::UserRole + 5), QByteArray("initial"));

    QSignalSpy counted(&model, &RecordListModelBase::countChanged);
    model.setRecords({{"Alpha", "", "a1", ""}, {"Beta", "Second", "b2", "2024-01-02T10:00:00Z"}});
    QCOMPARE(counted.size(), 1);
    QCOMPARE(model.count(), 2);
    QCOMPARE(model.data(model.index(1), model.roleOf("description")).toString(), QStringLiteral("Second"));
    QCOMPARE(model.data(model.index(1), model.roleOf("initial")).toString(), QStringLiteral("B"));
    QCOMPARE(model.get(0).value("recordId").toString(), QStringLiteral("a1"));
    QVERIFY(model.get(5).isEmpty());
    QVERIFY(!model.data(model.index(0), Qt::UserRole + 40).isValid());
    // A page of rows comes at the end in one insertion (the tester checks it).
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.appendAll({{"Gamma", "", "c3", ""}, {"Delta", "", "d4", ""}, {"Epsilon", "", "e5", ""}});
    model.appendAll({});
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 2);
    QCOMPARE(inserted.first().at(2).toInt(), 4);
    QCOMPARE(counted.size(), 2);
    QCOMPARE(model.get(0).value("recordId").toString(), QStringLiteral("a1"));
    QCOMPARE(model.get(4).value("recordId").toString(), QStringLiteral("e5"));
    model.setRecords({});
    QCOMPARE(counted.size(), 3);
  }

  // A drop-down's choices: a plain list (texts, or {text, value} maps) or a
  // controller's ChoiceList, narrowed by the filter in any case, the chosen
  // value found as QML's === finds it (numbers by value, never a text for a
  // number).
  void choicesFilterAndFindTheChosen_data() {
    QTest::addColumn<bool>("kept");  // the choices in a ChoiceList, else a plain list
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("chosenIndex");  // among all
    QTest::addColumn<int>("chosenRow");    // among those shown
    const QVariant none;
    QTest::newRow("plain, all") << false << "" << QVariant(2) << QStringList{"Ghana", "Kenya", "kenyan tea"} << 1 << 1;
    QTest::newRow("kept, all") << true << "  " << QVariant(2.0) << QStringList{"Ghana", "Kenya", "kenyan tea"} << 1 << 1;
    QTest::newRow("any case") << true << "KEN" << QVariant(3) << QStringList{"Kenya", "kenyan tea"} << 2 << 1;
    QTest::newRow("chosen filtered out") << false << "gha" << QVariant(3) << QStringList{"Ghana"} << 2 << -1;
    QTest::newRow("a text is no number") << true << "" << QVariant(QStringLiteral("2")) << QStringList{"Ghana", "Kenya", "kenyan tea"} << -1 << -1;
    QTest::newRow("nothing chosen") << false << "" << none << QStringList{"Ghana", "Kenya", "kenyan tea"} << -1 << -1;
    QTest::newRow("nothing shown") << true << "zz" << QVariant(1) << QStringList{} << 0 << -1;
  }
  void choicesFilterAndFindTheChosen() {
    QFETCH(bool, kept);
    QFETCH(QString, filter);
    QFETCH(QVariant, value);
    QFETCH(QStringList, shown);
    QFETCH(int, chosenIndex);
    QFETCH(int, chosenRow);
    const QVariantList plain{QVariantMap{{"text", "Ghana"}, {"value", 1}}, QVariantMap{{"text", "Kenya"}, {"value", 2}},
                             QVariantMap{{"text", "kenyan tea"}, {"value", 3}}};
    ChoiceList list;
    list.set(ChoiceList::fromVariantList(plain));
    ChoiceFilter filtered;
    QAbstractItemModelTester tester(&filtered, QAbstractItemModelTester::FailureReportingMode::QtTest);
    filtered.setChoices(kept ? QVariant::fromValue(&list) : QVariant(plain));
    filtered.setValue(value);
    filtered.setFilterText(filter);
    QStringList texts;
    for (int row = 0; row < filtered.count(); ++row) texts.append(filtered.textAt(row));
    QCOMPARE(texts, shown);
    QCOMPARE(filtered.rowCount(), shown.size());
    QCOMPARE(filtered.chosenIndex(), chosenIndex);
    QCOMPARE(filtered.chosenText(), chosenIndex >= 0 ? plain.at(chosenIndex).toMap().value("text").toString() : QString());
    QCOMPARE(filtered.rowOfValue(value), chosenRow);
    if (chosenRow >= 0) QCOMPARE(filtered.valueAt(chosenRow), plain.at(chosenIndex).toMap().value("value"));

    // The same choices again change nothing shown; other ones are followed.
    QSignalSpy reset(&filtered, &QAbstractItemModel::modelReset);
    if (kept) list.set(ChoiceList::fromVariantList(plain));
    else filtered.setChoices(QVariantList(plain));
    QCOMPARE(reset.size(), 0);
    const QVariantList texts2{"Kenya", "Uganda"};
    if (kept) list.set(ChoiceList::fromVariantList(texts2));
    else filtered.setChoices(texts2);
    QCOMPARE(reset.size(), 1);
    filtered.setFilterText(QString());
    QCOMPARE(filtered.count(), 2);
    QCOMPARE(filtered.valueAt(1), QVariant(QStringLiteral("Uganda")));
  }

  // A failed load is kept for the page and said in a red snack bar; opening the
  // page again loads once more, and a page whose list loaded does not.
  void failedLoadReloadsWhenThePageOpensAgain() {
    m_gateway->on("GET", kProjects, FakeResponse::json(500, QJsonObject{{"detail", "Down for maintenance"}}));
    ProjectController* controller = openProjects();
    QTRY_VERIFY(!controller->loading());
    QVERIFY(!controller->loaded());
    QVERIFY(controller->failureText().startsWith("Failed to fetch projects: "));
    QCOMPARE(MessageHub::instance()->snackBar().value("message").toString(), controller->failureText());

    m_gateway->on("GET", kProjects, FakeResponse::json(200, projects({"Alpha"})));
    controller->pageOpened();
    QVERIFY(controller->loading());
    QTRY_VERIFY(!controller->loading());
    QVERIFY(controller->loaded());
    QVERIFY(controller->failureText().isEmpty());
    QCOMPARE(names(controller), QStringList{"Alpha"});

    controller->pageOpened();
    QVERIFY(!controller->loading());
    QCOMPARE(m_gateway->count("GET", kProjects), 2);
  }

  // Only the newest load lands: an older answer (or failure) arriving later
  // changes nothing.
  void newestLoadWins() {
    auto gate = std::make_shared<FakeGate>();
    m_gateway->on("GET", kProjects, FakeResponse::json(500, QJsonObject{{"detail", "old"}}).heldBy(gate));
    ProjectController* controller = openProjects();
    QTRY_COMPARE(gate->waiting(), 1);
    m_gateway->on("GET", kProjects, FakeResponse::json(200, projects({"New"})));
    controller->reload();
    QTRY_COMPARE(names(controller), QStringList{"New"});
    QVERIFY(controller->loading());  // the older load is still out
    gate->open();
    QTRY_VERIFY(!controller->loading());
    QCOMPARE(names(controller), QStringList{"New"});
    QVERIFY(controller->failureText().isEmpty());
  }

  // The route goes while its load runs: its controller is gone, the late
  // answer touches nothing, and nothing is said about it.
  void routeRemovedWhileItsRequestRuns() {
    auto gate = std::make_shared<FakeGate>();
    m_gateway->on("GET", kProjects, FakeResponse::json(500, QJsonObject{{"detail", "late"}}).heldBy(gate));
    QPointer<ProjectController> controller = openProjects();
    QTRY_COMPARE(gate->waiting(), 1);
    MessageHub::instance()->resetForTesting();
    NavigationService::instance()->offAllNamed(QStringLiteral("/dashboard"));
    QTRY_VERIFY(controller.isNull());

    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    gate->open();
    QTest::qWait(200);
    qInstallMessageHandler(previous);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    QVERIFY(MessageHub::instance()->snackBar().value("message").toString().isEmpty());
  }

  // A busy scope takes its flag down on the way out of a failure, and after
  // its controller is gone it touches nothing.
  void busyScopeOnEveryWayOut() {
    auto* controller = new ProjectController;
    BusyCounter counter;
    try {
      BusyScope busy(controller, counter);
      QVERIFY(counter.busy());
      throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    QVERIFY(!counter.busy());
    {
      BusyScope busy(controller, counter);
      delete controller;
    }
    QVERIFY(counter.busy());  // left as it was: its owner is gone
  }

  // An unknown controller type (or a name that is not a controller) gives
  // null and registers nothing; a frame's controller goes with its frame.
  void registryEdges() {
    ControllerRegistry* registry = ControllerRegistry::instance();
    const int before = registry->count();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown controller type"));
    QCOMPARE(registry->put(QStringLiteral("NoSuchController")), nullptr);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown controller type"));
    QCOMPARE(registry->put(QStringLiteral("MessageHub")), nullptr);
    QCOMPARE(registry->count(), before);

    qRegisterMetaType<ProjectController*>();  // as the views' module registers it
    auto* frame = new QObject;
    QPointer<QObject> held = registry->putFor(frame, QStringLiteral("ProjectController"));
    QVERIFY(held);
    QCOMPARE(registry->putFor(frame, QStringLiteral("ProjectController")), held.data());
    registry->clear();  // sign-out leaves a frame's controllers to the frame
    QVERIFY(held);
    delete frame;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(held.isNull());
    QCOMPARE(registry->find(QStringLiteral("ProjectController")), nullptr);
  }

  // A page that reads another page's record shares the controller of the
  // nearest page beneath it; a page being replaced shares nothing, and with
  // none beneath the page has its own.
  void registrySharesFromThePageBeneath() {
    qRegisterMetaType<ProjectController*>();
    ControllerRegistry* registry = ControllerRegistry::instance();
    const QString type = QStringLiteral("ProjectController");
    const auto build = [registry](int route, const std::function<QObject*()>& ask) {
      registry->setBuildingRoute(route);
      QObject* given = ask();
      registry->setBuildingRoute(0);
      return given;
    };
    QObject* root = build(910, [&] { return registry->put(type); });
    QObject* middle = build(915, [&] { return registry->put(type); });
    QCOMPARE(build(920, [&] { return registry->share(type); }), middle);
    QCOMPARE(build(920, [&] { return registry->find(type); }), nullptr);  // the page registered none of its own
    registry->setLeavingRoutes({915});
    QCOMPARE(build(920, [&] { return registry->share(type); }), root);
    registry->setLeavingRoutes({910, 915});
    QObject* own = build(920, [&] { return registry->share(type); });
    registry->setLeavingRoutes({});
    QVERIFY(own != nullptr && own != root && own != middle);
    QCOMPARE(build(920, [&] { return registry->share(type); }), own);  // its own, once it has one
    for (int route : {910, 915, 920}) registry->removeRoute(route);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

QTEST_MAIN(TestListKit)
#include "tst_list_kit.moc"
