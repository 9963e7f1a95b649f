// The history table of the study-tool and task-application pages: texts cut
// as the table shows them, newest first with undated records last, input
// texts translated only when they are keys of the text table (and never
// recorded as missing ones), inputs as a reader hears them (a tabular input's
// members, never its JSON), and the rows following the controller's list.

#include "app_constant.h"
#include "controller/apps/predictions/model_prediction_controller.h"
#include "controller/apps/predictions/prediction_history_model.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "route/auth_state.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"

#include <QJsonArray>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

// The two empty kinds of date stay apart here: Undefined leaves predicted_at out of the JSON,
// while Null is inserted as a JSON null, so the sorting test can cover a missing key and a null
// value separately.
PredictionRecord historyRecord(const QString& id, const QJsonValue& predictedAt) {
  QJsonObject json{{"id", id}, {"output_text", "out " + id}, {"input_text", "in " + id}};
  if (!predictedAt.isUndefined()) json.insert("predicted_at", predictedAt);
  return PredictionRecord{json};
}

QStringList historyIds(const QList<PredictionRecord>& records) {
  QStringList ids;
  for (const PredictionRecord& record : records) ids.append(record.id());
  return ids;
}

}  // namespace

// Qt Test calls init and cleanup around each test function and each data row, so no row sees the
// storage of the one before it.
class TestPredictionHistory : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void shortened_data();
  void shortened();
  void spokenInput_data();
  void spokenInput();
  void newestFirstWithUndatedLast();
  void inputTranslatedOnlyWhenAKey();
  void rowsFollowTheController();

 private:
  // Replaced in init and released in cleanup; a test body can count on it being set.
  std::unique_ptr<TestEnvironment> m_env;
};

void TestPredictionHistory::init() {
  m_env = std::make_unique<TestEnvironment>();
  // Comes before any test body because inputTranslatedOnlyWhenAKey and rowsFollowTheController go
  // through LocalStorage.
  m_env->initStorage();
}

void TestPredictionHistory::cleanup() { m_env.reset(); }

// The limit is 30 UTF-16 code units, and the three dots come on top of it, so a cut text can be 33
// units long.
void TestPredictionHistory::shortened_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shown");

  const QString thirty = QString(30, QLatin1Char('a'));
  QTest::newRow("empty") << QString() << QString();
  // Exactly 30 units is still whole: no dots are added unless something was really dropped.
  QTest::newRow("30 whole") << thirty << thirty;
  QTest::newRow("31 cut") << thirty + "b" << thirty + "...";
  // A pair of code units standing for one character is never split.
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
  // 29 letters and a two-unit emoji make 31 units, so a plain cut at 30 would fall between the
  // halves. The cut moves back to 29 and the emoji goes as a whole.
  QTest::newRow("pair across the cut") << QString(29, QLatin1Char('a')) + emoji + "c"
                                       << QString(29, QLatin1Char('a')) + "...";
  // 28 letters and the pair fill the 30 units exactly, so the emoji stays and the cut takes away
  // just the "c".
  QTest::newRow("pair before the cut") << QString(28, QLatin1Char('a')) + emoji + "c"
                                       << QString(28, QLatin1Char('a')) + emoji + "...";
}

void TestPredictionHistory::shortened() {
  QFETCH(QString, text);
  QFETCH(QString, shown);
  QCOMPARE(PredictionHistoryModel::shortened(text), shown);
}

void TestPredictionHistory::spokenInput_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("spoken");
  // Strings lose their quotes and the number prints as 5, not 5.0; members are joined with a comma
  // and their names kept in front.
  QTest::newRow("tabular input") << R"({"monthly_fee":"39","plan":"premium","tenure_months":5})"
                                 << "monthly_fee: 39, plan: premium, tenure_months: 5";
  QTest::newRow("list") << "[3, 128, 128]" << "3, 128, 128";
  // QJsonObject keeps its keys sorted, so "h" is read before "w" although the text has them the
  // other way round. The array runs on without brackets, and the blanks around the JSON do no
  // harm.
  QTest::newRow("nested") << R"( {"size":{"w":2.5,"h":[1,true]}} )" << "size: h: 1, true, w: 2.5";
  QTest::newRow("plain text") << "What is {x: 1}?" << "What is {x: 1}?";
  // An opening brace alone does not make it JSON: when parsing fails the text comes back
  // unchanged.
  QTest::newRow("brace but no JSON") << R"({"plan": premium)" << R"({"plan": premium)";
  QTest::newRow("empty") << QString() << QString();
}

void TestPredictionHistory::spokenInput() {
  QFETCH(QString, text);
  // QTEST compares with the "spoken" column of the current row directly, so that column needs no
  // QFETCH.
  QTEST(PredictionRecord::spoken(text), "spoken");
}

// Dates are compared as moments, not as texts: "15:00+02:00" reads later than "14:07Z" but is
// 13:00 UTC, so "offset" comes after "micro".
void TestPredictionHistory::newestFirstWithUndatedLast() {
  const QList<PredictionRecord> records{
      historyRecord("undated", QJsonValue::Undefined),
      historyRecord("old", "2026-03-01T08:00:00Z"),
      historyRecord("micro", "2026-03-05T14:07:00.123456Z"),
      historyRecord("unreadable", "yesterday"),
      historyRecord("null", QJsonValue::Null),
      historyRecord("offset", "2026-03-05T15:00:00+02:00"),  // 13:00 UTC
  };
  // A missing, a null and an unreadable date all count as undated. Those three keep the order they
  // came in, which takes a stable sort.
  QCOMPARE(historyIds(PredictionHistoryModel::newestFirst(records)),
           (QStringList{"micro", "offset", "old", "undated", "unreadable", "null"}));
}

void TestPredictionHistory::inputTranslatedOnlyWhenAKey() {
  QSettings& store = LocalStorage::platformStore();
  // The list of missing keys as it stands before the lookups; an absent entry is read as an empty
  // list, so the comparison at the end works in both cases.
  const QStringList before = LocalStorage::readStringList(store, LocalStorage::untranslatedKey).value_or(QStringList());
  QCOMPARE(PredictionHistoryModel::shownInput("image_to_notes", true), Translator::translate("image_to_notes"));
  // Without this, the check above would also pass if the translator just handed the key back.
  QVERIFY(PredictionHistoryModel::shownInput("image_to_notes", true) != QStringLiteral("image_to_notes"));
  QCOMPARE(PredictionHistoryModel::shownInput("image_to_notes", false), QStringLiteral("image_to_notes"));
  // Shaped like a key but not in the table: it must come back as typed, and the last check shows
  // that asking for it left no trace in the list of missing keys.
  QCOMPARE(PredictionHistoryModel::shownInput("why_is_the_sky_blue", true), QStringLiteral("why_is_the_sky_blue"));
  QCOMPARE(PredictionHistoryModel::shownInput("Why is the sky blue?", true), QStringLiteral("Why is the sky blue?"));
  QCOMPARE(LocalStorage::readStringList(store, LocalStorage::untranslatedKey).value_or(QStringList()), before);
}

// Declaration order matters: the locals are destroyed in reverse, so the history model goes before
// the controller it was given, and the controller before the gateway.
void TestPredictionHistory::rowsFollowTheController() {
  FakeGateway gateway;
  AppConstant::setApiBaseUrl(gateway.apiBaseUrl());
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  AuthState::setLoggedIn(true);
  // A non-null "next" is what tells the controller that more pages follow; the count is 3 on both
  // pages, whatever the number of results in them.
  const auto page = [](const QJsonArray& results, bool more) {
    return FakeResponse::json(200, QJsonObject{{"count", 3}, {"next", more ? QJsonValue("p2") : QJsonValue()},
                                               {"results", results}});
  };
  gateway.on("GET", "/api/model-hub/predictions/", [&page](const RecordedRequest& request) {
    if (request.queryValue("page") == "2") {
      // The newest record arrives on the second page, so appending rows in arrival order would not
      // pass. Its 40 letters are long enough to be cut.
      return page({QJsonObject{{"id", "c"}, {"predicted_at", "2026-03-09T00:00:00Z"},
                               {"input_text", "notes"}, {"output_text", QString(40, QLatin1Char('x'))}}},
                  false);
    }
    return page({QJsonObject{{"id", "a"}, {"predicted_at", "2026-03-01T00:00:00Z"}},
                 QJsonObject{{"id", "b"}}},
                true);
  });

  ModelPredictionController controller;
  PredictionHistoryModel history;
  history.setTranslateInput(true);
  history.setController(&controller);
  // Not awaited: the QTRY_COMPARE below keeps the event loop running until the answer has reached
  // the rows.
  controller.fetchPredictions(true, true);
  QTRY_COMPARE(history.count(), 2);
  controller.loadMorePredictions();
  QTRY_COMPARE(history.count(), 3);
  // "c" came last but is the newest, and "b" has no date, so the merged pages are sorted as one
  // list and not page by page.
  QCOMPARE(historyIds(history.records()), (QStringList{"c", "a", "b"}));
  const QVariantMap newest = history.get(0);
  QCOMPARE(newest.value("outputShort").toString(), QString(30, QLatin1Char('x')) + "...");
  QCOMPARE(newest.value("inputShown").toString(), Translator::translate("notes"));
  // Row 2 is "b", the record without a date, which is shown as a dash.
  QCOMPARE(history.get(2).value("predictedAtText").toString(), QStringLiteral("-"));
  // A reset empties the rows at once.
  controller.fetchPredictions(true, true);
  // Checked before the event loop runs again, so the rows have to be cleared within the call
  // itself; the answer for page 1 then brings two back.
  QCOMPARE(history.count(), 0);
  QTRY_COMPARE(history.count(), 2);
}

// The moc file is included after it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestPredictionHistory)
#include "tst_prediction_history.moc"
