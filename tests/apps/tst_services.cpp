// The service catalogue: its strict records, the service against the fake
// gateway (the request body's key order, the statuses that succeed), and the
// page's controller (the request dialog's values, deletion, the subscription
// link after a request, the failure phrases, the status colours).

#include "app_constant.h"
#include "controller/apps/services/services_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/services_api.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/formatters.h"
#include "helpers/utils/message_hub.h"
#include "support/await_task.h"
#include "support/browser_spy.h"
#include "support/fake_gateway.h"
#include "support/message_spies.h"
#include "support/test_environment.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Full paths as the gateway receives them. A route is registered by method and path, so the list
// (GET) and the creation (POST) share kRequests and a test can change one answer without touching
// the other; a deletion adds the id and a slash.
const QString kMajors = QStringLiteral("/api/services/major-services/");
const QString kRequests = QStringLiteral("/api/services/user-mini-requests/");
const QString kStats = QStringLiteral("/api/auth/stats/");


// Makes one valid request of the mini service 11. The status is a QJsonValue and not a text, so
// that a test can pass null and check that the reader falls back to "pending".
QJsonObject request(qint64 id, const QJsonValue& status = QStringLiteral("pending")) {
  return {{"id", id}, {"mini_service", 11}, {"mini_service_name", "Labelling"}, {"major_service_name", "Data"},
          {"payload", QJsonObject{}}, {"status", status}, {"budget_min", "100.0"}, {"budget_max", "10000.0"},
          {"requested_at", "2026-12-01T08:30:00Z"}};
}

// One major service with two mini services, chosen as opposites: 11 declares a text field and a
// number field, while 12 has no "fields" key at all and so opens a dialog with no fields of its
// own. Tests rely on these ids and on the order site, cameras.
QJsonArray serviceCatalogue() {
  const QJsonArray fields{QJsonObject{{"key", "site"}, {"label", "Site"}, {"type", "text"}},
                          QJsonObject{{"key", "cameras"}, {"label", "Cameras"}, {"type", "number"}}};
  return {QJsonObject{{"id", 1}, {"name", "Data"},
                      {"mini_services", QJsonArray{QJsonObject{{"id", 11}, {"name", "Labelling"}, {"fields", fields}},
                                                   QJsonObject{{"id", 12}, {"name", "Review"}}}}}};
}

// The counts are fixed fillers that make the record readable; the subscription link is what a test
// varies.
QJsonObject stats(const QString& subscribeLink) {
  return {{"projects", 1}, {"image_categories", 1}, {"task_applications", 1}, {"images", 1}, {"models", 1},
          {"predictions", 1}, {"subscribe_link", subscribeLink}};
}

// Reads the ids in the model's own order, so comparing with a list checks the order of the rows as
// well as which rows are there.
QList<qint64> requestIds(const ServiceRequestListModel* model) {
  QList<qint64> out;
  for (const UserMiniServiceRequest& r : model->records()) out.append(r.id);
  return out;
}

}  // namespace

// Qt Test runs a test once for each row of its _data function, with init() before and cleanup()
// after each run. The environment and the gateway are therefore new for each row, and no row sees
// the routes, requests or tokens of another.
class TestServices : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void recordsDecodeStrictly_data();
  void recordsDecodeStrictly();
  void oneBrokenRequestFailsTheList();
  void readFailuresSayWhich_data();
  void readFailuresSayWhich();

  void untouchedDialogSendsItsValuesInOrder();
  void bodyKeepsFirstPlaces();
  void declaredNumbersSentAsNumbers_data();
  void declaredNumbersSentAsNumbers();
  void creationSucceedsOn200And201_data();
  void creationSucceedsOn200And201();
  void deletionNeeds204_data();
  void deletionNeeds204();

  void subscriptionLinkAfterARequest_data();
  void subscriptionLinkAfterARequest();
  void failuresShowThePhraseAlone_data();
  void failuresShowThePhraseAlone();
  void budgetSnapsToTheSlidersSteps();
  void statusColours_data();
  void statusColours();
  void budgetsReadInTheLanguage_data();
  void budgetsReadInTheLanguage();

 private:
  ServicesController* openPage();

  // The environment is declared first and so outlives the gateway even if the members are
  // destroyed without cleanup(), since C++ destroys members in reverse order.
  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
};

// Builds the world a page needs, in dependency order: storage before the tokens that are written
// to it, the gateway before its address is given to the application. The three routes are defaults
// that let a page load; a test that needs another answer registers the same method and path again.
void TestServices::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  // Awaited, so that the tokens are stored before a test sends its first request;
  // readFailuresSayWhich compares the bearer token that went out with the stored one.
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  m_gateway->on("GET", kMajors, FakeResponse::json(200, serviceCatalogue()));
  m_gateway->on("GET", kRequests, FakeResponse::json(200, QJsonArray{request(1), request(2)}));
  // The statistics are read with POST. The link is empty by default, so a request that succeeds
  // opens no browser page unless a test sets one.
  m_gateway->on("POST", kStats, FakeResponse::json(200, stats(QString())));
}

void TestServices::cleanup() {
  m_gateway.reset();
  m_env.reset();
}

// Creates the controller through the registry and runs the event loop until its first load is
// over, for at most five seconds. A timeout is not reported here: the controller is returned
// anyway and the test's own comparisons fail. A test whose statistics are meant to fail must wait
// in its own way, because this condition would never become true.
ServicesController* TestServices::openPage() {
  auto* controller = ControllerRegistry::instance()->put<ServicesController>();
  [[maybe_unused]] const bool loaded = QTest::qWaitFor(
      [controller] {
        // Both parts are needed: the end of loading does not by itself say that the statistics
        // have come, and the dashboard pointer is tested before it is used.
        return !controller->loading() && controller->dashboard() && controller->dashboard()->hasStats();
      },
      5000);
  return controller;
}

// ---- records ---------------------------------------------------------------

void TestServices::recordsDecodeStrictly_data() {
  QTest::addColumn<QString>("record");
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<QString>("read");  // what a valid record reads as

  // A major or a mini service reads as "name:count", so "A:0" says that a null list was taken as
  // an empty one and not refused.
  QTest::newRow("major with null mini_services") << "major" << QByteArray(R"({"id":1,"name":"A","mini_services":null})")
                                                  << true << "A:0";
  // A number written as a text is refused, not converted; the same holds for the text mini_service
  // below.
  QTest::newRow("major with a text id") << "major" << QByteArray(R"({"id":"1","name":"A"})") << false << "";
  QTest::newRow("mini without fields") << "mini" << QByteArray(R"({"id":5,"name":"B"})") << true << "B:0";
  QTest::newRow("mini with a field without type")
      << "mini" << QByteArray(R"({"id":5,"name":"B","fields":[{"key":"k","label":"L"}]})") << false << "";
  // A request reads as status|minimum|maximum|time. Here the status falls back to "pending", both
  // budgets are absent ("-") and the time is an empty text, which leaves the bar at the end.
  QTest::newRow("request without status or budget")
      << "request" << QByteArray(R"({"id":3,"mini_service":11})") << true << "pending|-|-|";
  // A text budget is kept as it came: "5000" gains no decimals and "7000.0" loses none.
  QTest::newRow("request with a text budget")
      << "request" << QByteArray(R"({"id":3,"mini_service":11,"budget_min":"5000","budget_max":"7000.0"})") << true
      << "pending|5000|7000.0|";
  // A number budget becomes a text in its shortest form, 5000 to "5000" and 7500.5 to "7500.5",
  // and a null status counts as a missing one.
  QTest::newRow("request with a number budget")
      << "request" << QByteArray(R"({"id":3,"mini_service":11,"budget_min":5000,"budget_max":7500.5,"status":null})")
      << true << "pending|5000|7500.5|";
  // The status keeps its capital and "soon" passes as a time, so neither a status nor a time is
  // checked for its meaning at this stage.
  QTest::newRow("request keeps its time unparsed")
      << "request" << QByteArray(R"({"id":3,"mini_service":11,"status":"Approved","requested_at":"soon"})") << true
      << "Approved|-|-|soon";
  QTest::newRow("request with a text mini_service") << "request" << QByteArray(R"({"id":3,"mini_service":"11"})")
                                                     << false << "";
  QTest::newRow("request with a list payload") << "request" << QByteArray(R"({"id":3,"mini_service":11,"payload":[]})")
                                                << false << "";
}

void TestServices::recordsDecodeStrictly() {
  QFETCH(QString, record);
  QFETCH(QByteArray, json);
  QFETCH(bool, valid);
  QFETCH(QString, read);
  const QJsonObject object = QJsonDocument::fromJson(json).object();
  // Decoding is put off in a lambda so that a bad record throws inside the macro that expects it.
  // Called directly here, the exception would escape and end the test before the check.
  auto decode = [&]() -> QString {
    if (record == "major") {
      const MajorService major = MajorService::fromJson(object);
      return major.name + ":" + QString::number(major.miniServices.size());
    }
    if (record == "mini") {
      const MiniService mini = MiniService::fromJson(object);
      return mini.name + ":" + QString::number(mini.fields.size());
    }
    const UserMiniServiceRequest r = UserMiniServiceRequest::fromJson(object);
    return QStringList{r.status, r.budgetMin.value_or("-"), r.budgetMax.value_or("-"), r.requestedAt.value_or("")}.join('|');
  };
  if (valid) {
    QCOMPARE(decode(), read);
  } else {
    // The type matters: an exception that is not a JsonTypeError fails the row too.
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, decode());
  }
}

// The first request is valid and the second has a text where a number belongs. The read must throw
// instead of returning a list with one request fewer, so that a user is never shown a shortened
// list as if it were complete.
void TestServices::oneBrokenRequestFailsTheList() {
  QJsonObject broken = request(2);
  broken["mini_service"] = "11";
  m_gateway->on("GET", kRequests, FakeResponse::json(200, QJsonArray{request(1), broken}));
  QVERIFY_THROWS_EXCEPTION(Utils::ReadFailure, awaitTask(ServicesApi::fetchUserRequests()));
}

void TestServices::readFailuresSayWhich_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("message");
  QTest::newRow("catalogue") << kMajors << translated("failed_to_fetch_services");
  QTest::newRow("requests") << kRequests << translated("failed_to_fetch_user_requests");
}

void TestServices::readFailuresSayWhich() {
  QFETCH(QString, path);
  QFETCH(QString, message);
  m_gateway->on("GET", path, FakeResponse::json(500, QJsonObject{{"detail", "boom"}}));
  // Caught by hand and not with the exception macro, because the words of the failure have to be
  // compared.
  try {
    if (path == kMajors) {
      (void)awaitTask(ServicesApi::fetchMajorServices());
    } else {
      (void)awaitTask(ServicesApi::fetchUserRequests());
    }
    // QFAIL returns from the test, so a read that succeeds by mistake does not go on to the header
    // checks.
    QFAIL("the read succeeded");
  } catch (const AppException& error) {
    QCOMPARE(failureWords(error), message);
  }
  // The headers are checked on the request that got the 500, which was recorded like any other.
  const RecordedRequest sent = m_gateway->last();
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
  // Dereferencing is possible because init() has stored an access token.
  QCOMPARE(sent.bearerToken(), *LocalStorage::getAccessToken());
  QVERIFY(!sent.header("Accept-Language").isEmpty());
}

// ---- requests --------------------------------------------------------------

void TestServices::untouchedDialogSendsItsValuesInOrder() {
  // The creation answers with id 9, which the list route never returns. That makes it possible to
  // tell a row added from the answer from one that a reload brought.
  m_gateway->on("POST", kRequests, FakeResponse::json(201, request(9)));
  ServicesController* controller = openPage();
  QVERIFY(controller->openRequest(11));
  QCOMPARE(controller->requestName(), QStringLiteral("Labelling"));
  // The untouched slider stands at 100 and 10000; the line shows them grouped and without
  // decimals, while the body below carries "100.0" and "10000.0".
  QCOMPARE(controller->budgetText(), translated("your_budget") + QStringLiteral(": $100 - $10,000"));
  // (No dialog shows the fields: the form counts them all.)
  controller->requestForm()->setFormKey(controller);

  // This call returns before the answer is there, so the next line polls the list until the new
  // request appears at its end.
  controller->submitRequest();
  QTRY_COMPARE(requestIds(controller->requests()), (QList<qint64>{1, 2, 9}));
  // Compared byte for byte, because a comparison of JSON objects would not notice a changed key
  // order: the mini service, its fields in catalogue order, the budget, then the notes. Untouched
  // fields are sent as empty texts, the number field "cameras" included.
  QCOMPARE(m_gateway->requestsTo("POST", kRequests).constLast().body,
           QByteArray(R"({"mini_service":11,"site":"","cameras":"","budget_min":"100.0","budget_max":"10000.0","notes":""})"));

  // A second opening starts afresh, whatever the first one held.
  controller->requestForm()->getController("site")->setText("Arusha");
  controller->notesController()->setText("two gates");
  // Moves the start away from 100, so that the "100.0" in the second body proves a reset and not
  // merely an unused slider.
  controller->setBudgetRange(1000, 10000);
  QVERIFY(controller->openRequest(12));
  // The mini service 12 has no fields, so "site" and "cameras" must be gone from the form and from
  // the second body.
  QCOMPARE(controller->requestFields()->count(), 0);
  QVERIFY(controller->notesController()->text().isEmpty());
  controller->submitRequest();
  // Waits on the number of requests sent, since the second answer carries id 9 again and the ids
  // would be a poor sign of progress.
  QTRY_COMPARE(m_gateway->requestsTo("POST", kRequests).size(), 2);
  QCOMPARE(m_gateway->requestsTo("POST", kRequests).constLast().body,
           QByteArray(R"({"mini_service":12,"budget_min":"100.0","budget_max":"10000.0","notes":""})"));
  // An id that is not in the catalogue opens nothing and is reported by the return value.
  QVERIFY(!controller->openRequest(99));
}

void TestServices::bodyKeepsFirstPlaces() {
  // Traced: the body starts with mini_service 3, then "b" takes the second place with "1". The
  // later mini_service 7 replaces the 3 where it stands, "a" is added third, and "b" becomes 2 in
  // its old place. A repeated key thus keeps its first place and its last value.
  const ServicesApi::RequestValues values{{"b", "1"}, {"mini_service", 7}, {"a", "x y"}, {"b", 2}};
  QCOMPARE(ServicesApi::requestBody(3, values), QByteArray("{\"mini_service\":7,\"b\":2,\"a\":\"x y\"}"));
}

// A field the gateway declares a number ("cameras") is read as the language
// writes numbers and sent as a JSON number, or sent empty; one that does not
// read is refused under the field, kept as typed, and nothing is sent. A text
// field ("site") goes as typed, whatever it holds.
void TestServices::declaredNumbersSentAsNumbers_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QByteArray>("sent");  // the JSON of "cameras"; none: refused
  QTest::newRow("en, grouped") << "en" << "1,234" << QByteArray("1234");
  // The blanks around the number are dropped before it is read.
  QTest::newRow("en, decimals") << "en" << " 12.5 " << QByteArray("12.5");
  QTest::newRow("sw, negative") << "sw" << "-3" << QByteArray("-3");
  QTest::newRow("fr, decimal comma") << "fr" << "12,5" << QByteArray("12.5");
  // Typed with an ordinary space, the one on a keyboard, as the group sign.
  QTest::newRow("fr, grouped by a space") << "fr" << "1 234,5" << QByteArray("1234.5");
  QTest::newRow("es, grouped by a dot") << "es" << "1.234,5" << QByteArray("1234.5");
  // The expected JSON is an empty text, two quote characters, so this byte array is not empty and
  // the row counts as accepted. The refused rows below hold an array without bytes.
  QTest::newRow("empty") << "en" << "" << QByteArray("\"\"");
  // A comma groups three digits in English, so "1,23" is neither a grouped number nor a decimal
  // one.
  QTest::newRow("en, a group of two") << "en" << "1,23" << QByteArray();
  // In Spanish the point groups thousands, but "12.345" may also have been meant as twelve and a
  // fraction. It is refused instead of being guessed at.
  QTest::newRow("es, a point that reads two ways") << "es" << "12.345" << QByteArray();
  QTest::newRow("fr, two decimal signs") << "fr" << "1,2,3" << QByteArray();
  QTest::newRow("words") << "en" << "12 cameras" << QByteArray();
}

void TestServices::declaredNumbersSentAsNumbers() {
  QFETCH(QString, language);
  QFETCH(QString, typed);
  QFETCH(QByteArray, sent);
  // The language is set before the page is opened, so the controller and its form work in it from
  // the start.
  TestEnvironment::useLanguage(language);
  m_gateway->on("POST", kRequests, FakeResponse::json(201, request(9)));
  ServicesController* controller = openPage();
  QVERIFY(controller->openRequest(11));
  MyFormValidator* form = controller->requestForm();
  form->setFormKey(controller);
  // Looks like the number of the first row, but stands in a text field; the body must hold it with
  // its comma and its quotes.
  form->getController("site")->setText("1,234");
  form->getController("cameras")->setText(typed);
  // The spy has to exist before the submission, since the signal is emitted while it runs.
  QSignalSpy revealed(form, &MyFormValidator::revealWanted);

  const bool taken = awaitTask(controller->submitRequestAsync());
  if (sent.isEmpty()) {
    QVERIFY(!taken);
    QCOMPARE(m_gateway->count("POST", kRequests), 0);
    QCOMPARE(form->fieldError("cameras"), Utils::numberRefusal(typed, false, translated("enter_number")));
    // Compares two truths, so it checks both directions: the Spanish row must get a message other
    // than the plain "enter_number", and the refused English and French rows must get exactly that
    // one.
    QCOMPARE(form->fieldError("cameras") != translated("enter_number"), language == QLatin1String("es"));
    // value(0) gives an empty default when no signal came, so a missing signal fails the
    // comparison instead of reading past the end of the list.
    QCOMPARE(revealed.value(0).value(0).toString(), QStringLiteral("cameras"));
    QCOMPARE(form->getController("cameras")->text(), typed);
  } else {
    QVERIFY(taken);
    // The expected bytes are inserted without quotes of their own, so a number sent as the text
    // "1234" would not match.
    QCOMPARE(m_gateway->requestsTo("POST", kRequests).constLast().body,
             R"({"mini_service":11,"site":"1,234","cameras":)" + sent +
                 R"(,"budget_min":"100.0","budget_max":"10000.0","notes":""})");
  }
}

void TestServices::creationSucceedsOn200And201_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<bool>("created");
  QTest::newRow("201") << 201 << true;
  QTest::newRow("200") << 200 << true;
  // 202 is a success in HTTP terms, yet it does not count as a creation here: the statuses are
  // matched one by one and not as a range.
  QTest::newRow("202") << 202 << false;
  QTest::newRow("400") << 400 << false;
}

void TestServices::creationSucceedsOn200And201() {
  QFETCH(int, status);
  QFETCH(bool, created);
  // The body is a readable request for every status, so a missing record on 202 and 400 comes from
  // the status alone. The null status is also read as "pending" below.
  m_gateway->on("POST", kRequests, FakeResponse::json(status, request(9, QJsonValue::Null)));
  // Calls the service without a page or a dialog; with no values given, the request consists of
  // the mini service alone.
  const ServicesApi::SubmittedRequest answer = awaitTask(ServicesApi::submitMiniService(11, {}));
  QCOMPARE(answer.result.success, created);
  QCOMPARE(answer.result.status, status);
  if (created) {
    QVERIFY(answer.created);
    QCOMPARE(answer.created->id, 9);
    QCOMPARE(answer.created->status, QStringLiteral("pending"));
  } else {
    QVERIFY(!answer.created);
    QCOMPARE(answer.result.error, translated("failed_to_submit_service_request"));
  }
}

void TestServices::deletionNeeds204_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QList<qint64>>("left");
  QTest::newRow("204") << 204 << QList<qint64>{1};
  // 200 does not count as deleted, so the request stays in the list just as it does on 404.
  QTest::newRow("200") << 200 << QList<qint64>{1, 2};
  QTest::newRow("404") << 404 << QList<qint64>{1, 2};
}

void TestServices::deletionNeeds204() {
  QFETCH(int, status);
  QFETCH(QList<qint64>, left);
  m_gateway->on("DELETE", kRequests + "2/", FakeResponse::empty(status));
  ServicesController* controller = openPage();
  // Made after the page has loaded, so the one message expected below is the deletion's own.
  SnackBarSpy messages;
  controller->deleteRecord("2");
  // The message is the signal that the deletion is over. The list is compared right after it
  // without waiting, so the row must be gone by the time the message is shown.
  QTRY_COMPARE(messages.messages.size(), 1);
  QCOMPARE(requestIds(controller->requests()), left);
  QCOMPARE(messages.messages.constFirst(), translated(status == 204 ? "request_deleted_successfully"
                                                                    : "error_occurred_while_deleting_user_request"));
  // The one GET belongs to the opening of the page; the row is taken out of the model itself.
  QCOMPARE(m_gateway->requestsTo("GET", kRequests).size(), 1);  // no reload
  QVERIFY(!controller->loading());
}

void TestServices::subscriptionLinkAfterARequest_data() {
  QTest::addColumn<bool>("statsLoad");
  QTest::addColumn<QString>("link");
  QTest::addColumn<int>("postStatus");
  QTest::addColumn<QList<QUrl>>("opened");
  QTest::newRow("link set") << true << "https://pay.example/plan" << 201 << QList<QUrl>{QUrl("https://pay.example/plan")};
  QTest::newRow("empty link") << true << "" << 201 << QList<QUrl>{};
  // The link in this row never reaches the controller, because the statistics answer 500; without
  // statistics there is nothing to open.
  QTest::newRow("no statistics") << false << "https://pay.example/plan" << 201 << QList<QUrl>{};
  QTest::newRow("refused request") << true << "https://pay.example/plan" << 500 << QList<QUrl>{};
  // The request and the statistics both succeed, so the scheme of the link is the one reason why
  // nothing opens.
  QTest::newRow("not a web page") << true << "file:///etc/passwd" << 201 << QList<QUrl>{};
}

void TestServices::subscriptionLinkAfterARequest() {
  QFETCH(bool, statsLoad);
  QFETCH(QString, link);
  QFETCH(int, postStatus);
  QFETCH(QList<QUrl>, opened);
  m_gateway->on("POST", kStats, statsLoad ? FakeResponse::json(200, stats(link)) : FakeResponse::json(500, QJsonObject{}));
  m_gateway->on("POST", kRequests, FakeResponse::json(postStatus, request(9)));
  BrowserSpy browser;
  // openPage() is not used because it waits for statistics, and the row without them would sit out
  // the whole five seconds.
  auto* controller = ControllerRegistry::instance()->put<ServicesController>();
  // Waits until the statistics have been asked for as well as for the end of loading. Otherwise a
  // submission could overtake the link it depends on.
  QTRY_VERIFY(m_gateway->requestsTo("POST", kStats).size() == 1 && !controller->loading());
  QTRY_COMPARE(controller->dashboard()->hasStats(), statsLoad);

  awaitTask(controller->submitMiniServiceAsync(11, {{"notes", "x"}}));
  QCOMPARE(browser.opened, opened);
  // The two requests of the list plus the created one, or just the two when the creation was
  // refused.
  QCOMPARE(controller->requests()->count(), postStatus == 201 ? 3 : 2);
}

void TestServices::failuresShowThePhraseAlone_data() {
  // The phrases' keys: the tables are loaded by init(), after this.
  QTest::addColumn<QString>("operation");
  QTest::addColumn<QString>("phraseKey");
  QTest::newRow("catalogue") << "services" << "error_occurred_while_fetching_services";
  QTest::newRow("requests") << "requests" << "error_occurred_while_fetching_user_requests";
  QTest::newRow("request") << "submit" << "error_occurred_while_submitting_service_request";
  // A refusal with a reason and an unreadable answer share one phrase.
  QTest::newRow("request refused") << "refused" << "error_occurred_while_submitting_service_request";
}

void TestServices::failuresShowThePhraseAlone() {
  QFETCH(QString, operation);
  QFETCH(QString, phraseKey);
  const QString phrase = Translator::translate(phraseKey);
  // The page is opened while the gateway still answers well, and the routes are broken afterwards.
  // That way there is something on show that a failure could wrongly clear.
  ServicesController* controller = openPage();
  m_gateway->on("GET", kMajors, FakeResponse::json(503, QJsonObject{}));
  // A 200 whose body is not JSON: the status alone does not make a read succeed.
  m_gateway->on("GET", kRequests, FakeResponse::text(200, "not json"));
  m_gateway->on("POST", kRequests, FakeResponse::json(201, QJsonObject{{"id", 9}}));  // no "mini_service"
  SnackBarSpy messages;
  if (operation == "services") awaitTask(controller->loadServicesAsync());
  if (operation == "requests") awaitTask(controller->loadUserRequestsAsync());
  if (operation == "submit") awaitTask(controller->submitMiniServiceAsync(11, {}));
  if (operation == "refused") {
    // Replaces the 201 above. The detail is a sentence fit for display, which makes sure that it
    // is left out by rule and not for want of words.
    m_gateway->on("POST", kRequests, FakeResponse::json(400, QJsonObject{{"detail", "Closed for the holidays."}}));
    awaitTask(controller->submitMiniServiceAsync(11, {}));
  }
  // The snack bars name no cause.
  QCOMPARE(messages.messages, QStringList{phrase});
  QCOMPARE(messages.colors.constFirst(), Utils::kErrorColor);
  // What was shown stays.
  QCOMPARE(controller->majorServices()->count(), 1);
  QCOMPARE(requestIds(controller->requests()), (QList<qint64>{1, 2}));
  QVERIFY(!controller->loading());
}

void TestServices::budgetSnapsToTheSlidersSteps() {
  ServicesController* controller = openPage();
  QVERIFY(controller->openRequest(12));
  // The steps are counted from 100: 1100 is 1000 above it, about 1.001 steps of 999, which rounds
  // to one step and gives 1099.
  controller->setBudgetRange(1100, 10000);  // the start moved: one step of 999 from 100
  QCOMPARE(controller->budgetStart(), 1099.0);
  // 10000 lies 9.91 steps above 100 and would snap to 10090. It stays, because the end was passed
  // unchanged and only a handle that moved is snapped.
  QCOMPARE(controller->budgetEnd(), 10000.0);  // untouched: off the steps
  controller->setBudgetRange(1099, 99999.7);
  // 99999.7 is 99.9997 steps above 100; rounded to 100 steps that is 100 + 99900 = 100000.
  QCOMPARE(controller->budgetEnd(), 100000.0);
  const ServicesApi::RequestValues values = controller->requestValues();
  // The mini service 12 has no fields, so the budget takes the first two places; with fields these
  // positions would shift.
  QCOMPARE(values.at(0), (std::pair<QString, QJsonValue>{"budget_min", "1099.0"}));
  QCOMPARE(values.at(1), (std::pair<QString, QJsonValue>{"budget_max", "100000.0"}));
  QCOMPARE(controller->budgetText(), translated("your_budget") + QStringLiteral(": $1,099 - $100,000"));
}

void TestServices::statusColours_data() {
  QTest::addColumn<QString>("status");
  QTest::addColumn<QColor>("colour");
  QTest::addColumn<QString>("shown");
  QTest::newRow("approved") << "approved" << QColor(0x17, 0xA4, 0x97) << "APPROVED";
  // The case of the status is ignored for the colour as well as for the words.
  QTest::newRow("Approved") << "APPROVED" << QColor(0x17, 0xA4, 0x97) << "APPROVED";
  QTest::newRow("rejected") << "Rejected" << QColor(0xD4, 0x52, 0x6E) << "REJECTED";
  QTest::newRow("pending") << "pending" << QColor(0xFE, 0xC2, 0x0D) << "PENDING";
  QTest::newRow("empty") << "" << QColor(0xFE, 0xC2, 0x0D) << "";
  // "in_review" has words of its own, hence the space; "on_hold" has none and is shown as it came,
  // in upper case with its underscore. Both take the colour of a pending request.
  QTest::newRow("in review") << "in_review" << QColor(0xFE, 0xC2, 0x0D) << "IN REVIEW";
  QTest::newRow("unknown to the table") << "on_hold" << QColor(0xFE, 0xC2, 0x0D) << "ON_HOLD";
}

void TestServices::statusColours() {
  QFETCH(QString, status);
  QFETCH(QColor, colour);
  QCOMPARE(ServicesController::statusColor(status), colour);

  // The table's chip: the status in words, upper case, in its colour.
  ServiceRequestListModel model;
  UserMiniServiceRequest r = UserMiniServiceRequest::fromJson(request(1, status));
  model.setRecords({r});
  // QTEST fetches the column "shown" by itself, which is why it has no QFETCH above.
  QTEST(model.data(model.index(0), model.roleOf("statusText")).toString(), "shown");
  QCOMPARE(model.data(model.index(0), model.roleOf("statusColor")).value<QColor>(), colour);
}

// The table's budget and the dialog's line, in the language's form.
void TestServices::budgetsReadInTheLanguage_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<QJsonValue>("minimum");
  QTest::addColumn<QJsonValue>("maximum");
  QTest::addColumn<QString>("cell");
  QTest::addColumn<QString>("line");
  QTest::newRow("en") << "en" << QJsonValue("2000.0") << QJsonValue("15000.0") << "2,000 - 15,000" << "$100 - $10,000";
  // Spanish leaves a number of four digits ungrouped, so 2000 has no point while 15.000 has one.
  QTest::newRow("es") << "es" << QJsonValue("2000.0") << QJsonValue("15000.0") << "2000 - 15.000" << "$100 - $10.000";
  // The group sign is the narrow no-break space, written as an escape because it looks like an
  // ordinary one in the source. The minimum comes as a JSON number and keeps its fraction.
  QTest::newRow("fr, a fraction") << "fr" << QJsonValue(7500.5) << QJsonValue("12000")
                                  << QStringLiteral(u"7\u202F500,5 - 12\u202F000") << QStringLiteral(u"$100 - $10\u202F000");
  // A budget that is no number is shown as it stands, and a missing one as a dash.
  QTest::newRow("no maximum, words") << "en" << QJsonValue("about 500") << QJsonValue()
                                     << QStringLiteral(u"about 500 - \u2014") << "$100 - $10,000";
}

void TestServices::budgetsReadInTheLanguage() {
  QFETCH(QString, code);
  QFETCH(QJsonValue, minimum);
  QFETCH(QJsonValue, maximum);
  TestEnvironment::useLanguage(code);
  // The guard also runs when a comparison fails and returns early, so the language does not stay
  // changed after this row.
  const auto english = qScopeGuard([] { TestEnvironment::useLanguage(QStringLiteral("en")); });
  QJsonObject json = request(1, "pending");
  json["budget_min"] = minimum;
  json["budget_max"] = maximum;
  ServiceRequestListModel model;
  model.setRecords({UserMiniServiceRequest::fromJson(json)});
  QTEST(model.data(model.index(0), model.roleOf("budgetText")).toString(), "cell");

  // The dialog's line comes from the slider's starting values and not from the record above, so it
  // differs between languages in its form alone.
  ServicesController* controller = openPage();
  QVERIFY(controller->openRequest(12));
  QFETCH(QString, line);
  QCOMPARE(controller->budgetText(), translated("your_budget") + QStringLiteral(": ") + line);
}

// QTEST_MAIN supplies the main function. The class is declared in this source file and not in a
// header, so its moc output has to be included after it, or the build lacks the class's
// meta-object.
QTEST_MAIN(TestServices)
#include "tst_services.moc"
