// The projects page in the real root view, against the fake gateway: the
// form's messages; a failed load and its retry; the dialogs in the dark
// theme and at 390; the title in the user's language. Its create, edit and
// delete flows are in the record pages' tables.
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/theme/app_notifier.h"
#include "route/navigation_service.h"
#include "support/await_task.h"
#include "support/signed_in_view.h"

#include <QJsonArray>
#include <QMutex>
#include <QQuickItem>
#include <QTest>

#include <memory>

namespace {

// Handlers are registered and requests counted under this same path, so the two cannot drift
// apart.
const QString kProjects = QStringLiteral("/api/projects/");

/// The gateway's projects, shared with its handler threads.
class ProjectStore {
 public:
  // The handlers keep a pointer to this store, so it has to outlive their use by the gateway.
  // Calling this again puts the working answers back after a test has replaced one with a failure;
  // the list itself is left as it was.
  void install(FakeGateway& gateway) {
    gateway.on("GET", kProjects, [this](const RecordedRequest&) {
      QMutexLocker lock(&m_mutex);
      return FakeResponse::json(200, m_list);
    });
    gateway.on("POST", kProjects, [this](const RecordedRequest& request) {
      QMutexLocker lock(&m_mutex);
      const QString name = request.json().value("name").toString();
      // The search for the name and the append below run under one lock, so two requests with the
      // same name cannot both be accepted. The comparison is exact, case included.
      for (const QJsonValue& p : m_list) {
        if (p.toObject().value("name").toString() == name) {
          // The message sits in an array under the field's own key, which is what lets the form
          // show it beneath the name field.
          return FakeResponse::json(400, QJsonObject{{"name", QJsonArray{"A project with this name already exists."}}});
        }
      }
      // The id follows from the list's length: with "p1" added beforehand, the first project
      // created becomes "p2". This stays unique only while seeded ids follow the same numbering
      // and nothing is removed.
      const QJsonObject created{{"id", QStringLiteral("p%1").arg(m_list.size() + 1)},
                                {"name", name},
                                {"description", request.json().value("description")},
                                {"created_at", "2024-05-01T09:30:00Z"}};
      m_list.append(created);
      return FakeResponse::json(201, created);
    });
  }
  // Takes the lock because the test calls it from its own thread. Unlike POST, it does not refuse
  // a name or id already in the list.
  void add(const QString& id, const QString& name) {
    QMutexLocker lock(&m_mutex);
    m_list.append(QJsonObject{{"id", id}, {"name", name}, {"description", "Sample"}, {"created_at", "2024-03-05T14:07:00Z"}});
  }

 private:
  // Guards m_list, which the test's thread and the handler threads both touch.
  QMutex m_mutex;
  QJsonArray m_list;
};

}  // namespace

// Qt Test runs init() before each test and cleanup() after it, so each one starts with a new
// signed-in view and an empty store.
class TestViewProjects : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void dialogShowsTheFormsMessages();
  void failedLoadShowsRetryAndReloadsWhenOpenedAgain();
  void dialogsFitAndReadInTheDarkTheme();
  void titleInTheUsersLanguage();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }
  bool popupOpen(const QString& name) const { return m_view->popupOpen(name); }
  bool popupGone(const QString& name) const { return m_view->popupGone(name); }
  void openProjectsPage();
  // Waits for nothing beyond the menu, since the caller looks for the retry button rather than the
  // loaded card.
  void openProjectsPageExpectingFailure() { QVERIFY(m_app->openByMenu("/projects")); }

  std::unique_ptr<SignedInView> m_app;
  std::unique_ptr<ProjectStore> m_store;
  // This and m_view are borrowed from m_app and set again by each init(); neither may be used once
  // cleanup() has reset it.
  FakeGateway* m_gateway = nullptr;
  ViewHarness* m_view = nullptr;
};

void TestViewProjects::init() {
  m_app = std::make_unique<SignedInView>();
  m_gateway = &m_app->gateway();
  m_store = std::make_unique<ProjectStore>();
  // Installed before start(), so that no request of the starting app can arrive ahead of its
  // handlers.
  m_store->install(*m_gateway);
  m_app->answerStatistics({{"projects", 1}});
  QVERIFY(m_app->start(1280, 800));
  m_view = m_app->view();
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
    // The confirmation is checked at 1280 only; at 390 the round ends with the project dialog.
    if (width < 1280) continue;

    QTRY_VERIFY(shown(anywhere("deleteProject:p1")));
    QVERIFY(m_view->click(anywhere("deleteProject:p1")));
    QVERIFY(m_view->waitForPopup("confirmDialog"));
    faults = m_view->textFitFaults() + m_view->contrastFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    m_view->pressKey(Qt::Key_Escape);
    QTRY_VERIFY(popupGone("confirmDialog"));
  }
  // The notifier is shared by the whole process and outlives m_app, so the theme is put back for
  // whatever runs next.
  AppNotifier::instance()->setThemeMode(AppNotifier::Light);
}

void TestViewProjects::titleInTheUsersLanguage() {
  for (const char* code : {"sw", "es", "fr"}) {
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(code)));
    openProjectsPage();
    // Without this, a missing translation that fell back to English would satisfy the comparison
    // below.
    QVERIFY(Translator::translate("projects") != QStringLiteral("Projects"));
    QTRY_COMPARE(textOf(m_view->findInPage("pageTitle")), Translator::translate("projects"));
  }
  // The other tests compare against English texts, and the language lasts beyond this test's app.
  awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode("en")));
}

void TestViewProjects::cleanup() {
  const QStringList messages = m_app->finish();
  // The app goes before the store its gateway's handlers point into. The messages are checked last
  // because a failing QVERIFY2 returns at once and would skip both resets.
  m_app.reset();
  m_store.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestViewProjects::openProjectsPage() {
  QVERIFY(m_app->openByMenu("/projects"));
  QTRY_VERIFY(shown(anywhere("projectsCard")));
}

void TestViewProjects::dialogShowsTheFormsMessages() {
  m_store->add("p1", "Crop scouting");
  openProjectsPage();
  QTRY_VERIFY(shown(anywhere("editProject:p1")));

  QVERIFY(m_view->click("createProjectButton"));
  QTRY_VERIFY(popupOpen("projectDialog"));
  QVERIFY(m_view->click("projectDialogSave"));
  QTRY_COMPARE(textOf(anywhere("projectNameError")), QStringLiteral("Name is required"));
  // Nothing was sent, so the message above came from the form's own check.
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
  // The gateway recovers only once the failed page is covered, so the project can appear only
  // through a new load.
  m_store->install(*m_gateway);
  const int loads = m_gateway->count("GET", kProjects);
  NavigationService::instance()->toNamed("/projects");
  QTRY_VERIFY(shown(m_view->findInPage("editProject:p1")));
  // Exactly one more: an unchanged count would mean the kept controller did not reload, and two
  // more that it loaded twice.
  QCOMPARE(m_gateway->count("GET", kProjects), loads + 1);
}

QTEST_MAIN(TestViewProjects)
#include "tst_view_projects.moc"
