// A load that fails, seen on the page as the user opens it: the failure and a
// Retry stand where the list would, never the page's "nothing yet" text, and
// Retry once the gateway answers again shows the rows. A page's messages leave
// with it: what a failing page said never shows on the next one. With the
// gateway down a page says what failed and why, in the user's language.
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/theme/app_notifier.h"
#include "helpers/utils/message_hub.h"
#include "helpers/utils/request_utils.h"
#include "route/navigation_service.h"
#include "route/route_table.h"
#include "helpers/services/http_client.h"
#include "support/await_task.h"
#include "support/signed_in_view.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

/// A loading page: the route Go to opens, the list it reads, what the
/// gateway answers once it is back, the page's empty text and one of the
/// rows that answer shows.
struct LoadingPage {
  // Serves as the key of loadingPage() and as the name of the data row, so no two entries may
  // share a route. A second one would not be found by the lookup, which stops at the first match.
  QString route;
  QString listPath;
  // Held as a QJsonValue because some lists answer with a bare array and others with an object
  // that wraps the rows in "results".
  QJsonValue answer;
  // Object name of the item that says the list is empty. The tests look it up with findInPage()
  // and treat an item that is absent like one that is hidden.
  QString emptyName;
  // Usually a prefix and the id of the record in `answer`, as "editProject:p1" for the project p1.
  // Change the id in one place and the row is no longer found.
  QString rowName;
  /// Further answers the page needs to show its list (a catalogue beside it).
  QList<std::pair<QString, QJsonValue>> beside;
};

// The id p1 is what the projects entry of loadingPages() expects in its row name "editProject:p1".
QJsonObject failuresProject() {
  return {{"id", "p1"}, {"name", "Crops"}, {"description", "Field trials"}, {"created_at", "2026-11-02T10:00:00Z"}};
}

// Its id 1 belongs to the row name "applicationCard:1". Tests that open one application by its
// route replace the id with 7919 first, so that the record agrees with the id the route carries.
QJsonObject failuresApplication() {
  return {{"id", 1}, {"task_name", "Translation"}, {"task_key", "translation"}, {"name", "Swahili translator"},
          {"description", "Translates letters."}, {"key", "translation"}, {"label", "Text"},
          {"data_link", QJsonValue::Null},
          {"hf_models", QJsonArray{QJsonObject{{"id", "m1"}, {"name", "Base"}, {"training_type", "retrained"},
                                               {"created_at", "2026-01-01T00:00:00Z"}}}},
          {"created_at", "2026-01-01T00:00:00Z"}, {"updated_at", "2026-01-01T00:00:00Z"}};
}

/// The pages, their pictures at `media` (the fake gateway's address of a
/// small picture it serves).
QList<LoadingPage> loadingPages(const QString& media = QString()) {
  // An empty answer in the paged shape, for a page that reads the images list beside its own and
  // needs no rows from it.
  const QJsonObject noPage{{"count", 0}, {"next", QJsonValue::Null}, {"results", QJsonArray{}}};
  QList<LoadingPage> pages;
  // The braces fill LoadingPage in the order its fields are declared: route, list path, answer,
  // empty name, row name, further answers. The last {} says that this page reads nothing besides
  // its list.
  pages.append({"/projects", "/api/projects/", QJsonArray{failuresProject()}, "noProjects", "editProject:p1", {}});
  // The exam's id 5 gives the row name "doExam:5". The metadata is answered too, since the page
  // asks for it on opening, as examChoicesAskedAgain() counts.
  pages.append({"/exam", "/api/exam/",
                QJsonArray{QJsonObject{{"id", 5}, {"subject", "Geography"}, {"topic", "Rivers"},
                                       {"stage_type", "Class"}, {"stage_value", 6},
                                       {"created_at", "2026-12-01T08:00:00Z"}}},
                "noExams", "doExam:5", {{"/api/exam/metadata/", QJsonObject{{"countries", QJsonArray{"Kenya"}}}}}});
  // One row in the paged shape: "count" agrees with the single result and a null "next" says that
  // no page follows. The snapshot is null, so this entry needs no picture address.
  pages.append({"/cameras/predictions", "/api/cameras/predictions/",
                QJsonObject{{"count", 1},
                            {"next", QJsonValue::Null},
                            {"results", QJsonArray{QJsonObject{{"id", 1}, {"camera_id", "gate"},
                                                               {"timestamp", "2026-12-01T08:30:00Z"},
                                                               {"prediction", QJsonObject{{"label", "person"}}},
                                                               {"snapshot", QJsonValue::Null},
                                                               {"created_at", "2026-12-01T08:30:00Z"}}}}},
                "noCameraPredictions", "prediction:1",
                {{"/api/cameras/predictions/configuration-message/", QJsonObject{{"message", "server"}}}}});
  // The thumbnail takes the caller's address. Where `media` is left empty the entry is still good
  // for its route, which is all the data function takes from it.
  pages.append({"/images", "/api/images/",
                QJsonObject{{"count", 1},
                            {"next", QJsonValue::Null},
                            {"results", QJsonArray{QJsonObject{{"id", "i1"}, {"thumbnail", media},
                                                               {"category_name", "Leaf rust"},
                                                               {"uploaded_at", "2026-12-01T08:30:00Z"}}}}},
                "noImages", "deleteImage:i1", {{"/api/image-categories/", QJsonArray{}}}});
  // The list path lies below "/api/images/", which is answered separately as an empty page. The
  // two are distinct requests, and only the longer one is made to fail.
  pages.append({"/generated-images", "/api/images/generated/",
                QJsonObject{{"results", QJsonArray{QJsonObject{{"id", "g1"}, {"image", media},
                                                               {"prompt", "A river"},
                                                               {"thumbnail", media},
                                                               {"generated_at", "2026-12-01T08:30:00Z"}}}}},
                "noGenerated", "deleteGenerated:g1", {{"/api/images/", noPage}}});
  // The row name is that of the request's delete button, so catalogueFailureStaysInItsSection()
  // can click the very item that proves the row is there. The catalogue beside it holds exactly
  // one major service, a number that test counts on.
  pages.append({"/request-service", "/api/services/user-mini-requests/",
                QJsonArray{QJsonObject{{"id", 4}, {"mini_service", 11}, {"mini_service_name", "Camera installation"},
                                       {"major_service_name", "Cameras"}, {"status", "approved"},
                                       {"budget_min", "100.0"}, {"budget_max", "10000.0"},
                                       {"requested_at", "2026-12-01T08:30:00Z"}}},
                "noRequests", "deleteRequest:4",
                {{"/api/services/major-services/",
                  QJsonArray{QJsonObject{{"id", 1}, {"name", "Cameras"}, {"mini_services", QJsonArray{}}}}}}});
  // Two further reads are answered here, the allowed content data with an object and the projects
  // with an array. Each keeps its own shape so that only the list itself can be what fails.
  pages.append({"/task/applications", "/api/model-hub/task-applications/", QJsonArray{failuresApplication()},
                "noApplications", "applicationCard:1",
                {{"/api/model-hub/task-applications/allowed-content-data/", QJsonObject{}},
                 {"/api/projects/", QJsonArray{}}}});
  pages.append({"/data-analytics", "/api/data-studio/datasets/",
                QJsonArray{QJsonObject{{"id", "ds1"}, {"name", "Market sales"}, {"source_type", "csv"},
                                       {"created_at", "2026-11-02T09:00:00Z"}}},
                "noDatasets", "deleteDataset:ds1", {}});
  // The model's input type is "image", in keeping with the route's last part. Keep the two in step
  // when adding an entry for another kind of model.
  pages.append({"/models/image", "/api/model-hub/models/",
                QJsonArray{QJsonObject{{"id", "m1"}, {"name", "Leaf model"}, {"input_type", "image"}, {"scope", "user"},
                                       {"created_at", "2026-03-05T10:00:00Z"}}},
                "noModels", "deleteModel:m1", {}});
  pages.append({"/todolist", "/api/personal/tasks/",
                QJsonArray{QJsonObject{{"id", 7}, {"title", "Water the beans"}, {"description", QJsonValue::Null},
                                       {"due_at", QJsonValue::Null}, {"reminder_at", QJsonValue::Null},
                                       {"is_completed", false}, {"created_at", "2026-12-01T08:00:00Z"}}},
                "noTasks", "editTask:7", {}});
  // The row name here is the table's, with no id in it, unlike the other entries: the table being
  // shown stands as proof that the answer's row arrived.
  pages.append({"/predictions/text", "/api/model-hub/predictions/",
                QJsonObject{{"count", 1},
                            {"next", QJsonValue::Null},
                            {"results", QJsonArray{QJsonObject{{"id", 7}, {"input_data", QJsonObject{{"text", "Habari"}}},
                                                               {"output_data", QJsonObject{{"text", "Hello"}}},
                                                               {"model_name", "Translator"}, {"task_key", "translation"},
                                                               {"input_type", "text"},
                                                               {"created_at", "2026-12-01T08:30:00Z"}}}}},
                "noPredictions", "predictionTable", {{"/api/model-hub/models/", QJsonArray{}}}});
  // The whole list is built anew at each call, so a caller may keep or change what it gets without
  // touching another test's data.
  return pages;
}

// Searches the list from the start and returns a copy of the entry, which outlives the temporary
// list it came from.
LoadingPage loadingPage(const QString& route, const QString& media = QString()) {
  for (const LoadingPage& page : loadingPages(media)) {
    if (page.route == route) return page;
  }
  // An unknown route is a mistake in the test itself, so the program stops here with the route's
  // name rather than going on with an empty page. As qFatal() does not return, no value is needed
  // after it.
  qFatal("no loading page %s", qPrintable(route));
}

/// A picture of two by two pixels, as a gateway serves one.
QByteArray failuresPicture() {
  // A new QImage of this kind has undefined pixels until something is written to them, hence the
  // fill on the next line.
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  // The buffer writes into `bytes` directly, so the array must outlive it; declaring it first sees
  // to that. The format is named in save() because a device, unlike a file name, has no ending to
  // tell it from.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// Goes through a QVariant because QJsonDocument has separate constructors for arrays and objects,
// and `value` may be either. Other kinds of value cannot be the top of a QJsonDocument and would
// lose their content here.
FakeResponse failuresAnswer(const QJsonValue& value) {
  return FakeResponse::text(200, QJsonDocument::fromVariant(value.toVariant()).toJson(QJsonDocument::Compact),
                            "application/json");
}

// Must accept nullptr: many calls pass the result of a lookup straight in, and an item that does
// not exist has to count as not shown.
bool failuresShown(QQuickItem* item) { return ViewHarness::shown(item); }

}  // namespace

// Drives the whole signed-in application against a fake gateway, one fresh SignedInView for each
// data row. A test first registers the gateway's answers, then calls start(), and only then uses
// view() to open a route and look at the page. Later calls to on() for the same path change what
// the next load gets, which is how a gateway fails and comes back. MessageHub, NavigationService
// and Translator are shared singletons or statics, so the hub is reset around each row and
// expected texts are translated at the moment of comparison.
class TestViewLoadFailures : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each data row, not just once per test function. Requests counted in
  // a row therefore start from a new gateway, and counts such as "exactly 1" hold whatever ran
  // before.
  void init() {
    m_app = std::make_unique<SignedInView>();
    // The hub is one instance for the whole process and outlives the application object, so a
    // message from an earlier row would otherwise still be waiting in it.
    MessageHub::instance()->resetForTesting();
  }
  void cleanup() {
    MessageHub::instance()->resetForTesting();
    // The messages are copied out before the application goes, since they are judged only after it
    // is destroyed.
    const QStringList messages = m_app->finish();
    // Comes before the check because a failing QVERIFY2 returns at once. The other way round, a
    // row that failed would leave its application alive after cleanup.
    m_app.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
  }

  void failedFirstLoadOffersRetry_data() {
    // Only the route travels in the data row. Qt Test runs data functions before init(), when
    // m_app is empty, so there is no gateway yet to give the pictures an address; the test looks
    // the full entry up again once there is one.
    QTest::addColumn<QString>("route");
    for (const LoadingPage& page : loadingPages()) QTest::newRow(qPrintable(page.route)) << page.route;
  }
  void failedFirstLoadOffersRetry() {
    QFETCH(QString, route);
    FakeGateway& gateway = m_app->gateway();
    // Registered under "/api/media/picture.png" but addressed below as apiBaseUrl() plus
    // "/media/picture.png": the base address already brings the "/api" part.
    gateway.on("GET", "/api/media/picture.png", FakeResponse::text(200, failuresPicture(), "image/png"));
    const LoadingPage page = loadingPage(route, gateway.apiBaseUrl() + "/media/picture.png");
    for (const auto& [path, answer] : page.beside) gateway.on("GET", path, failuresAnswer(answer));
    // Only the list fails while the reads beside it succeed, so the failure seen on the page can
    // come from nothing but the list.
    gateway.on("GET", page.listPath, FakeResponse::json(500, QJsonObject{{"detail", "The gateway is down."}}));
    // The answers stand before the start, so no request made while the application comes up meets
    // a path without one.
    QVERIFY(m_app->start());
    ViewHarness& view = *m_app->view();

    goTo(route);
    // Waits, because the load ends some time after the route has changed. Once Retry is there the
    // load is over, and the checks that follow can look just once.
    QTRY_VERIFY(failuresShown(view.findInPage("pageRetry")));
    QVERIFY(failuresShown(view.findInPage("pageFailure")));
    QVERIFY(!failuresShown(view.findInPage(page.emptyName)));
    QVERIFY(!failuresShown(view.findInPage(page.rowName)));
    // The title row stays where the page shows it with its list (in the
    // page's content, whichever way it is scrolled).
    QVERIFY(view.waitForFrame());
    // Measures the title in the coordinates of the page's content item, not of the window.
    // Scrolling moves that item and its children together, so it leaves the value unchanged, while
    // a title pushed down by other content would change it.
    const auto titleAt = [&view] {
      QQuickItem* title = view.findInPage("pageTitle");
      return title->mapToItem(view.currentPage()->property("contentItem").value<QQuickItem*>(), QPointF()).y();
    };
    // Taken before Retry is used, while the failure still stands on the page, to be compared with
    // the same measure once the rows are there.
    const qreal failedTitleY = titleAt();

    // Retry from the keyboard: the page brings it into view on its way.
    gateway.on("GET", page.listPath, failuresAnswer(page.answer));
    // Reaching the button by Tab also proves that it takes keyboard focus, which a click would not
    // show.
    QVERIFY(view.tabTo("pageRetry"));
    view.pressKey(Qt::Key_Space);
    QTRY_VERIFY(failuresShown(view.findInPage(page.rowName)));
    QVERIFY(!failuresShown(view.findInPage("pageFailure")));
    QVERIFY(!failuresShown(view.findInPage(page.emptyName)));
    // A frame is awaited so that the layout has settled with the new rows before the title is
    // measured again.
    QVERIFY(view.waitForFrame());
    QCOMPARE(titleAt(), failedTitleY);
  }

  // A page that shows one record, opened by Go to without one, asks for
  // nothing, says so, and its button leads to the page its records are
  // chosen from (the task application's predictions asked for application 0
  // and spun for ever).
  void routeWithoutItsRecord_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("back");
    // Each row gives a route without an id, the translation key of the text expected and the route
    // the button leads to. Both topic pages lead to "/courses" and not to "/course/topics", which
    // needs a course of its own, as the row for the course shows.
    QTest::newRow("task application") << "/task/applications/predictions" << "no_task_application_chosen"
                                      << "/task/applications";
    QTest::newRow("course") << "/course/topics" << "no_course_chosen" << "/courses";
    QTest::newRow("topic's notes") << "/course/topics/notes" << "no_topic_chosen" << "/courses";
    QTest::newRow("topic's exams") << "/course/topics/exams" << "no_topic_chosen" << "/courses";
  }
  void routeWithoutItsRecord() {
    QFETCH(QString, route);
    QFETCH(QString, missing);
    QFETCH(QString, back);
    FakeGateway& gateway = m_app->gateway();
    // Only the lists the buttons lead back to are answered. The pages under test should need no
    // answer at all.
    gateway.on("GET", "/api/courses/", FakeResponse::json(200, QJsonArray{}));
    gateway.on("GET", "/api/model-hub/task-applications/", FakeResponse::json(200, QJsonArray{}));
    QVERIFY(m_app->start());
    ViewHarness& view = *m_app->view();
    // Marks where the requests of the start end, so that only those made after the route was
    // opened are examined.
    const qsizetype before = gateway.requests().size();

    goTo(route);
    QTRY_VERIFY(failuresShown(view.findInPage("pageMissing")));
    // Expects the translation of the key rather than fixed words, so the check follows whatever
    // language the application runs in.
    QCOMPARE(textOf(view.findInPage("pageMissingText")), Translator::translate(missing));
    QVERIFY(!failuresShown(view.findInPage("pageSpinner")));
    // Gives a request sent late the time to arrive. Looking at once could pass simply because
    // nothing had been sent yet.
    ViewHarness::settle(100);
    const QList<RecordedRequest> asked = gateway.requests().mid(before);
    // Other requests are allowed; what must not appear is an id of 0, standing for a record that
    // was never chosen. "/api/courses/0/topics/" would be caught by its "/0/" and a predictions
    // request by the query value tai=0.
    for (const RecordedRequest& request : asked) {
      QVERIFY2(!request.path.contains("/0/") && request.queryValue("tai") != "0", qPrintable(request.path));
    }

    QVERIFY(view.tabTo("pageMissingBack"));
    view.pressKey(Qt::Key_Space);
    // Compared with retries, as the route may change a little after the key press.
    QTRY_COMPARE(NavigationService::instance()->currentPath(), back);
  }

  // A page whose record the gateway does not have (answered 404: deleted
  // meanwhile, or a route with a stale id) says the record is not there and
  // leads back to its list, where it offered only a Retry that asked for the
  // same 404 (or, for a dataset, a text with no way on).
  void routeToARecordNotThere_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("back");
    // Routes carry numeric ids in encoded form, while the gateway is asked with the plain number.
    // Each row therefore pairs the encoded id in its route with 999999 in the request path.
    const QString id = NavigationService::encodeRouteId(999999);
    QTest::newRow("task application") << "/task/applications/predictions?s=" + id
                                      << "/api/model-hub/task-applications/999999" << "task_application_not_there"
                                      << "/task/applications";
    QTest::newRow("course") << "/course/topics?s=" + id << "/api/courses/999999/topics/" << "course_not_there"
                            << "/courses";
    QTest::newRow("topic's notes") << "/course/topics/notes?s=" + id << "/api/courses/topics/999999/notes/"
                                   << "topic_not_there" << "/courses";
    QTest::newRow("topic's exams") << "/course/topics/exams?s=" + id << "/api/courses/topics/999999/exams/"
                                   << "topic_not_there" << "/courses";
    // Dataset ids are texts that stand in the route's path as they are, so "ds9" appears unchanged
    // in both the route and the request.
    QTest::newRow("dataset") << "/data-analytics/ds9" << "/api/data-studio/datasets/ds9/versions/"
                             << "dataset_not_found" << "/data-analytics";
    QTest::newRow("dataset version") << "/data-analytics/version/v9" << "/api/data-studio/datasets/versions/v9/"
                                     << "dataset_version_no_found" << "/data-analytics";
  }
  void routeToARecordNotThere() {
    QFETCH(QString, route);
    QFETCH(QString, asked);
    QFETCH(QString, missing);
    QFETCH(QString, back);
    FakeGateway& gateway = m_app->gateway();
    gateway.on("GET", "/api/courses/", FakeResponse::json(200, QJsonArray{}));
    gateway.on("GET", "/api/model-hub/task-applications/", FakeResponse::json(200, QJsonArray{}));
    gateway.on("GET", "/api/model-hub/task-applications/allowed-content-data/", FakeResponse::json(200, QJsonObject{}));
    gateway.on("GET", "/api/data-studio/datasets/", FakeResponse::json(200, QJsonArray{}));
    gateway.on("GET", "/api/model-hub/predictions/",
               FakeResponse::json(200, QJsonObject{{"count", 0}, {"next", QJsonValue::Null}, {"results", QJsonArray{}}}));
    // Only the one record is missing. The lists registered above succeed, so the page the button
    // leads back to loads without a failure of its own.
    gateway.on("GET", asked, FakeResponse::json(404, QJsonObject{{"detail", "Not found."}}));
    QVERIFY(m_app->start());
    ViewHarness& view = *m_app->view();

    // Navigates through the service directly, without the Go to dialog, as a link inside the
    // application would.
    NavigationService::instance()->toNamed(route);
    QTRY_VERIFY(failuresShown(view.findInPage("pageMissing")));
    // Exactly one request: a 404 is a final answer here, and asking again on its own would make
    // this 2.
    QCOMPARE(gateway.count("GET", asked), 1);
    QCOMPARE(textOf(view.findInPage("pageMissingText")), Translator::translate(missing));
    // The missing record's notice has to replace the ordinary failure, not stand beside it, so
    // neither a Retry nor a spinner may be left.
    QVERIFY(!failuresShown(view.findInPage("pageRetry")));
    QVERIFY(!failuresShown(view.findInPage("pageSpinner")));

    QVERIFY(view.tabTo("pageMissingBack"));
    view.pressKey(Qt::Key_Space);
    QTRY_COMPARE(NavigationService::instance()->currentPath(), back);
  }

  // A page that loads by an id of its route asks again, on its own Retry and
  // on its refresh glyph, for what its first load asked for: never for a
  // record it holds, which may not have come (the task application's
  // predictions, its application failing once, were asked for with no
  // application: the page listed, and deleted, every application's).
  void retryAsksForTheFirstLoadsRecords_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("failing");  // answered 500, every time
    QTest::addColumn<QString>("retryIn");  // what holds the Retry ("" the page)
    QTest::addColumn<QString>("refresh");  // the refresh glyph ("" none)
    // The encoded 7919 in the route must match the plain 7919 in the request paths below and in
    // the record the test builds. Changing one of them alone would make the page ask for a path
    // the test does not watch.
    const QString application = "/task/applications/predictions?s=" + NavigationService::encodeRouteId(7919);
    const QString course = "?s=" + NavigationService::encodeRouteId(12);
    const QString topic = "?s=" + NavigationService::encodeRouteId(5);
    QTest::newRow("task application") << application << "/api/model-hub/task-applications/7919" << ""
                                      << "refreshPrediction";
    // The same route as the row above with the other of its two reads failing: the application
    // arrives and its history does not. The Retry is then sought inside "taskAppHistory" instead
    // of anywhere on the page.
    QTest::newRow("task application's history") << application << "/api/model-hub/predictions/"
                                                << "taskAppHistory" << "refreshPrediction";
    QTest::newRow("dataset") << "/data-analytics/ds1" << "/api/data-studio/datasets/ds1/versions/" << "" << "";
    QTest::newRow("dataset version") << "/data-analytics/version/v1" << "/api/data-studio/datasets/versions/v1/" << ""
                                     << "";
    QTest::newRow("course") << "/course/topics" + course << "/api/courses/12/topics/" << "" << "refreshTopics";
    QTest::newRow("topic's notes") << "/course/topics/notes" + topic << "/api/courses/topics/5/notes/" << ""
                                   << "refreshNotes";
    QTest::newRow("topic's exams") << "/course/topics/exams" + topic << "/api/courses/topics/5/exams/" << ""
                                   << "refreshExams";
    // Its refresh lists every exam, as the page says it does.
    QTest::newRow("one exam") << "/exam?s=" + NavigationService::encodeRouteId(5) << "/api/exam/" << "" << "";
  }
  void retryAsksForTheFirstLoadsRecords() {
    QFETCH(QString, route);
    QFETCH(QString, failing);
    QFETCH(QString, retryIn);
    QFETCH(QString, refresh);
    const QJsonObject noPage{{"count", 0}, {"next", QJsonValue::Null}, {"results", QJsonArray{}}};
    // The shared record has id 1, so it is changed to the id this test's route asks for.
    QJsonObject application = failuresApplication();
    application["id"] = 7919;
    FakeGateway& gateway = m_app->gateway();
    gateway.on("GET", "/api/model-hub/task-applications/", FakeResponse::json(200, QJsonArray{}));
    gateway.on("GET", "/api/model-hub/task-applications/allowed-content-data/", FakeResponse::json(200, QJsonObject{}));
    gateway.on("GET", "/api/model-hub/task-applications/7919", FakeResponse::json(200, application));
    gateway.on("GET", "/api/model-hub/predictions/", FakeResponse::json(200, noPage));
    gateway.on("GET", "/api/projects/", FakeResponse::json(200, QJsonArray{}));
    gateway.on("GET", "/api/exam/metadata/", FakeResponse::json(200, QJsonObject{{"countries", QJsonArray{"Kenya"}}}));
    // Must stay the last registration. In two rows `failing` is a path answered with 200 just
    // above, for instance the predictions in the history row, and the 500 has to take that
    // answer's place.
    gateway.on("GET", failing, FakeResponse::json(500, QJsonObject{{"detail", "The gateway is down."}}));
    QVERIFY(m_app->start());
    ViewHarness& view = *m_app->view();
    // Turns the requests from position `from` onwards into texts that can be compared, method,
    // path and query in one. A request without a query still gets its question mark, as in "GET
    // /api/data-studio/datasets/ds1/versions/?", and askedAgain() relies on that mark to find the
    // end of a path.
    const auto asked = [&gateway](qsizetype from) {
      QStringList sent;
      for (const RecordedRequest& request : gateway.requests().mid(from)) {
        QStringList query;
        for (const auto& [key, value] : request.query) query.append(key + "=" + value);
        sent.append(request.method + " " + request.path + "?" + query.join('&'));
      }
      return sent;
    };
    // Looked up afresh at each call instead of being kept, since the page may replace the button
    // between loads. A button that exists but is hidden counts as none, so a result other than
    // nullptr can be clicked.
    const auto retry = [&view, &retryIn]() -> QQuickItem* {
      QQuickItem* holder = retryIn.isEmpty() ? view.currentPage() : view.findInPage(retryIn);
      QQuickItem* button = holder != nullptr ? holder->findChild<QQuickItem*>("pageRetry") : nullptr;
      return failuresShown(button) ? button : nullptr;
    };
    // Once the failing record was asked for again and the page says so.
    const auto failedAgain = [&](int times) { return gateway.count("GET", failing) == times && retry() != nullptr; };

    // Position before the page opens, so that `first` holds the page's own requests and none from
    // the start.
    const qsizetype opened = gateway.requests().size();
    QVERIFY(m_app->goTo(route));
    // Waits for both the request and the visible Retry. When the button shows, the first load has
    // failed and `first` can be recorded.
    QTRY_VERIFY(failedAgain(1));
    const QStringList first = asked(opened);
    // Checks two things: the failing read is among the new requests with the very query it had at
    // first, and nothing is asked that the first load did not ask. A request that lost its
    // application's id from the query would be a text unknown to `first` and fail.
    const auto askedAgain = [&](const QString& by, qsizetype from) {
      const QStringList again = asked(from);
      // The leading space and the closing question mark pin the whole path. For the exam row "
      // /api/exam/?" matches "GET /api/exam/?" but not the request for "/api/exam/metadata/". Were
      // nothing found, value(0) would be an empty text, which no recorded request equals, so the
      // check fails as it should.
      QVERIFY2(again.contains(first.filter(" " + failing + "?").value(0)), qPrintable(by + ": " + again.join(", ")));
      for (const QString& request : again) {
        QVERIFY2(first.contains(request), qPrintable(by + " asked " + request + "; the first load: " + first.join(", ")));
      }
    };

    qsizetype from = gateway.requests().size();
    // The button may lie below the visible part of the page, so it is scrolled to before the
    // click.
    QVERIFY(view.scrollIntoSight(retry()) && view.click(retry()));
    // The count of 2 matters: the Retry of the first failure could still be on the page, and its
    // presence alone would not prove that a second load had ended.
    QTRY_VERIFY(failedAgain(2));
    askedAgain("Retry", from);
    // A failed check inside the askedAgain lambda returns only from the lambda, so the test asks
    // here whether one has failed. It also ends here for pages without a refresh glyph to try.
    if (refresh.isEmpty() || QTest::currentTestFailed()) return;
    from = gateway.requests().size();
    QVERIFY(view.scrollIntoSight(view.findInPage(refresh)) && view.click(view.findInPage(refresh)));
    QTRY_VERIFY(failedAgain(3));
    askedAgain("refresh", from);
  }

  // A failed load is said in the page's own words whatever its cause: a
  // status the gateway answered, an answer that is not JSON or of another
  // shape, or no answer in time; the cause after them where the page names
  // one, none where it does not. On the page and in its snack bar alike (an
  // answer that did not read said only "Exception: The gateway's answer is
  // not JSON", where a 500 named the list that failed).
  void failedLoadInThePagesWords_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("list");   // the read that fails
    QTest::addColumn<QString>("words");  // "{key}" a translated text, "%1" the cause
    // These ids appear again as plain numbers in the request paths of the rows, 5 for the topic
    // and 7919 for the application.
    const QString topic = "?s=" + NavigationService::encodeRouteId(5);
    const QString application = "?s=" + NavigationService::encodeRouteId(7919);
    // Takes the texts as QString so that rows may join a route with an encoded id or pass a plain
    // literal alike.
    const auto row = [](const char* name, const QString& route, const QString& list, const QString& words) {
      QTest::newRow(name) << route << list << words;
    };
    // The phrases are compared letter for letter, with their colons and spaces. Some put
    // "Exception:" before the translated text and others after it, so a new row has to copy what
    // its page really says.
    row("projects", "/projects", "/api/projects/", "{failed_to_fetch_projects}: Exception: %1");
    row("image categories", "/image-categories", "/api/image-categories/",
        "Exception: {failed_to_load_image_categories}: %1");
    row("images", "/images", "/api/images/", "{failed_to_fetch_images} Exception: %1");
    row("generated images", "/generated-images", "/api/images/generated/", "Exception: {failed_to_fetch_ai_images}: %1");
    row("models", "/models/text", "/api/model-hub/models/", "{failed_to_fetch_models} Exception: %1");
    row("predictions", "/predictions/text", "/api/model-hub/predictions/", "Exception: {failed_to_fetch_prediction}: %1");
    row("study tools", "/education", "/api/model-hub/predictions/", "Exception: {failed_to_fetch_prediction}: %1");
    row("servers", "/processors", "/api/processors/", "{failed_to_fetch_servers}: Exception: %1");
    row("roles", "/business/roles", "/api/auth/business-roles/", "Exception: {failed_to_load_roles}: %1");
    row("users", "/business/users", "/api/auth/business-users/", "Exception: {failed_to_load_users}: %1");
    row("camera predictions", "/cameras/predictions", "/api/cameras/predictions/",
        "{failed_to_fetch_camera_predictions}: Exception: %1");
    row("task applications", "/task/applications", "/api/model-hub/task-applications/",
        "{failed_to_fetch_task_applications}: Exception: %1");
    // Shares its route with the next row. One fails the application itself, the other its
    // predictions, and each read has words of its own.
    row("task application", "/task/applications/predictions" + application, "/api/model-hub/task-applications/7919",
        "{failed_to_fetch_task_application}: Exception: %1");
    row("task application's history", "/task/applications/predictions" + application, "/api/model-hub/predictions/",
        "Exception: {failed_to_fetch_prediction}: %1");
    row("exams", "/exam", "/api/exam/", "Exception: {failed_to_fetch_exams}: %1");
    // With no "%1" in it, the expected text is the same for all four causes: the page names none.
    row("weather", "/weather", "/api/weather/logs/", "{failed_to_fetch_weather}");
    // This row and the next open the same page and fail one of its two lists each, the other being
    // answered with an empty array. So just one failure stands on the page, and the lookup by
    // "pageFailureText" is not ambiguous.
    row("services", "/request-service", "/api/services/major-services/", "{error_occurred_while_fetching_services}");
    row("service requests", "/request-service", "/api/services/user-mini-requests/",
        "{error_occurred_while_fetching_user_requests}");
    row("courses", "/courses", "/api/courses/", "{failed_to_fetch_courses}: Exception: %1");
    row("topics", "/course/topics?s=" + NavigationService::encodeRouteId(12), "/api/courses/12/topics/",
        "{failed_to_fetch_course_topics}: Exception: %1");
    row("topic's notes", "/course/topics/notes" + topic, "/api/courses/topics/5/notes/",
        "{failed_to_fetch_topic_notes}: Exception: %1");
    row("topic's exams", "/course/topics/exams" + topic, "/api/courses/topics/5/exams/",
        "{failed_to_fetch_topic_exams}: Exception: %1");
    row("today's notes and exams", "/today-notes-exams", "/api/courses/notes-exams/today/",
        "{failed_to_fetch_todays_notes_and_exams}: Exception: %1");
    row("notifications", "/notifications", "/api/notifications/", "{error_occurred_while_fetching_notifications}");
    row("outfits", "/outfits", "/api/personal/outfits/", "{failed_to_fetch_outfits} : Exception: %1");
    row("recipes", "/recipes", "/api/personal/recipes/", "{failed_to_fetch_recipes} : Exception: %1");
    row("expenses", "/expenses", "/api/personal/expenses/", "{failed_to_fetch_expenses} : Exception: %1");
    // The space at the front belongs to the expected text, which is compared whole. Trimming it
    // here would make the row fail.
    row("to-dos", "/todolist", "/api/personal/tasks/", " {failed_to_fetch_tasks} : Exception: %1");
    row("datasets", "/data-analytics", "/api/data-studio/datasets/", "Exception: {failed_to_fetch_datasets}: %1");
    row("dataset", "/data-analytics/ds1", "/api/data-studio/datasets/ds1/versions/",
        "Exception: {failed_to_fetch_dataset_versions}: %1");
    row("dataset version", "/data-analytics/version/v1", "/api/data-studio/datasets/versions/v1/",
        "Exception: {failed_to_fetch_version_details}: %1");
    row("FAQs", "/pages/faqs", "/api/faq/", "{failed_to_fetch_faqs}: Exception: %1");
  }
  void failedLoadInThePagesWords() {
    QFETCH(QString, route);
    QFETCH(QString, list);
    QFETCH(QString, words);
    const QJsonObject noPage{{"count", 0}, {"next", QJsonValue::Null}, {"results", QJsonArray{}}};
    QJsonObject application = failuresApplication();
    application["id"] = 7919;
    FakeGateway& gateway = m_app->gateway();
    // What the pages read beside their lists.
    for (const char* path : {"/api/projects/", "/api/image-categories/", "/api/model-hub/models/",
                                "/api/model-hub/task-applications/", "/api/services/major-services/",
                                "/api/services/user-mini-requests/", "/api/auth/business-roles/",
                                "/api/auth/business-permissions/", "/api/model-hub/tasks/",
                                "/api/model-hub/supervised-model-algorithms/", "/api/model-hub/model-identifiers/"}) {
      // Good answers for whatever a page reads besides the list under test. The loop over causes
      // later registers the failing answer for `list`, which may be one of these paths.
      gateway.on("GET", path, FakeResponse::json(200, QJsonArray{}));
    }
    gateway.on("GET", "/api/model-hub/task-applications/allowed-content-data/", FakeResponse::json(200, QJsonObject{}));
    gateway.on("GET", "/api/model-hub/task-applications/7919", FakeResponse::json(200, application));
    gateway.on("GET", "/api/model-hub/predictions/", FakeResponse::json(200, noPage));
    gateway.on("GET", "/api/images/", FakeResponse::json(200, noPage));
    gateway.on("GET", "/api/exam/metadata/", FakeResponse::json(200, QJsonObject{{"countries", QJsonArray{"Kenya"}}}));
    for (const char* path : {"/api/cameras/predictions/configuration-message/", "/api/processors/configuration-message/"})
      gateway.on("GET", path, FakeResponse::json(200, QJsonObject{{"message", "Run the server."}}));
    // The business pages need a business account with the rights to view roles and users, and it
    // has to be in place before the application starts.
    if (route.startsWith("/business/")) m_app->signInAsBusiness({"roles.view", "users.view"});
    QVERIFY(m_app->start());
    ViewHarness& view = *m_app->view();
    // The transfer time-out is static in HttpClient and would stay shortened for later tests. The
    // guard puts the old value back on every way out, including the early return of a failed
    // check.
    const auto restore = qScopeGuard([timeout = HttpClient::transferTimeout()] { HttpClient::setTransferTimeout(timeout); });

    // What the snack bars said, at the top or the bottom, titled or not.
    QStringList said;
    // Context object for the connections below: they end when it is destroyed. It is declared
    // after `said`, so it goes first and no handler can write to a list that is already gone.
    QObject listening;
    MessageHub* hub = MessageHub::instance();
    for (auto changed : {&MessageHub::snackBarChanged, &MessageHub::titledSnackBarChanged,
                         &MessageHub::bottomTitledSnackBarChanged}) {
      // Each of the three signals runs the same handler, which reads all three bars. A bar that is
      // still visible is thus seen repeatedly, and the test on `said` keeps each text once.
      QObject::connect(hub, changed, &listening, [hub, &said] {
        for (const QVariantMap& bar : {hub->snackBar(), hub->titledSnackBar(), hub->bottomTitledSnackBar()}) {
          if (bar.value("visible").toBool() && !said.contains(bar.value("message").toString()))
            said.append(bar.value("message").toString());
        }
      });
    }
    // Turns a row's pattern into the text the page should show, all but its cause. In
    // "{failed_to_fetch_projects}: Exception: %1" the braces and the key between them give way to
    // the translation, while "%1" stays for each cause to fill.
    QString phrased = words;
    static const QRegularExpression key(QStringLiteral("\\{([a-z_]+)\\}"));
    // The matches are taken from `words` and the replacements made in `phrased`, so changing the
    // text does not disturb the search. Capture 0 includes the braces, capture 1 is the bare key.
    for (const QRegularExpressionMatch& found : key.globalMatch(words))
      phrased.replace(found.captured(0), Translator::translate(found.captured(1)));

    // One way for a load to fail: a name for the failure report, what the gateway does, and the
    // words that should take the place of "%1".
    struct Cause {
      const char* name;
      FakeResponse answer;
      QString words;
    };
    // Four causes, the time-out last because it shortens the time limit for what follows. A body
    // of "null" is valid JSON yet neither a list nor an object, which sets it apart from the HTML
    // page. The last answer waits on a gate that this test does not open, so only the time limit
    // can end that load.
    const QList<Cause> causes{
        {"500", FakeResponse::json(500, QJsonObject{}), Utils::statusWords(500)},
        {"not JSON", FakeResponse::text(200, "<html><body>Sign in</body></html>", "text/html"), Utils::answerNotJson()},
        {"wrong shape", FakeResponse::text(200, "null", "application/json"), Utils::answerWrongShape()},
        {"time-out", FakeResponse::json(200, QJsonArray{}).heldBy(std::make_shared<FakeGate>()),
         Translator::translate("network_timed_out")}};
    const QList<RouteEntry> routes = getPageRoute();
    // Compares the whole route, so one carrying an id after "?s=" does not match a plain menu
    // entry and is opened by goTo() instead.
    const bool inMenu = std::any_of(routes.cbegin(), routes.cend(),
                                    [&route](const RouteEntry& entry) { return entry.path == route && entry.menu; });
    // All causes run on one open page. The first opens it and each later one goes through Retry,
    // which also shows that a new cause replaces the words of the one before.
    for (const Cause& cause : causes) {
      gateway.on("GET", list, cause.answer);
      hub->resetForTesting();
      // Emptied after the hub's reset, so that anything heard during the reset is dropped as well.
      // Each cause then has to be said anew.
      said.clear();
      // Zero means that nothing has read the list so far, so the page is still to be opened. Any
      // other number means that it stands there with its Retry.
      const int asked = gateway.count("GET", list);
      // Set only for the held answer: the other causes are answered and keep the usual limit. One
      // second keeps the wait short, within the time the retrying checks below allow.
      if (cause.answer.gate) HttpClient::setTransferTimeout(std::chrono::milliseconds(1000));
      if (asked == 0) {
        QVERIFY(inMenu ? m_app->openByMenu(route) : m_app->goTo(route));
      } else {
        QQuickItem* retry = view.findInPage("pageRetry");
        QVERIFY(view.scrollIntoSight(retry) && view.click(retry));
      }
      // Works on a copy, because replace() changes the text it is called on and `phrased` is
      // needed for the next cause. A pattern without "%1" comes out unchanged.
      const QString expected = QString(phrased).replace("%1", cause.words);
      // The higher count proves that this cause's own request was sent, which matters where the
      // words are the same for all causes. On failure the report names the cause and lists what
      // the bars did say.
      QTRY_VERIFY2(gateway.count("GET", list) > asked && said.contains(expected),
                   qPrintable(QString("%1: said %2").arg(cause.name, said.join(" | "))));
      // The page and its snack bar must agree to the letter, so the same expected text serves
      // both.
      QTRY_COMPARE(textOf(view.findInPage("pageFailureText")), expected);
    }
  }

  // The exam generator's choices that failed to load are asked for again
  // when the dialog opens again, by its Retry and by the page's refresh.
  void examChoicesAskedAgain() {
    // Requests for this one path are the measure of the whole test. The count runs 1 for the
    // page's opening, 2 for the dialog's, 3 for its Retry and 4 for the page's refresh, then stays
    // at 4.
    const QString metadata = QStringLiteral("/api/exam/metadata/");
    FakeGateway& gateway = m_app->gateway();
    // The list of exams itself loads, though empty, so the only failure in play is that of the
    // choices.
    gateway.on("GET", "/api/exam/", FakeResponse::json(200, QJsonArray{}));
    gateway.on("GET", metadata, FakeResponse::json(500, QJsonObject{}));
    QVERIFY(m_app->start());
    ViewHarness& view = *m_app->view();
    QVERIFY(m_app->openByMenu("/exam"));
    QTRY_COMPARE(gateway.count("GET", metadata), 1);
    const auto open = [&view] {
      // A failed check in this lambda leaves only the lambda; the test goes on and its next count
      // or lookup has to catch it.
      QVERIFY(view.click(view.findInPage("generateExamButton")));
      QVERIFY(view.waitForPopup("generateDialog"));
    };
    const auto close = [&view] {
      view.pressKey(Qt::Key_Escape);
      // Waits until the dialog has gone, as the page's buttons are clicked next and opening it
      // again needs it closed.
      QTRY_VERIFY(view.popupGone("generateDialog"));
    };

    // Opened after the failure: asked again, and failing, why with Retry.
    open();
    QTRY_COMPARE(gateway.count("GET", metadata), 2);
    QTRY_VERIFY(failuresShown(view.find("generateFailure")));
    QVERIFY(!failuresShown(view.find("generateSpinner")));
    QVERIFY(!failuresShown(view.find("examCountryField")));
    // Looked up inside "generateFailure" because "pageRetry" is a name shared by the pages' own
    // failures.
    QVERIFY(view.click(view.find("generateFailure")->findChild<QQuickItem*>("pageRetry")));
    QTRY_COMPARE(gateway.count("GET", metadata), 3);
    close();

    // The page's refresh asks again; then the dialog shows the form.
    gateway.on("GET", metadata, FakeResponse::json(200, QJsonObject{{"countries", QJsonArray{"Kenya"}}}));
    // The refresh is clicked with the dialog closed, which shows that the page itself asks for the
    // choices again and not just the dialog.
    QVERIFY(view.click(view.findInPage("refreshExams")));
    QTRY_COMPARE(gateway.count("GET", metadata), 4);
    open();
    QTRY_VERIFY(failuresShown(view.find("examCountryField")));
    QVERIFY(!failuresShown(view.find("generateFailure")));
    close();
    // Loaded, they are not asked for again.
    open();
    // Time for an unwanted request to show itself. Without the pause the count could be 4 merely
    // because the fifth had not arrived yet.
    ViewHarness::settle(100);
    QCOMPARE(gateway.count("GET", metadata), 4);
    close();
  }

  // A list that loaded empty and then failed to load again shows the failure,
  // not "nothing yet"; one that shows rows keeps them.
  void failedReloadOfAnEmptyList() {
    const QString path = QStringLiteral("/api/data-studio/datasets/");
    FakeGateway& gateway = m_app->gateway();
    // First of the three states the list passes through: loaded and empty, failed with nothing to
    // show, then filled and failing once more.
    gateway.on("GET", path, FakeResponse::json(200, QJsonArray{}));
    QVERIFY(m_app->start());
    ViewHarness& view = *m_app->view();
    goTo("/data-analytics");
    QTRY_VERIFY(failuresShown(view.findInPage("noDatasets")));

    gateway.on("GET", path, FakeResponse::json(500, QJsonObject{}));
    QVERIFY(view.click(view.findInPage("refreshDatasets")));
    // Once Retry shows, the empty text must be gone: the earlier empty answer no longer says
    // anything about what the gateway holds.
    QTRY_VERIFY(failuresShown(view.findInPage("pageRetry")));
    QVERIFY(!failuresShown(view.findInPage("noDatasets")));

    // Borrows the answer from the table of pages, whose dataset ds1 gives the row
    // "deleteDataset:ds1" awaited below.
    gateway.on("GET", path, failuresAnswer(loadingPage("/data-analytics").answer));
    QVERIFY(view.click(view.findInPage("pageRetry")));
    QTRY_VERIFY(failuresShown(view.findInPage("deleteDataset:ds1")));
    gateway.on("GET", path, FakeResponse::json(500, QJsonObject{}));
    // Counted before the refresh, so that the wait below can tell the failing reload from the
    // loads that went before.
    const int asked = gateway.count("GET", path);
    QVERIFY(view.click(view.findInPage("refreshDatasets")));
    // The rows are on the page already, so waiting for them alone would pass before the reload had
    // begun. The higher count and the missing spinner together say that it has been sent and has
    // ended.
    QTRY_VERIFY(gateway.count("GET", path) > asked && !view.findInPage("pageSpinner"));
    QTRY_VERIFY(failuresShown(view.findInPage("deleteDataset:ds1")));
    QVERIFY(!failuresShown(view.findInPage("pageFailure")));
  }

  // The service catalogue's failure stands in its own section, in its own
  // words: the user's requests beside it stay, with their delete buttons, and
  // Retry brings the catalogue once the gateway answers.
  void catalogueFailureStaysInItsSection() {
    const LoadingPage page = loadingPage("/request-service");
    const QString catalogue = QStringLiteral("/api/services/major-services/");
    FakeGateway& gateway = m_app->gateway();
    gateway.on("GET", page.listPath, failuresAnswer(page.answer));
    // The path is the list's with the request's id 4 and a closing slash, the same id as in the
    // row name "deleteRequest:4".
    gateway.on("DELETE", page.listPath + "4/", FakeResponse::empty(204));
    // Fails the catalogue only. The good answer kept in page.beside is left unregistered until the
    // end of the test.
    gateway.on("GET", catalogue, FakeResponse::json(500, QJsonObject{{"detail", "The gateway is down."}}));
    QVERIFY(m_app->start());
    ViewHarness& view = *m_app->view();
    QVERIFY(m_app->openByMenu("/request-service"));

    QTRY_VERIFY(failuresShown(view.findInPage("catalogueFailure")));
    QTRY_VERIFY(failuresShown(view.findInPage(page.rowName)));
    // Read from inside the section, so the words checked are the catalogue's own and not those of
    // another failure on the page.
    QCOMPARE(view.findInPage("catalogueFailure")->findChild<QQuickItem*>("pageFailureText")->property("text").toString(),
             Translator::translate("error_occurred_while_fetching_services"));
    QVERIFY(failuresShown(view.findInPage("requestsTitle")));

    // Clicking the row's name deletes the request, since the item of that name is its delete
    // button.
    QVERIFY(view.click(view.findInPage(page.rowName)));
    QTRY_COMPARE(gateway.count("DELETE", page.listPath + "4/"), 1);
    // The gateway would still list request 4 if asked, so the empty text can appear only if the
    // page drops the row itself after the 204.
    QTRY_VERIFY(failuresShown(view.findInPage(page.emptyName)));
    QVERIFY(failuresShown(view.findInPage("catalogueFailure")));

    // Registers the catalogue's good answer, the one entry that the request page keeps in
    // `beside`.
    for (const auto& [path, answer] : page.beside) gateway.on("GET", path, failuresAnswer(answer));
    QVERIFY(view.click(view.findInPage("catalogueFailure")->findChild<QQuickItem*>("pageRetry")));
    QTRY_VERIFY(!failuresShown(view.findInPage("catalogueFailure")));
    // One major service was sent, hence a count of 1. This shows that the section holds the
    // answer's content, not merely that the failure has gone.
    QTRY_COMPARE(view.findInPage("catalogue")->property("count").toInt(), 1);
  }

  // Nothing the gateway sends is drawn as markup: a page answered in its
  // place reads as its status, never as its heading and link, and a record's
  // text holding markup shows as written. No picture a text names is fetched.
  void gatewayMarkupReadsAsPlainWords() {
    FakeGateway& gateway = m_app->gateway();
    const QString path = QStringLiteral("/api/data-studio/datasets/");
    // The picture lies on the fake gateway, outside "/api", so that fetching it would leave a
    // request to count at the end.
    const QByteArray picture = (gateway.baseUrl() + "/elsewhere/pixel.png").toUtf8();
    // Served as a real picture, so a fetch would go through like any other and not be lost as an
    // unknown path.
    gateway.on("GET", "/elsewhere/pixel.png", FakeResponse::text(200, failuresPicture(), "image/png"));
    const QByteArray page = "<html><body><h1>Gateway down</h1><a href=\"https://elsewhere.example/\">status</a>"
                            "<img src=\"" + picture + "\"></body></html>";
    gateway.on("GET", path, FakeResponse::text(502, page, "text/html"));
    QVERIFY(m_app->start());
    ViewHarness& view = *m_app->view();
    goTo("/data-analytics");
    QTRY_VERIFY(failuresShown(view.findInPage("pageFailureText")));
    // The whole text is compared, so any part of the HTML body that reached the page, its heading
    // for instance, would break the equality.
    QCOMPARE(textOf(view.findInPage("pageFailureText")),
             "Exception: " + Translator::translate("failed_to_fetch_datasets") + ": " + Utils::statusWords(502));

    // A record's text this time, where the first half of the test used a whole page in the
    // answer's place. Both name the same picture.
    const QString name = "<h1>Sales</h1><img src=\"" + QString::fromUtf8(picture) + "\">";
    gateway.on("GET", path,
               failuresAnswer(QJsonArray{QJsonObject{{"id", "ds1"}, {"name", name}, {"source_type", "csv"},
                                                     {"created_at", "2026-11-02T09:00:00Z"}}}));
    QVERIFY(view.click(view.findInPage("pageRetry")));
    QTRY_VERIFY(failuresShown(view.findInPage("deleteDataset:ds1")));
    // The text alone may match more than one item, such as the cell and the label that draws it.
    // Asking for a "label" property as well picks out the cell.
    QQuickItem* cell = ViewHarness::firstItem(view.findInPage("datasetTable"), [&name](QQuickItem* item) {
      return item->property("text").toString() == name && item->property("label").isValid();
    });
    QVERIFY(failuresShown(cell));
    const auto* drawn = cell->property("label").value<QQuickItem*>();
    // Plain text is the format in which Qt Quick draws tags as written. Left to detect the format,
    // it could take the name for rich text and load its picture.
    QCOMPARE(drawn->property("textFormat").toInt(), int(Qt::PlainText));
    // The frame lets the name be drawn before the requests are counted, since a picture would be
    // asked for only once the text is laid out.
    QVERIFY(view.waitForFrame());
    QCOMPARE(gateway.requestsTo("GET", "/elsewhere/pixel.png").size(), 0);
  }

  // With the gateway down, a page says what failed as its own words put it
  // (a phrase and its joiner before the failure, or the read's own text
  // inside it) and why in the user's language, never the toolkit's English.
  void gatewayDownSaysWhatAndWhy_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("phraseKey");
    QTest::addColumn<QString>("failure");  // %1 the phrase
    // The cause is written out in the language under test instead of being translated by the
    // application, so a missing translation shows up as a failure. Here "%1" stands for the
    // phrase, not for the cause as in failedLoadInThePagesWords().
    QTest::newRow("sw projects") << "sw" << "/projects" << "failed_to_fetch_projects"
                                 << "%1: Exception: Muunganisho umekataliwa";
    QTest::newRow("sw datasets") << "sw" << "/data-analytics" << "failed_to_fetch_datasets"
                                 << "Exception: %1: Muunganisho umekataliwa";
    QTest::newRow("fr expenses") << "fr" << "/expenses" << "failed_to_fetch_expenses"
                                 << QString::fromUtf8("%1 : Exception: Connexion refusée");
    QTest::newRow("fr datasets") << "fr" << "/data-analytics" << "failed_to_fetch_datasets"
                                 << QString::fromUtf8("Exception: %1: Connexion refusée");
    QTest::newRow("es courses") << "es" << "/courses" << "failed_to_fetch_courses"
                                << QString::fromUtf8("%1: Exception: Conexión rechazada");
  }
  void gatewayDownSaysWhatAndWhy() {
    QFETCH(QString, language);
    QFETCH(QString, route);
    QFETCH(QString, phraseKey);
    QFETCH(QString, failure);
    QVERIFY(m_app->start());
    ViewHarness& view = *m_app->view();
    // Awaited before the route is opened, as both the page's words and the expected phrase are
    // taken in the language then in force.
    awaitTask(AppNotifier::instance()->changeLanguage(Language::getLanguageFromCode(language)));
    // Stopped only after the start, which still needs the gateway. From here on connections are
    // refused, the cause that the rows name.
    m_app->gateway().stop();
    goTo(route);
    QTRY_VERIFY(failuresShown(view.findInPage("pageFailureText")));
    // The phrase goes into "%1" of the row's text. For the Swahili projects row that gives the
    // translated phrase followed by ": Exception: Muunganisho umekataliwa".
    QCOMPARE(textOf(view.findInPage("pageFailureText")), failure.arg(Translator::translate(phraseKey)));
  }

  // Every load fails. What the courses page said goes with it when the menu
  // opens another page: the next page's own failure shows, the courses'
  // never again.
  void messagesLeaveWithTheirPage() {
    FakeGateway& gateway = m_app->gateway();
    gateway.on("GET", "/api/courses/", FakeResponse::json(500, QJsonObject{}));
    gateway.on("GET", "/api/projects/", FakeResponse::json(500, QJsonObject{}));
    QVERIFY(m_app->start());
    ViewHarness& view = *m_app->view();
    MessageHub* hub = MessageHub::instance();
    const QString coursesFailure = Translator::translate("failed_to_fetch_courses");
    // Reads the bar at the moment of the call, so it can be polled by the retrying checks and used
    // in the handler below.
    const auto shownMessage = [hub] { return hub->snackBar().value("message").toString(); };

    goTo("/courses");
    // Only the start is compared: the cause follows the phrase, and this test is not about causes.
    QTRY_VERIFY(shownMessage().startsWith(coursesFailure));
    // A second failure of the same page waits behind the first.
    QVERIFY(view.click(view.findInPage("pageRetry")));
    // Both conditions together mean that the second load has ended in failure too, so its message
    // has been handed over before the page is left.
    QTRY_VERIFY(!view.findInPage("pageSpinner") && view.findInPage("pageRetry"));

    QStringList said;
    // Listens from here on, when the courses page has said all it had to. Whatever is recorded was
    // shown during or after the change of page.
    QObject::connect(hub, &MessageHub::snackBarChanged, this, [&] {
      if (hub->snackBar().value("visible").toBool()) said.append(shownMessage());
    });
    QVERIFY(view.click(view.find("menu:/projects")));
    QCOMPARE(NavigationService::instance()->currentPath(), QStringLiteral("/projects"));
    // Checked at once and without retries: the message has to be gone when the page changes, not
    // when its time on the screen runs out.
    QVERIFY(!shownMessage().startsWith(coursesFailure));
    QTRY_VERIFY(shownMessage().startsWith(Translator::translate("failed_to_fetch_projects")));
    // Leaves time for a message that was still waiting to come up after the new page's own, which
    // the loop below would then find.
    ViewHarness::settle(200);
    for (const QString& message : std::as_const(said)) QVERIFY2(!message.startsWith(coursesFailure), qPrintable(message));
  }

 private:
  /// Opens a route the way a user types it into Go to (Ctrl+L).
  void goTo(const QString& route) {
    // A failed check in this helper ends the helper and not the test that called it; the caller
    // goes on to its own checks.
    ViewHarness& view = *m_app->view();
    view.pressKey(Qt::Key_L, Qt::ControlModifier);
    QVERIFY(view.waitForPopup("goToRoute"));
    // Keys go to the item that has the focus, so typing before the field has it would lose the
    // first letters of the route.
    QTRY_VERIFY(view.find("goToField")->hasActiveFocus());
    view.typeText(route);
    view.pressKey(Qt::Key_Return);
    // Expects the current path to equal the typed text, so this helper suits routes that do not
    // lead on to another one.
    QTRY_COMPARE(NavigationService::instance()->currentPath(), route);
    // The dialog has to be gone before the caller clicks on the page or presses further keys,
    // which it would otherwise take for itself.
    QTRY_VERIFY(view.popupGone("goToRoute"));
  }

  // Empty except between init() and cleanup(), which is why the data functions must not use it.
  std::unique_ptr<SignedInView> m_app;
};

QTEST_MAIN(TestViewLoadFailures)
#include "tst_view_load_failures.moc"
