// The projects page in the real root view, against the fake gateway: the
// dialog opened, typed into and saved, the new row shown; the form's messages;
// a deletion asked first; the title in the user's language.
#include "app_constant.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/theme/app_notifier.h"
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
#include <QTest>

#include <memory>

namespace {

const QString kProjects = QStringLiteral("/api/projects/");

/// The gateway's projects, shared with its handler threads.
class ProjectStore {
 public:
  void install(FakeGateway& gateway) {
    gateway.on("GET", kProjects, [this](const RecordedRequest&) {
      QMutexLocker lock(&m_mutex);
      return FakeResponse::json(200, m_list);
    });
    gateway.on("POST", kProjects, [this](const RecordedRequest& request) {
      QMutexLocker lock(&m_mutex);
      const QString name = request.json().value("name").toString();
      for (const QJsonValue& p : m_list) {
        if (p.toObject().value("name").toString() == name) {
          return FakeResponse::json(400, QJsonObject{{"name", QJsonArray{"A project with this name already exists."}}});
        }
      }
      const QJsonObject created{{"id", QStringLiteral("p%1").arg(m_list.size() + 1)},
                                {"name", name},
                                {"description", request.json().value("description")},
                                {"created_at", "2024-05-01T09:30:00Z"}};
      m_list.append(created);
      return FakeResponse::json(201, created);
    });
    gateway.on("DELETE", kProjects + ":id/", [this](const RecordedRequest& request) {
      QMutexLocker lock(&m_mutex);
      for (qsizetype i = 0; i < m_list.size(); ++i) {
        if (m_list.at(i).toObject().value("id").toString() == request.pathParam("id")) {
          m_list.removeAt(i);
          return FakeResponse::empty(204);
        }
      }
      return FakeResponse::json(404, QJsonObject{{"detail", "Not found."}});
    });
  }
  void add(const QString& id, const QString& name) {
    QMutexLocker lock(&m_mutex);
    m_list.append(QJsonObject{{"id", id}, {"name", name}, {"description", "Sample"}, {"created_at", "2024-03-05T14:07:00Z"}});
  }

 private:
  QMutex m_mutex;
  QJsonArray m_list;
};

}  // namespace

class TestViewProjects : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void createFromTheDialog();
  void dialogShowsTheFormsMessages();
  void deleteAsksFirst();
  void failedLoadShowsRetryAndReloadsWhenOpenedAgain();
  void dialogsFitAndReadInTheDarkTheme();
  void titleInTheUsersLanguage();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }
  bool popupOpen(const QString& name) const { return m_view->popupOpen(name); }
  bool popupGone(const QString& name) const { return m_view->popupGone(name); }
  void openProjectsPage();
  void openProjectsPageExpectingFailure() { NavigationService::instance()->offAllNamed("/projects"); }

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  std::unique_ptr<ProjectStore> m_store;
  std::unique_ptr<ViewHarness> m_view;
};

void TestViewProjects::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  m_store = std::make_unique<ProjectStore>();
  m_store->install(*m_gateway);
  m_gateway->on("POST", "/api/auth/stats/",
                FakeResponse::json(200, QJsonObject{{"projects", 1}, {"image_categories", 0}, {"task_applications", 0},
                                                    {"images", 0}, {"models", 0}, {"predictions", 0},
                                                    {"donate_url", QJsonValue::Null}, {"subscribe_link", ""},
                                                    {"credits", 0}, {"free_credits", 0}, {"total_credits", 0}}));
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  AuthState::setLoggedIn(true);
  m_view = std::make_unique<ViewHarness>();
  QVERIFY(m_view->start(1280, 800));
  // The sign-in page forwards the session to the dashboard first.
  QTRY_COMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/dashboard"));
  ViewHarness::settle(100);
  ViewHarness::clearMessages();
}

// The project dialog and the confirmation, in the dark theme and at 390:
// their texts fit, and the kit's texts and glyphs on them read.
void TestViewProjects::dialogsFitAndReadInTheDarkTheme() {
  m_store->add("p1", "Road signs");
  AppNotifier::instance()->setThemeMode(AppNotifier::Dark);
  for (const int width : {1280, 390}) {
    m_view->resize(width, 800);
    openProjectsPage();
    QVERIFY(m_view->click(anywhere("createProjectButton")));
    QVERIFY(m_view->waitForPopup("projectDialog"));
    QStringList faults = m_view->textFitFaults() + m_view->contrastFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    m_view->pressKey(Qt::Key_Escape);
    QTRY_VERIFY(popupGone("projectDialog"));
    if (width < 1280) continue;

    QTRY_VERIFY(shown(anywhere("deleteProject:p1")));
    QVERIFY(m_view->click(anywhere("deleteProject:p1")));
    QVERIFY(m_view->waitForPopup("confirmDialog"));
    faults = m_view->textFitFaults() + m_view->contrastFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    m_view->pressKey(Qt::Key_Escape);
    QTRY_VERIFY(popupGone("confirmDialog"));
  }
  AppNotifier::instance()->setThemeMode(AppNotifier::Light);
}

void TestViewProjects::titleInTheUsersLanguage() {
  for (const char* code : {"sw", "es", "fr"}) {
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(code)));
    openProjectsPage();
    QVERIFY(Translator::translate("projects") != QStringLiteral("Projects"));
    QTRY_COMPARE(textOf(m_view->findInPage("pageTitle")), Translator::translate("projects"));
  }
  awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode("en")));
}

void TestViewProjects::cleanup() {
  const QStringList messages = ViewHarness::messages();
  m_view.reset();
  m_gateway.reset();
  m_store.reset();
  m_env.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestViewProjects::openProjectsPage() {
  NavigationService::instance()->offAllNamed("/projects");
  QTRY_VERIFY(shown(anywhere("projectsCard")));
}

void TestViewProjects::createFromTheDialog() {
  m_store->add("p1", "Crop scouting");
  openProjectsPage();
  QTRY_VERIFY(shown(anywhere("editProject:p1")));

  QVERIFY(m_view->click("createProjectButton"));
  QTRY_VERIFY(popupOpen("projectDialog"));
  QCOMPARE(textOf(anywhere("projectDialogTitle")), Translator::translate("add_project"));
  QVERIFY(m_view->typeInto("projectNameField", "Fish counts"));
  QVERIFY(m_view->typeInto("projectDescriptionField", "Weekly river samples"));
  QVERIFY(m_view->click("projectDialogSave"));

  QTRY_VERIFY(popupGone("projectDialog"));
  QTRY_VERIFY(shown(anywhere("editProject:p2")));
  const QJsonObject sent = m_gateway->requestsTo("POST", kProjects).value(0).json();
  QCOMPARE(sent, (QJsonObject{{"name", "Fish counts"}, {"description", "Weekly river samples"}}));
  QCOMPARE(MessageHub::instance()->snackBar().value("message").toString(),
           Translator::translate("project_added_successfully"));
  QVERIFY(!shown(anywhere("noProjects")));

  // Opened again, the dialog is empty.
  QVERIFY(m_view->click("createProjectButton"));
  QTRY_VERIFY(popupOpen("projectDialog"));
  QCOMPARE(textOf(anywhere("projectNameField")), QString());
  QCOMPARE(textOf(anywhere("projectDescriptionField")), QString());
}

void TestViewProjects::dialogShowsTheFormsMessages() {
  m_store->add("p1", "Crop scouting");
  openProjectsPage();
  QTRY_VERIFY(shown(anywhere("editProject:p1")));

  QVERIFY(m_view->click("createProjectButton"));
  QTRY_VERIFY(popupOpen("projectDialog"));
  QVERIFY(m_view->click("projectDialogSave"));
  QTRY_COMPARE(textOf(anywhere("projectNameError")), QStringLiteral("Name is required"));
  QCOMPARE(m_gateway->count("POST", kProjects), 0);

  // The gateway's word on the name shows under the field; the dialog stays.
  QVERIFY(m_view->typeInto("projectNameField", "Crop scouting"));
  QVERIFY(m_view->click("projectDialogSave"));
  QTRY_COMPARE(textOf(anywhere("projectNameError")), QStringLiteral("A project with this name already exists."));
  QVERIFY(popupOpen("projectDialog"));
  QVERIFY(!shown(anywhere("projectDialogErrorLine")));

  // Escape closes it, and the next opening starts clean.
  m_view->pressKey(Qt::Key_Escape);
  QTRY_VERIFY(popupGone("projectDialog"));
  QVERIFY(m_view->click("editProject:p1"));
  QTRY_VERIFY(popupOpen("projectDialog"));
  QCOMPARE(textOf(anywhere("projectDialogTitle")), Translator::translate("edit_project"));
  QCOMPARE(textOf(anywhere("projectNameField")), QStringLiteral("Crop scouting"));
  QVERIFY(!shown(anywhere("projectNameError")));
}

void TestViewProjects::deleteAsksFirst() {
  m_store->add("p1", "Crop scouting");
  m_store->add("p2", "Fish counts");
  openProjectsPage();
  QTRY_VERIFY(shown(anywhere("deleteProject:p1")));

  QVERIFY(m_view->click("deleteProject:p1"));
  QTRY_VERIFY(popupOpen("confirmDialog"));
  QVERIFY(m_view->click("confirmCancel"));
  QTRY_VERIFY(popupGone("confirmDialog"));
  QCOMPARE(m_gateway->count("DELETE", kProjects + "p1/"), 0);

  QVERIFY(m_view->click("deleteProject:p1"));
  QTRY_VERIFY(popupOpen("confirmDialog"));
  QVERIFY(m_view->click("confirmYes"));
  QTRY_VERIFY(anywhere("editProject:p1") == nullptr);
  QTRY_VERIFY(shown(anywhere("editProject:p2")));
  QCOMPARE(m_gateway->count("DELETE", kProjects + "p1/"), 1);
}

void TestViewProjects::failedLoadShowsRetryAndReloadsWhenOpenedAgain() {
  m_store->add("p1", "Crop scouting");
  m_gateway->on("GET", kProjects, FakeResponse::json(500, QJsonObject{{"detail", "Down"}}));
  openProjectsPageExpectingFailure();
  QTRY_VERIFY(shown(anywhere("pageRetry")));

  // Retry reloads in place.
  m_store->install(*m_gateway);
  QVERIFY(m_view->click("pageRetry"));
  QTRY_VERIFY(shown(anywhere("editProject:p1")));

  // The same page, its load failed again, opened anew over another page:
  // its controller is kept and loads once more.
  m_gateway->on("GET", kProjects, FakeResponse::json(500, QJsonObject{{"detail", "Down"}}));
  NavigationService::instance()->offAllNamed("/dashboard");
  NavigationService::instance()->toNamed("/projects");
  QTRY_VERIFY(shown(m_view->findInPage("pageRetry")));
  NavigationService::instance()->toNamed("/links");
  m_store->install(*m_gateway);
  const int loads = m_gateway->count("GET", kProjects);
  NavigationService::instance()->toNamed("/projects");
  QTRY_VERIFY(shown(m_view->findInPage("editProject:p1")));
  QCOMPARE(m_gateway->count("GET", kProjects), loads + 1);
}

QTEST_MAIN(TestViewProjects)
#include "tst_view_projects.moc"
