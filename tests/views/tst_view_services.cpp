// The service catalogue and the camera predictions pages in the real root
// view, against the fake gateway: a service requested through its dialog and
// a request deleted; camera predictions paged, one deleted after the
// confirmation (page 1 alone shows again), and the set-up text opened; a long
// catalogue and its requests build what is in sight.
#include "controller/apps/services/services_controller.h"
#include "helpers/services/localizations/translator.h"
#include "route/navigation_service.h"
#include "support/message_spies.h"
#include "support/signed_in_view.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QJsonArray>
#include <QKeyEvent>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <functional>
#include <memory>

namespace {

const QString kRequests = QStringLiteral("/api/services/user-mini-requests/");
const QString kServiceCameraPredictions = QStringLiteral("/api/cameras/predictions/");

QString serviceText(const char* key) { return Translator::translate(key); }

QJsonObject request(qint64 id, const QString& status) {
  return {{"id", id}, {"mini_service", 11}, {"mini_service_name", "Camera installation"},
          {"major_service_name", "Cameras"}, {"status", status}, {"budget_min", "100.0"},
          {"budget_max", "10000.0"}, {"requested_at", "2026-12-01T08:30:00Z"}};
}

QJsonObject predictionsPage(int page, int total) {
  QJsonArray results;
  for (int i = (page - 1) * 20 + 1; i <= std::min(total, page * 20); ++i) {
    results.append(QJsonObject{{"id", i}, {"camera_id", "gate"}, {"timestamp", "2026-12-01T08:30:00Z"},
                               {"prediction", QJsonObject{{"label", "person"}, {"score", 0.93}}},
                               {"snapshot", QJsonValue()}, {"created_at", "2026-12-01T08:30:00Z"}});
  }
  return {{"count", total}, {"next", page * 20 < total ? QJsonValue("more") : QJsonValue()}, {"results", results}};
}

}  // namespace

class TestViewServices : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void requestAServiceAndDeleteARequest();
  void unsentRequestKeepsWhatWasTyped_data();
  void unsentRequestKeepsWhatWasTyped();
  void narrowWindowShowsTheCatalogueAndRequestsWhole();
  void longListsBuildWhatIsInSight_data();
  void longListsBuildWhatIsInSight();
  void keysTypedAheadGoToTheFocusedField();
  void pageAndDeleteCameraPredictions();
  void loadMoreKeepsItsButtonInSight_data();
  void loadMoreKeepsItsButtonInSight();
  void retryGivesTheFocusBack_data();
  void retryGivesTheFocusBack();

 private:
  QQuickItem* anywhere(const QString& name) const { return m_view->find(name); }
  void open(const QString& route, const QString& waitFor);
  void serveOneService();

  std::unique_ptr<SignedInView> m_app;
  FakeGateway* m_gateway = nullptr;
  ViewHarness* m_view = nullptr;
};

void TestViewServices::init() {
  m_app = std::make_unique<SignedInView>();
  m_gateway = &m_app->gateway();
  QVERIFY(m_app->start(1280, 800));
  m_view = m_app->view();
}

void TestViewServices::cleanup() {
  const QStringList messages = m_app->finish();
  m_app.reset();
  QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
}

void TestViewServices::open(const QString& route, const QString& waitFor) {
  NavigationService::instance()->offAllNamed(route);
  // A catalogue of thousands is read and laid out first: on a busy machine
  // that takes more than QTRY's five seconds.
  QTRY_VERIFY_WITH_TIMEOUT(shown(anywhere(waitFor)), 30000);
}

/// The catalogue of one major service, "Cameras", with one mini service (11)
/// asking for a site address.
void TestViewServices::serveOneService() {
  const QJsonArray fields{QJsonObject{{"key", "site"}, {"label", "Site address"}, {"type", "text"}}};
  m_gateway->on("GET", "/api/services/major-services/",
                FakeResponse::json(200, QJsonArray{QJsonObject{
                                            {"id", 1}, {"name", "Cameras"},
                                            {"mini_services", QJsonArray{QJsonObject{{"id", 11},
                                                                                     {"name", "Camera installation"},
                                                                                     {"fields", fields}}}}}}));
}

void TestViewServices::requestAServiceAndDeleteARequest() {
  serveOneService();
  m_gateway->on("GET", kRequests, FakeResponse::json(200, QJsonArray{request(4, "approved")}));
  m_gateway->on("POST", kRequests, FakeResponse::json(201, request(9, "pending")));
  m_gateway->on("DELETE", kRequests + "4/", FakeResponse::empty(204));
  open("/request-service", "miniService:11");
  QTRY_VERIFY(shown(anywhere("deleteRequest:4")));

  QVERIFY(m_view->click("miniService:11"));
  QVERIFY(m_view->waitForPopup("serviceRequestDialog"));
  QCOMPARE(textOf(anywhere("serviceRequestDialogTitle")), QStringLiteral("Camera installation"));
  QCOMPARE(textOf(anywhere("budgetLine")), serviceText("your_budget") + ": $100 - $10,000");
  QVERIFY(m_view->typeInto("requestField:siteField", "Arusha"));
  QVERIFY(m_view->click("serviceRequestDialogSave"));
  QVERIFY(m_view->waitForPopupGone("serviceRequestDialog"));
  QTRY_VERIFY(shown(anywhere("deleteRequest:9")));
  QCOMPARE(m_gateway->requestsTo("POST", kRequests).constFirst().body,
           QByteArray(R"({"mini_service":11,"site":"Arusha","budget_min":"100.0","budget_max":"10000.0","notes":""})"));

  QVERIFY(m_view->click("deleteRequest:4"));
  QTRY_VERIFY(!anywhere("deleteRequest:4"));
  QVERIFY(shown(anywhere("deleteRequest:9")));
  QCOMPARE(m_gateway->requestsTo("DELETE", kRequests + "4/").size(), 1);
}

// A request the gateway did not take (a page answered in its place, broken
// JSON, nothing) keeps its dialog open with what was typed and says so; once
// closed, the same service opens again as it was typed; sent, it closes.
void TestViewServices::unsentRequestKeepsWhatWasTyped_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::newRow("a page") << 200 << QByteArray("<html><body><h1>Sign in to the network</h1></body></html>");
  QTest::newRow("broken JSON") << 201 << QByteArray(R"({"id": 9, "mini_service": )");
  QTest::newRow("nothing") << 201 << QByteArray();
}

void TestViewServices::unsentRequestKeepsWhatWasTyped() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  serveOneService();
  m_gateway->on("GET", kRequests, FakeResponse::json(200, QJsonArray{}));
  m_gateway->on("POST", kRequests, FakeResponse::text(status, body, "text/html"));
  open("/request-service", "miniService:11");

  QVERIFY(m_view->click("miniService:11"));
  QVERIFY(m_view->waitForPopup("serviceRequestDialog"));
  QVERIFY(m_view->typeInto("requestField:siteField", "Arusha"));
  QVERIFY(m_view->typeInto("requestNotesField", "Two cameras"));
  SnackBarSpy snacks;
  QVERIFY(m_view->click("serviceRequestDialogSave"));
  QTRY_COMPARE(snacks.messages, QStringList{serviceText("error_occurred_while_submitting_service_request")});
  QCOMPARE(m_gateway->requestsTo("POST", kRequests).size(), 1);
  QTRY_VERIFY(!m_view->popups("serviceRequestDialog").constFirst()->property("busy").toBool());
  QVERIFY(m_view->popupOpen("serviceRequestDialog"));
  QCOMPARE(textOf(anywhere("requestField:siteField")), QStringLiteral("Arusha"));

  // Closed, and opened again: as it was typed.
  QVERIFY(m_view->click("serviceRequestDialogCancel"));
  QVERIFY(m_view->waitForPopupGone("serviceRequestDialog"));
  QVERIFY(m_view->click("miniService:11"));
  QVERIFY(m_view->waitForPopup("serviceRequestDialog"));
  QCOMPARE(textOf(anywhere("requestField:siteField")), QStringLiteral("Arusha"));
  QCOMPARE(textOf(anywhere("requestNotesField")), QStringLiteral("Two cameras"));

  // Taken this time: the dialog closes and the request is listed.
  m_gateway->on("POST", kRequests, FakeResponse::json(201, request(9, "pending")));
  QVERIFY(m_view->click("serviceRequestDialogSave"));
  QVERIFY(m_view->waitForPopupGone("serviceRequestDialog"));
  QTRY_VERIFY(shown(anywhere("deleteRequest:9")));
  QCOMPARE(m_gateway->requestsTo("POST", kRequests).constLast().body,
           QByteArray(R"({"mini_service":11,"site":"Arusha","budget_min":"100.0","budget_max":"10000.0","notes":"Two cameras"})"));
  // A new opening after a request was sent starts afresh.
  QVERIFY(m_view->click("miniService:11"));
  QVERIFY(m_view->waitForPopup("serviceRequestDialog"));
  QCOMPARE(textOf(anywhere("requestField:siteField")), QString());
}

// At 390 px the catalogue and the requests under it scroll as one: every
// button is brought whole into sight by scrolling (no box of its own cuts
// one), and a new request's row lies inside the requests' card.
// A catalogue of 2,000 services and 2,000 requests under it: the page builds
// the services' buttons and the requests' rows in sight only, at the top and
// at the end of the page alike; and a service asking for 5,000 fields, its
// dialog's fields (all of them were built; a script read the whole list again
// for each field, which froze the window for a minute). Its second field, a
// number, is typed wrong, then left out of sight (not built) while the last
// is filled: the submit refuses it, brings it back into sight with its
// message and sends nothing; typed again, everything is sent, the number as
// a number.
void TestViewServices::longListsBuildWhatIsInSight_data() {
  QTest::addColumn<QString>("prefix");
  QTest::newRow("catalogue services") << "miniService:";
  QTest::newRow("requests") << "deleteRequest:";
  QTest::newRow("a service's fields") << "requestField:";
}

void TestViewServices::longListsBuildWhatIsInSight() {
  QFETCH(QString, prefix);
  QJsonArray majors;
  // The first service asks for 5,000 fields, the second a number.
  QJsonArray fields;
  for (int i = 1; i <= 5000; ++i) {
    fields.append(QJsonObject{{"key", QStringLiteral("f%1").arg(i)}, {"label", QStringLiteral("Field %1").arg(i)},
                              {"type", i == 2 ? "number" : "text"}});
  }
  for (int major = 0; major < 400; ++major) {
    QJsonArray minis;
    for (int k = 1; k <= 5; ++k) {
      const int id = major * 5 + k;
      minis.append(QJsonObject{{"id", id}, {"name", QStringLiteral("Service %1").arg(id)},
                               {"fields", id == 1 ? fields : QJsonArray{}}});
    }
    majors.append(
        QJsonObject{{"id", major + 1}, {"name", QStringLiteral("Cameras %1").arg(major + 1)}, {"mini_services", minis}});
  }
  QJsonArray requests;
  for (int i = 1; i <= 2000; ++i) requests.append(request(i, "pending"));
  m_gateway->on("GET", "/api/services/major-services/", FakeResponse::json(200, majors));
  m_gateway->on("GET", kRequests, FakeResponse::json(200, requests));
  open("/request-service", "miniService:1");
  const auto built = [&] {
    QList<QQuickItem*> items;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
      if (item->objectName().startsWith(prefix)) items.append(item);
      for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(m_view->window()->contentItem());
    return items;
  };
  const auto someInSight = [&] {
    const QList<QQuickItem*> items = built();
    return std::any_of(items.cbegin(), items.cend(), [](QQuickItem* item) { return inSight(item); });
  };
  // (The catalogue's cards: 400, of which a screenful is built.)
  const auto cards = [&] {
    return anywhere("catalogue")->property("contentItem").value<QQuickItem*>()->childItems().size();
  };
  if (prefix == QLatin1String("requestField:")) {
    QVERIFY(m_view->click("miniService:1"));
    QVERIFY(m_view->waitForPopup("serviceRequestDialog"));
    QTRY_VERIFY(someInSight());
  }
  if (prefix == QLatin1String("miniService:")) QVERIFY(someInSight());
  QVERIFY2(built().size() < 200 && cards() < 100, qPrintable(QStringLiteral("%1 %2").arg(built().size()).arg(cards())));

  // Further down: the last service, or the requests' last rows at the page's end.
  if (prefix == QLatin1String("miniService:")) {
    QMetaObject::invokeMethod(anywhere("catalogue"), "positionViewAtIndex", Q_ARG(int, 399), Q_ARG(int, 1));
    QTRY_VERIFY(anywhere("miniService:2000") != nullptr);
    QVERIFY(m_view->scrollIntoSight(anywhere("miniService:2000")));
  } else if (prefix == QLatin1String("requestField:")) {
    // The dialog's body scrolled to its end: the last field is built, typed in, and sent.
    QTRY_VERIFY(anywhere("requestFields") != nullptr);
    QQuickItem* fieldsArea = anywhere("requestFields");
    QVERIFY(fieldsArea->height() > 5000 * 48);
    QVERIFY(m_view->typeInto("requestField:f1Field", "first"));
    QVERIFY(m_view->typeInto("requestField:f2Field", "12 cameras"));
    QQuickItem* body = fieldsArea;
    while (body != nullptr && !body->inherits("QQuickFlickable")) body = body->parentItem();
    QVERIFY(body != nullptr);
    body->setProperty("contentY", body->property("contentHeight").toReal() - body->height());
    QTRY_VERIFY(anywhere("requestField:f5000") != nullptr);
    QVERIFY(m_view->scrollIntoSight(anywhere("requestField:f5000")));
    QVERIFY(m_view->typeInto("requestField:f5000Field", "last"));
    QTRY_VERIFY(anywhere("requestField:f2") == nullptr);
    m_gateway->on("POST", kRequests, FakeResponse::json(201, request(9, "pending")));
    QVERIFY(m_view->clickInSight("serviceRequestDialogSave"));
    // Refused out of sight: brought back with its message, as typed.
    QTRY_VERIFY(anywhere("requestField:f2") != nullptr && inSight(anywhere("requestField:f2Field")));
    QTRY_COMPARE(textOf(anywhere("requestField:f2Error")), serviceText("enter_number"));
    // Under its field, clear of the next one.
    const QQuickItem* message = anywhere("requestField:f2Error");
    QVERIFY(anywhere("requestField:f3") != nullptr);
    QVERIFY(message->mapToScene(QPointF(0, message->height())).y() <=
            anywhere("requestField:f3")->mapToScene(QPointF(0, 0)).y());
    QCOMPARE(textOf(anywhere("requestField:f2Field")), QStringLiteral("12 cameras"));
    QCOMPARE(m_gateway->requestsTo("POST", kRequests).size(), 0);
    QVERIFY(m_view->popupOpen("serviceRequestDialog"));
    QVERIFY(m_view->click("requestField:f2Field"));
    m_view->pressKey(Qt::Key_A, Qt::ControlModifier);
    m_view->typeText("1,234");
    QVERIFY(m_view->clickInSight("serviceRequestDialogSave"));
    QTRY_COMPARE(m_gateway->requestsTo("POST", kRequests).size(), 1);
    const QJsonObject sent = QJsonDocument::fromJson(m_gateway->requestsTo("POST", kRequests).constFirst().body).object();
    QCOMPARE(sent.value("f1").toString(), QStringLiteral("first"));
    QCOMPARE(sent.value("f2"), QJsonValue(1234));
    QCOMPARE(sent.value("f5000").toString(), QStringLiteral("last"));
    QCOMPARE(sent.value("f1000").toString(), QString());
    QCOMPARE(sent.size(), 5000 + 4);
  } else {
    QMetaObject::invokeMethod(anywhere("catalogue"), "positionViewAtEnd");
    QTRY_VERIFY(someInSight());
  }
  QVERIFY2(built().size() < 200 && cards() < 100, qPrintable(QStringLiteral("%1 %2").arg(built().size()).arg(cards())));
}

// Keys typed faster than the window draws, from the first of a service's
// 5,000 fields: Tab and a letter, sixty times, with no frame between. Each
// letter lands in the next field, built as the focus comes to it: none goes
// round to the dialog's first field or to its buttons.
void TestViewServices::keysTypedAheadGoToTheFocusedField() {
  QJsonArray fields;
  for (int i = 1; i <= 5000; ++i) {
    fields.append(QJsonObject{{"key", QStringLiteral("f%1").arg(i)}, {"label", QStringLiteral("Field %1").arg(i)},
                              {"type", "text"}});
  }
  m_gateway->on("GET", "/api/services/major-services/",
                FakeResponse::json(200, QJsonArray{QJsonObject{
                                            {"id", 1}, {"name", "Cameras"},
                                            {"mini_services", QJsonArray{QJsonObject{{"id", 11},
                                                                                     {"name", "Camera installation"},
                                                                                     {"fields", fields}}}}}}));
  m_gateway->on("GET", kRequests, FakeResponse::json(200, QJsonArray{}));
  open("/request-service", "miniService:11");
  QVERIFY(m_view->click("miniService:11"));
  QVERIFY(m_view->waitForPopup("serviceRequestDialog"));
  QTRY_VERIFY(shown(anywhere("requestField:f1Field")));
  QVERIFY(m_view->typeInto("requestField:f1Field", "a"));
  // Queued as a busy window finds them: all of them before the next frame.
  const auto key = [this](QEvent::Type type, Qt::Key code, const QString& text) {
    QCoreApplication::postEvent(m_view->window(), new QKeyEvent(type, code, Qt::NoModifier, text));
  };
  for (int i = 2; i <= 61; ++i) {
    key(QEvent::KeyPress, Qt::Key_Tab, QString());
    key(QEvent::KeyRelease, Qt::Key_Tab, QString());
    key(QEvent::KeyPress, Qt::Key_X, QStringLiteral("x"));
    key(QEvent::KeyRelease, Qt::Key_X, QStringLiteral("x"));
  }
  QCoreApplication::processEvents();
  QVERIFY(m_view->waitForFrame());
  QCOMPARE(m_view->window()->activeFocusItem(), anywhere("requestField:f61Field"));
  auto* controller = m_view->currentPage()->property("controller").value<ServicesController*>();
  QVERIFY(controller != nullptr);
  for (int i = 1; i <= 62; ++i) {
    const QString typed = controller->requestForm()->getController(QStringLiteral("f%1").arg(i))->text();
    QCOMPARE(typed, i == 1 ? QStringLiteral("a") : i <= 61 ? QStringLiteral("x") : QString());
  }
}

void TestViewServices::narrowWindowShowsTheCatalogueAndRequestsWhole() {
  QJsonArray majors;
  for (int major = 1; major <= 3; ++major) {
    QJsonArray minis;
    for (int mini = 1; mini <= 3; ++mini)
      minis.append(QJsonObject{{"id", major * 10 + mini}, {"name", QStringLiteral("Camera installation %1").arg(mini)},
                               {"fields", QJsonArray{}}});
    majors.append(QJsonObject{{"id", major}, {"name", QStringLiteral("Major %1").arg(major)}, {"mini_services", minis}});
  }
  m_gateway->on("GET", "/api/services/major-services/", FakeResponse::json(200, majors));
  QJsonArray requests;
  for (int id = 1; id <= 5; ++id) requests.append(request(id, "pending"));
  m_gateway->on("GET", kRequests, FakeResponse::json(200, requests));
  m_gateway->on("POST", kRequests, FakeResponse::json(201, request(9, "pending")));
  m_view->resize(390, 800);
  open("/request-service", "miniService:11");
  const auto box = [](const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
  for (const int id : {11, 23, 33}) {
    const QString name = QStringLiteral("miniService:%1").arg(id);
    QTRY_VERIFY2(anywhere(name) != nullptr, qPrintable(name));
    QVERIFY2(m_view->scrollIntoSight(anywhere(name)), qPrintable(name));
  }
  QVERIFY(m_view->scrollIntoSight(anywhere("requestsCard")));
  QTRY_VERIFY(shown(anywhere("deleteRequest:5")));

  QVERIFY(m_view->clickInSight("miniService:33"));
  QVERIFY(m_view->waitForPopup("serviceRequestDialog"));
  QVERIFY(m_view->click("serviceRequestDialogSave"));
  QVERIFY(m_view->waitForPopupGone("serviceRequestDialog"));
  QTRY_VERIFY(anywhere("deleteRequest:9") != nullptr);
  QVERIFY(m_view->scrollIntoSight(anywhere("deleteRequest:9")));
  // (Down the card, that is: the table scrolls sideways.)
  const QRectF card = box(anywhere("requestsCard"));
  const QRectF row = box(anywhere("deleteRequest:9"));
  QVERIFY(row.top() >= card.top() && row.bottom() <= card.bottom());
}

void TestViewServices::pageAndDeleteCameraPredictions() {
  auto total = std::make_shared<std::atomic<int>>(45);
  m_gateway->on("GET", kServiceCameraPredictions, [total](const RecordedRequest& request) {
    return FakeResponse::json(200, predictionsPage(request.queryValue("page").toInt(), total->load()));
  });
  m_gateway->on("DELETE", kServiceCameraPredictions + "3/", [total](const RecordedRequest&) {
    total->store(44);
    return FakeResponse::empty(204);
  });
  m_gateway->on("GET", kServiceCameraPredictions + "configuration-message/",
                FakeResponse::json(200, QJsonObject{{"message", "server: https://norvia.ai/api"}}));
  m_view->resize(1280, 720);
  open("/cameras/predictions", "prediction:1");
  QCOMPARE(textOf(anywhere("predictionCount")), serviceText("showing") + " 20 of 45 " + serviceText("camera_predictions"));
  QCOMPARE(textOf(anywhere("predictionLabel")), QStringLiteral("{label: person, score: 0.93}"));
  // Heard as what it says, without its braces.
  QAccessible::setActive(true);
  const auto readerGone = qScopeGuard([] { QAccessible::setActive(false); });
  QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(anywhere("predictionLabel"));
  QVERIFY(caption != nullptr);
  QCOMPARE(caption->text(QAccessible::Name), QStringLiteral("person, 0.93"));
  // The snapshots stand in the page as high as their rows (it scrolls),
  // none cut by a box of their own.
  QQuickItem* grid = anywhere("predictionGrid");
  const int perRow = std::max(1, int(grid->width() / 136));
  QCOMPARE(grid->height(), std::ceil(20.0 / perRow) * 136);

  QVERIFY(m_view->clickInSight("loadMorePredictions"));
  QTRY_COMPARE(textOf(anywhere("predictionCount")), serviceText("showing") + " 40 of 45 " + serviceText("camera_predictions"));

  QVERIFY(m_view->clickInSight("deletePrediction:3"));
  QVERIFY(m_view->waitForPopup("confirmDialog"));
  QVERIFY(m_view->click("confirmYes"));
  QTRY_VERIFY(m_view->popupGone("confirmDialog"));
  QTRY_COMPARE(textOf(anywhere("predictionCount")), serviceText("showing") + " 20 of 44 " + serviceText("camera_predictions"));
  QCOMPARE(m_gateway->requestsTo("DELETE", kServiceCameraPredictions + "3/").size(), 1);

  QVERIFY(m_view->clickInSight("configureCameraAgent"));
  QVERIFY(m_view->waitForPopup("cameraSetupDialog"));
  QCOMPARE(anywhere("cameraSetupText")->property("text").toString(), QStringLiteral("server: https://norvia.ai/api"));
  QVERIFY(m_view->click("cameraSetupDialogCancel"));
  QTRY_VERIFY(m_view->popupGone("cameraSetupDialog"));
}

// "Load more" pressed by the keys at the foot of a page scrolled to it: the
// next page's rows come above it, and the button, which keeps the focus,
// stays in sight with its ring (it was pushed below the fold).
void TestViewServices::loadMoreKeepsItsButtonInSight_data() {
  QTest::addColumn<QString>("route");
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("firstRow");
  QTest::newRow("camera predictions") << "/cameras/predictions" << kServiceCameraPredictions << "prediction:1";
}

void TestViewServices::loadMoreKeepsItsButtonInSight() {
  QFETCH(QString, route);
  QFETCH(QString, path);
  QFETCH(QString, firstRow);
  m_gateway->on("GET", path, [](const RecordedRequest& request) {
    return FakeResponse::json(200, predictionsPage(std::max(1, request.queryValue("page").toInt()), 45));
  });
  m_view->resize(1280, 720);
  open(route, firstRow);
  QQuickItem* more = nullptr;
  QTRY_VERIFY(shown(more = anywhere("loadMorePredictions")));
  QVERIFY(m_view->tabTo("loadMorePredictions", 400));
  QVERIFY(m_view->waitForFrame());
  QVERIFY(inSight(more));
  const qsizetype asked = m_gateway->requestsTo("GET", path).size();
  m_view->pressKey(Qt::Key_Return);
  QTRY_COMPARE(m_gateway->requestsTo("GET", path).size(), asked + 1);
  QTRY_VERIFY(shown(anywhere(firstRow.section(QLatin1Char(':'), 0, 0) + QStringLiteral(":40"))));
  QTRY_VERIFY(shown(more));
  QVERIFY(m_view->waitForFrame());
  QCOMPARE(m_view->window()->activeFocusItem(), more);
  QVERIFY(ViewHarness::showsFocus(more));
  QTRY_VERIFY2(inSight(more), "the focused button is out of sight");
}

// Retry pressed by the keys where a failed load stands (the page's own
// failure, the catalogue's failure in its section): once the list has been
// read, the focus is on the first control of what took the failure's place,
// with its ring; failed again, on the Retry made anew.
void TestViewServices::retryGivesTheFocusBack_data() {
  QTest::addColumn<QString>("route");
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("failure");
  QTest::addColumn<QString>("first");
  QTest::newRow("catalogue's section") << "/request-service" << "/api/services/major-services/" << "catalogueFailure"
                                       << "miniService:11";
  QTest::newRow("page") << "/projects" << "/api/projects/" << "pageFailure" << "createProjectButton";
}

void TestViewServices::retryGivesTheFocusBack() {
  QFETCH(QString, route);
  QFETCH(QString, path);
  QFETCH(QString, failure);
  QFETCH(QString, first);
  auto fails = std::make_shared<std::atomic<int>>(2);
  m_gateway->on("GET", path, [fails, path](const RecordedRequest&) {
    if (fails->fetch_sub(1) > 0) return FakeResponse::json(500, QJsonObject{{"detail", "down"}});
    if (path == QLatin1String("/api/projects/")) return FakeResponse::json(200, QJsonArray{});
    const QJsonArray fields{QJsonObject{{"key", "site"}, {"label", "Site address"}, {"type", "text"}}};
    return FakeResponse::json(200, QJsonArray{QJsonObject{
                                       {"id", 1}, {"name", "Cameras"},
                                       {"mini_services", QJsonArray{QJsonObject{{"id", 11}, {"name", "Camera installation"},
                                                                                {"fields", fields}}}}}});
  });
  open(route, failure);
  const auto focused = [this] { return m_view->window()->activeFocusItem(); };
  const auto focusName = [&focused] { return focused() != nullptr ? focused()->objectName() : QStringLiteral("nothing"); };
  // Failed again: the new Retry.
  QVERIFY(m_view->tabTo("pageRetry"));
  m_view->pressKey(Qt::Key_Return);
  QTRY_COMPARE(m_gateway->requestsTo("GET", path).size(), 2);
  QTRY_VERIFY2(focusName() == QLatin1String("pageRetry") && shown(focused()), qPrintable(focusName()));
  QVERIFY(ViewHarness::showsFocus(focused()));
  // Read: the first control where the failure stood.
  m_view->pressKey(Qt::Key_Space);
  QTRY_VERIFY(shown(anywhere(first)));
  QTRY_VERIFY2(focusName() == first, qPrintable(focusName()));
  QVERIFY(ViewHarness::showsFocus(focused()));
  QVERIFY(inSight(focused()));
}

QTEST_MAIN(TestViewServices)
#include "tst_view_services.moc"
