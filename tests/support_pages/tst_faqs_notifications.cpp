// The FAQ and notifications pages' records, services (against the fake
// gateway) and controllers: what is sent, how answers read, failures shown and
// lists kept, answers opened and closed.

#include "app_constant.h"
#include "controller/apps/notifications/notifications_controller.h"
#include "controller/controller_registry.h"
#include "controller/ui/faqs_controller.h"
#include "helpers/services/faq_service.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/notification_service.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/dialogs.h"
#include "helpers/utils/formatters.h"
#include "helpers/utils/message_hub.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/message_spies.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTimeZone>
#include <QTest>

#include <memory>

namespace {

// Exercises the FAQ and notification code at three depths, each test scripting the fake gateway
// before it triggers a request. Record tests convert JSON directly, service tests await a fetch
// and compare its result or failure words, and controller tests open a page through openPage and
// read its list model. The environment, the gateway and the stored tokens are rebuilt around each
// test, so an answer scripted in one is not there in the next. Where a test scripts the same path
// twice, the later answer serves the requests that follow.
const QString kFaq = QStringLiteral("/api/faq/");
const QString kNotifications = QStringLiteral("/api/notifications/");


QJsonObject faq(const QString& question, const QString& answer) { return {{"question", question}, {"answer", answer}}; }

// The message is derived from the title, so notification(2, "B") carries "About B", a null image
// and no broadcast mark. The time is the same for each record, so nothing here can be told apart
// by its date.
QJsonObject notification(int id, const QString& title, bool broadcast = false, const QJsonValue& image = QJsonValue::Null) {
  return {{"id", id}, {"title", title}, {"message", "About " + title}, {"image", image},
          {"is_broadcast", broadcast}, {"sent_at", "2024-03-05T14:07:00Z"}};
}

// Takes the task over, runs it to its end and drops any result. Only an AppException becomes
// words; another exception type passes on to the test. A task that succeeds gives "no failure",
// which matches none of the expected messages, so an unexpected success fails the comparison.
template <typename T>
QString failureOf(QCoro::Task<T>&& task) {
  try {
    awaitTask(std::move(task));
  } catch (const AppException& error) {
    return failureWords(error);
  }
  return QStringLiteral("no failure");
}

}  // namespace

// Qt Test runs the private slots as tests, except init, cleanup and those ending in _data, which
// it calls by name around the others. A renamed test must therefore take its _data slot along, or
// it runs without rows.
class TestFaqsNotifications : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void notificationFromJson_data();
  void notificationFromJson();
  void notificationToJson();

  void servicesSendTheSessionHeaders();
  void readFailures_data();
  void readFailures();

  void faqsLoadInOrderAllClosed();
  void faqAnswersOpenAndCloseOnTheirOwn();
  void faqFailureSaysWhy();

  void notificationsListAndRoles();
  void emptyNotifications();
  void failedRefreshKeepsTheList();

 private:
  // The gateway's answer must be scripted before this call, because putting the controller in the
  // registry is what sets its first load going; no test asks for that load itself. The wait keeps
  // the event loop turning until loading() is false, for at most five seconds. A timeout is not
  // reported here, so the caller's own checks have to show that the load ended well.
  template <typename C>
  C* openPage() {
    auto* controller = ControllerRegistry::instance()->put<C>();
    [[maybe_unused]] const bool loaded = QTest::qWaitFor([controller] { return !controller->loading(); }, 5000);
    return controller;
  }

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
};

// Runs before each test, and before each row of a test with data. The gateway has to exist before
// its address can become the API base, and storage is set up before the tokens are written to it.
void TestFaqsNotifications::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  // The header test later compares the bearer token sent with the access token stored here.
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
}

// Takes things down in the reverse order of init: the controllers go while the gateway and the
// storage they were opened with still exist.
void TestFaqsNotifications::cleanup() {
  ControllerRegistry::instance()->clear();
  m_gateway.reset();
  m_env.reset();
}

// ---- the notification record ----------------------------------------------------

void TestFaqsNotifications::notificationFromJson_data() {
  QTest::addColumn<QByteArray>("json");
  QTest::addColumn<bool>("valid");

  // A bare member without braces or commas, so that a row can join it to others. Rows that use it
  // vary one other thing, and a refusal cannot then be blamed on the time.
  const QByteArray time = R"("sent_at":"2024-03-05T14:07:00Z")";
  QTest::newRow("complete") << R"({"id":7,"title":"T","message":"M","image":"https://x/p.png","is_broadcast":true,)" + time + "}" << true;
  QTest::newRow("only the required") << "{\"id\":7," + time + "}" << true;
  // An explicit null counts as absent for the optional fields: the title reads as empty and the
  // broadcast mark as false.
  QTest::newRow("nulls") << R"({"id":7,"title":null,"message":null,"image":null,"is_broadcast":null,)" + time + "}" << true;
  // A time without the closing Z or an offset is still accepted.
  QTest::newRow("local time") << QByteArray(R"({"id":7,"sent_at":"2024-03-05T14:07:00"})") << true;
  QTest::newRow("no id") << "{" + time + "}" << false;
  // A number with a fraction is refused, not cut down to 7.
  QTest::newRow("fraction id") << "{\"id\":7.5," + time + "}" << false;
  QTest::newRow("id as text") << "{\"id\":\"7\"," + time + "}" << false;
  QTest::newRow("no time") << QByteArray(R"({"id":7})") << false;
  QTest::newRow("time is a word") << QByteArray(R"({"id":7,"sent_at":"yesterday"})") << false;
  QTest::newRow("title not a text") << "{\"id\":7,\"title\":5," + time + "}" << false;
  QTest::newRow("broadcast as text") << "{\"id\":7,\"is_broadcast\":\"true\"," + time + "}" << false;
  QTest::newRow("image not a text") << "{\"id\":7,\"image\":{}," + time + "}" << false;
}

void TestFaqsNotifications::notificationFromJson() {
  QFETCH(QByteArray, json);
  QFETCH(bool, valid);
  const QJsonObject object = QJsonDocument::fromJson(json).object();
  // Guards the rows themselves. Mistyped JSON parses to an empty object, which has no id and would
  // be refused anyway, so an invalid row would pass for the wrong reason.
  QVERIFY(!object.isEmpty());
  if (!valid) {
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, NotificationModel::fromJson(object));
    return;
  }
  const NotificationModel read = NotificationModel::fromJson(object);
  // The id is fixed here, so each valid row has to use 7.
  QCOMPARE(read.id, qint64(7));
  // The expected values come from the row's own JSON. QJsonValue turns a missing or null member
  // into an empty string or false, so the same lines serve the full row and the sparse ones.
  QCOMPARE(read.title, object.value("title").toString());
  QCOMPARE(read.image.has_value(), object.value("image").isString());
  QCOMPARE(read.isBroadcast, object.value("is_broadcast").toBool());
  QVERIFY(read.sentAt.isValid());
}

void TestFaqsNotifications::notificationToJson() {
  NotificationModel original;
  original.id = 12;
  original.title = "T";
  original.sentAt = *Utils::parseIsoDateTime("2024-03-05T14:07:00Z");
  QJsonObject json = original.toJson();
  // QJsonObject returns its keys sorted, so this list must stay alphabetical. All six are written
  // even when unset, as message and image are here.
  QCOMPARE(json.keys(), (QStringList{"id", "image", "is_broadcast", "message", "sent_at", "title"}));
  QVERIFY(json.value("image").isNull());
  QCOMPARE(NotificationModel::fromJson(json), original);
  original.image = QString();  // an empty address is kept as such
  // A QJsonValue made from a null QString is an empty string, not JSON null, so this differs from
  // the unset image checked above.
  QCOMPARE(original.toJson().value("image"), QJsonValue(QString()));
}

// ---- the services ---------------------------------------------------------------

void TestFaqsNotifications::servicesSendTheSessionHeaders() {
  // Both lists are sent with the higher number first, so sorting on the way would show in the
  // checks of the first element.
  m_gateway->on("GET", kFaq, FakeResponse::json(200, QJsonArray{faq("Q2", "A2"), faq("Q1", "A1")}));
  m_gateway->on("GET", kNotifications, FakeResponse::json(200, QJsonArray{notification(2, "B"), notification(1, "A")}));
  // Set before the fetches, since the language in force should appear in their Accept-Language
  // header.
  TestEnvironment::useLanguage("sw");

  const QList<FaqModel> faqs = awaitTask(FaqService::fetchFaq());
  QCOMPARE(faqs.size(), 2);
  QCOMPARE(faqs.first(), (FaqModel{"Q2", "A2"}));  // the gateway's order
  const QList<NotificationModel> notifications = awaitTask(NotificationService::fetchNotifications());
  QCOMPARE(notifications.size(), 2);
  QCOMPARE(notifications.first().id, qint64(2));

  for (const QString& path : {kFaq, kNotifications}) {
    // If nothing was sent, value(0) yields a default record, and the header checks fail instead of
    // reading past the end.
    const RecordedRequest sent = m_gateway->requestsTo("GET", path).value(0);
    QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
    QCOMPARE(sent.bearerToken(), *LocalStorage::getAccessToken());
    QCOMPARE(sent.header("Accept-Language"), QStringLiteral("sw"));
    QVERIFY(sent.query.isEmpty());
    QVERIFY(sent.body.isEmpty());
  }
}

// Qt Test calls this before init, so m_env and m_gateway are null here and the rows can hold only
// plain values. A row's status, body and expected words travel to readFailures, which does the
// scripting.
void TestFaqsNotifications::readFailures_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("message");

  const QString faqFailure = translated("failed_to_load_faqs");
  const QString notificationFailure = translated("failed_to_load_notifications");
  QTest::newRow("faq 500") << kFaq << 500 << QByteArray("[]") << faqFailure;
  // A well-formed list under 201 is still a failure: being in the 2xx range is not enough.
  QTest::newRow("faq 201") << kFaq << 201 << QByteArray("[]") << faqFailure;
  // The first entry is whole and the second lacks its answer. One bad entry fails the entire
  // fetch; the good one is not returned alone.
  QTest::newRow("faq without answer") << kFaq << 200 << QByteArray(R"([{"question":"Q","answer":"A"},{"question":"Q"}])")
                                      << R"(Unexpected value for "answer")";
  QTest::newRow("faq not a list") << kFaq << 200 << QByteArray(R"({"results":[]})") << "The FAQ list is not a list";
  QTest::newRow("faq element not an object") << kFaq << 200 << QByteArray(R"(["Q"])") << R"(Unexpected value for "faq")";
  QTest::newRow("notifications 500") << kNotifications << 500 << QByteArray(R"({"detail":"Down"})") << notificationFailure;
  QTest::newRow("notifications 404") << kNotifications << 404 << QByteArray("") << notificationFailure;
  QTest::newRow("notification time a word")
      << kNotifications << 200 << QByteArray(R"([{"id":1,"sent_at":"2024-03-05T14:07:00Z"},{"id":2,"sent_at":"yesterday"}])")
      << R"(Unexpected value for "sent_at")";
  QTest::newRow("notifications not JSON") << kNotifications << 200 << QByteArray("<html>") << Utils::answerNotJson();
}

void TestFaqsNotifications::readFailures() {
  QFETCH(QString, path);
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QString, message);
  // The body goes out as raw text under a JSON content type, which lets rows send an empty body or
  // HTML where JSON is expected.
  m_gateway->on("GET", path, FakeResponse::text(status, body, "application/json"));
  if (path == kFaq) {
    QCOMPARE(failureOf(FaqService::fetchFaq()), message);
  } else {
    QCOMPARE(failureOf(NotificationService::fetchNotifications()), message);
  }
}

// ---- the FAQ page's controller ----------------------------------------------------

void TestFaqsNotifications::faqsLoadInOrderAllClosed() {
  m_gateway->on("GET", kFaq, FakeResponse::json(200, QJsonArray{faq("Q1", "A1"), faq("Q2", "A2"), faq("Q3", "A3")}));
  auto* controller = openPage<FaqsController>();
  FaqListModel* model = controller->faqs();
  // Qt's tester watches the model from here on and turns any inconsistency in its indexes or
  // signals into a test failure.
  QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

  QVERIFY(controller->loaded());
  QCOMPARE(model->count(), 3);
  QCOMPARE(model->index(1).data(FaqListModel::QuestionRole).toString(), QStringLiteral("Q2"));
  QCOMPARE(model->index(1).data(FaqListModel::AnswerRole).toString(), QStringLiteral("A2"));
  for (int row = 0; row < 3; ++row) QCOMPARE(model->index(row).data(FaqListModel::ExpandedRole).toBool(), false);
  QCOMPARE(model->roleOf("expanded"), int(FaqListModel::ExpandedRole));
  // Opening the page costs a single request.
  QCOMPARE(m_gateway->count("GET", kFaq), 1);
}

void TestFaqsNotifications::faqAnswersOpenAndCloseOnTheirOwn() {
  m_gateway->on("GET", kFaq, FakeResponse::json(200, QJsonArray{faq("Q1", "A1"), faq("Q2", "A2")}));
  auto* controller = openPage<FaqsController>();
  FaqListModel* model = controller->faqs();
  QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
  // Both spies stand before the first toggle, so the counts below cover all of them.
  QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
  QSignalSpy reset(model, &QAbstractItemModel::modelReset);

  controller->toggleExpand(1);
  controller->toggleExpand(0);
  QVERIFY(model->isExpanded(0));
  QVERIFY(model->isExpanded(1));  // opening the first left the second open
  controller->toggleExpand(1);
  QVERIFY(model->isExpanded(0));
  QVERIFY(!model->isExpanded(1));  // two taps: closed again
  // Three toggles, on rows 1, 0 and 1, give three signals; the last one, at position 2, must name
  // row 1.
  QCOMPARE(changed.size(), 3);
  QCOMPARE(changed.at(2).at(0).toModelIndex().row(), 1);
  QCOMPARE(reset.size(), 0);  // one row redrawn, not the list

  controller->toggleExpand(5);  // out of range: nothing
  controller->toggleExpand(-1);
  QCOMPARE(changed.size(), 3);

  // Loading again closes every answer.
  controller->reload();
  QTRY_VERIFY(!controller->loading());
  // Row 0 is the one to look at, as it was still open when the reload began; row 1 had already
  // been closed.
  QVERIFY(!model->isExpanded(0));
}

void TestFaqsNotifications::faqFailureSaysWhy() {
  // Created before the page opens, because the failure is announced during that first load.
  SnackBarSpy snacks;
  m_gateway->on("GET", kFaq, FakeResponse::json(500, QJsonObject{{"detail", "Down"}}));
  auto* controller = openPage<FaqsController>();

  // The phrase says what failed, the status why.
  const QString expected = QStringLiteral("Failed to fetch faqs: Exception: ") + Utils::statusWords(500);
  // The snack bar and the page carry the same sentence. It is built from the status 500, and the
  // gateway's own "Down" is not part of it.
  QCOMPARE(snacks.messages, QStringList{expected});
  QCOMPARE(controller->failureText(), expected);
  QCOMPARE(controller->faqs()->count(), 0);
  QVERIFY(!controller->loading());

  // A later failure keeps the questions shown.
  m_gateway->on("GET", kFaq, FakeResponse::json(200, QJsonArray{faq("Q1", "A1")}));
  controller->reload();
  QTRY_VERIFY(controller->loaded());
  // This answer has status 200 but an entry without its answer, so the failure comes from reading
  // the list, not from the status.
  m_gateway->on("GET", kFaq, FakeResponse::text(200, "[{\"question\":\"Q\"}]", "application/json"));
  controller->reload();
  // The spy still holds the first failure, so the second message brings the count to two.
  QTRY_COMPARE(snacks.messages.size(), 2);
  QVERIFY(!controller->loading());
  QCOMPARE(controller->faqs()->count(), 1);
}

// ---- the notifications page's controller ---------------------------------------------

void TestFaqsNotifications::notificationsListAndRoles() {
  m_gateway->on("GET", kNotifications,
                FakeResponse::json(200, QJsonArray{notification(9, "Broadcast", true, "https://cdn.example/p.png"),
                                                   QJsonObject{{"id", 8}, {"sent_at", "2024-03-05T14:07:00Z"}}}));
  auto* controller = openPage<NotificationsController>();
  NotificationListModel* model = controller->notifications();
  QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

  QCOMPARE(model->count(), 2);
  const QModelIndex first = model->index(0);
  QCOMPARE(first.data(NotificationListModel::IdRole).toLongLong(), 9);
  // QML reserves the word id inside a component, so delegates read the record's id under this
  // other name.
  QCOMPARE(model->roleNames().value(NotificationListModel::IdRole), QByteArray("recordId"));
  QCOMPARE(first.data(NotificationListModel::IsBroadcastRole).toBool(), true);
  QCOMPARE(first.data(NotificationListModel::ImageRole).toString(), QStringLiteral("https://cdn.example/p.png"));
  QCOMPARE(first.data(NotificationListModel::SentAtTextRole).toString(),
           Utils::formatDjangoDateTime(QStringLiteral("2024-03-05T14:07:00Z")));
  // The instant, shown in local time.
  QCOMPARE(first.data(NotificationListModel::SentAtTextRole).toString(),
           QLocale(QLocale::English).toString(QDateTime(QDate(2024, 3, 5), QTime(14, 7), QTimeZone::utc()).toLocalTime(),
                                              QStringLiteral("MMM dd, yyyy hh:mm AP")));
  // In French, French words and order.
  TestEnvironment::useLanguage("fr");
  // The same index is read again without a reload, so the text must be worked out from the current
  // language at each read.
  QCOMPARE(first.data(NotificationListModel::SentAtTextRole).toString(),
           QLocale(QLocale::French).toString(QDateTime(QDate(2024, 3, 5), QTime(14, 7), QTimeZone::utc()).toLocalTime(),
                                             QStringLiteral("dd MMM yyyy HH:mm")));
  // The day and hour are left out because they depend on the machine's time zone: fourteen hours
  // ahead of UTC, 14:07 on the 5th is already 04:07 on the 6th.
  QVERIFY(first.data(NotificationListModel::SentAtTextRole).toString().contains(QStringLiteral(" mars 2024 ")));
  const QModelIndex bare = model->index(1);
  QCOMPARE(bare.data(NotificationListModel::TitleRole).toString(), QString());
  QCOMPARE(bare.data(NotificationListModel::MessageRole).toString(), QString());
  QCOMPARE(bare.data(NotificationListModel::ImageRole).toString(), QString());
  QCOMPARE(bare.data(NotificationListModel::IsBroadcastRole).toBool(), false);

  // The refresh button loads again.
  m_gateway->on("GET", kNotifications, FakeResponse::json(200, QJsonArray{notification(10, "Newer")}));
  controller->loadNotifications();
  // loading() has to be true as soon as the call returns; otherwise the wait below would end
  // before the new answer came.
  QVERIFY(controller->loading());
  QTRY_VERIFY(!controller->loading());
  // The new list replaces the old one: one card, not three.
  QCOMPARE(model->count(), 1);
  QCOMPARE(m_gateway->count("GET", kNotifications), 2);
}

void TestFaqsNotifications::emptyNotifications() {
  m_gateway->on("GET", kNotifications, FakeResponse::json(200, QJsonArray{}));
  auto* controller = openPage<NotificationsController>();
  // An empty list is a finished load, not a failure.
  QVERIFY(controller->loaded());
  QCOMPARE(controller->notifications()->count(), 0);
  QVERIFY(controller->failureText().isEmpty());
}

void TestFaqsNotifications::failedRefreshKeepsTheList() {
  m_gateway->on("GET", kNotifications, FakeResponse::json(200, QJsonArray{notification(1, "A"), notification(2, "B")}));
  auto* controller = openPage<NotificationsController>();
  SnackBarSpy snacks;

  // The page names no cause: its phrase alone, whatever failed.
  const QString phrase = translated("error_occurred_while_fetching_notifications");
  // Two ways to fail: a refused request, and a 200 whose second entry has an unreadable time. In
  // the latter the first entry, "C", is good and must still not reach the list.
  const QList<FakeResponse> answers{
      FakeResponse::json(500, QJsonObject{}),
      FakeResponse::json(200, QJsonArray{notification(3, "C"), QJsonObject{{"id", 4}, {"sent_at", "yesterday"}}}),
  };
  for (const FakeResponse& answer : answers) {
    m_gateway->on("GET", kNotifications, answer);
    controller->loadNotifications();
    QTRY_VERIFY(!controller->loading());
    QCOMPARE(controller->failureText(), phrase);
    // Two cards with "A" first are the list from opening the page, untouched by either failed
    // answer.
    QCOMPARE(controller->notifications()->count(), 2);
    QCOMPARE(controller->notifications()->at(0).title, QStringLiteral("A"));
  }
  // The first said so in a red snack bar at once; the second waits behind it.
  QCOMPARE(snacks.messages.value(0), phrase);
}

QTEST_MAIN(TestFaqsNotifications)
#include "tst_faqs_notifications.moc"
