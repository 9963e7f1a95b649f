// Outfit suggestions and recipes, one implementation underneath: each case
// runs for both kinds. The records, generation and its failures, the edit that
// sends the stored text back, the rows' cut texts and days (deletion through
// the "Cancel"/"Ok" dialog is in the record pages' tables, tests/kit); a list
// whose page closed before its answer came.

#include "app_constant.h"
#include "controller/apps/outfits/outfit_controller.h"
#include "controller/apps/recipes/recipe_controller.h"
#include "controller/controller_registry.h"
#include "helpers/services/generated_service.h"
#include "helpers/services/json_decoder.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/utils/message_hub.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"
#include "support/message_spies.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {


/// What the cases need to know of a kind.
struct Kind {
  // Address of the kind's list, ending in a slash so that the cases can append "generate/" for a
  // new text or "2/" for one record.
  QString path;
  // Names of the input fields, in the order the request body must carry them; the same names are
  // the keys in a record.
  QStringList inputs;
  // One key serves three places: the text in a listed record, the text in the answer to a
  // generation, and the text sent back by an edit.
  QString textKey;
  // The failure members are translation keys, not finished phrases. This one gives the phrase that
  // opens the error snack bar, whatever the cause; the next two give the cause, unless they name
  // the same phrase.
  const char* submitFailed;
  const char* generateFailed;
  const char* updateFailed;
  const char* textTitle;
  const char* nothingGenerated;
};

// Any name other than "outfit" gives the recipe kind. Outfits use one key for all three failures
// while recipes have three different ones, so the two kinds take different branches wherever a
// cause is compared with the page's phrase.
Kind kindOf(const QString& name) {
  if (name == "outfit") {
    return {"/api/personal/outfits/", {"occasion", "weather"}, "suggestion", "failed_to_submit_outfit",
            "failed_to_submit_outfit", "failed_to_submit_outfit", "suggestion", "no_suggestion_generated"};
  }
  return {"/api/personal/recipes/", {"food"}, "steps", "failed_to_submit_recipe", "failed_to_add_recipe",
          "failed_to_update_recipe", "recipe", "no_recipe_generated"};
}

// Builds a record as the list returns it. Each input's value is its key followed by the id, so
// record 1 of the outfits has "occasion1" and "weather1", and a check can tell both the field and
// the record a value came from.
QJsonObject record(const Kind& kind, qint64 id, const QString& text, const QString& created = "2026-12-01T08:00:00Z") {
  QJsonObject out{{"id", id}, {kind.textKey, text}, {"created_at", created}};
  for (const QString& key : kind.inputs) out.insert(key, key + QString::number(id));
  return out;
}

}  // namespace

class TestGeneratedTexts : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void cases_data();
  void recordsDecodeStrictly();
  void recordsDecodeStrictly_data() { cases_data(); }
  void listOutlivesItsAsker();
  void listOutlivesItsAsker_data() { cases_data(); }
  void generation();
  void generation_data();
  void updateSendsTheStoredText();
  void updateSendsTheStoredText_data() { cases_data(); }
  void rowsShowTheTextCutAndTheDay();
  void rowsShowTheTextCutAndTheDay_data() { cases_data(); }

 private:
  GeneratedListController* openPage(const QString& name);

  std::unique_ptr<TestEnvironment> m_env;
  std::unique_ptr<FakeGateway> m_gateway;
  // A bare object that serves as the validator's form key, since no real form is built here.
  std::unique_ptr<QObject> m_form;
};

// Runs before every data row. The storage has to be ready before the tokens are written, and the
// gateway has to exist before its address can be set as the base URL.
void TestGeneratedTexts::init() {
  m_env = std::make_unique<TestEnvironment>();
  m_env->initStorage();
  m_gateway = std::make_unique<FakeGateway>();
  AppConstant::setApiBaseUrl(m_gateway->apiBaseUrl());
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
  // Both kinds get a list of two records, so that a page of either kind finishes loading with
  // rows. A case that needs another list registers its own answer for the same path before it
  // opens the page.
  for (const QString& name : {QStringLiteral("outfit"), QStringLiteral("recipe")}) {
    const Kind kind = kindOf(name);
    m_gateway->on("GET", kind.path, FakeResponse::json(200, QJsonArray{record(kind, 1, "First"), record(kind, 2, "Second")}));
  }
  m_form = std::make_unique<QObject>();
}

// Takes things down in the reverse order of init(), so the environment outlasts the gateway and
// the form that were made after it.
void TestGeneratedTexts::cleanup() {
  m_form.reset();
  m_gateway.reset();
  m_env.reset();
}

// Gives the case a controller whose list has loaded. A list answer the case wants to see must be
// registered before this call, because the first load happens inside it.
GeneratedListController* TestGeneratedTexts::openPage(const QString& name) {
  // The cast gives both branches a common pointer type, which the conditional operator needs: two
  // sibling classes do not convert to each other.
  GeneratedListController* controller = name == "outfit"
                                             ? static_cast<GeneratedListController*>(ControllerRegistry::instance()->put<OutfitController>())
                                             : ControllerRegistry::instance()->put<RecipeController>();
  controller->validator()->setFormKey(m_form.get());
  // Waits for rows as well as for the end of loading, since a controller that has not begun to
  // load is not loading either. The result is not checked: after five seconds without rows the
  // case goes on, and its own checks have to fail.
  [[maybe_unused]] const bool listed =
      QTest::qWaitFor([controller] { return !controller->loading() && controller->records()->count() > 0; }, 5000);
  return controller;
}

// One row per kind; the data functions of the cases without further columns forward here.
void TestGeneratedTexts::cases_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("outfits") << "outfit";
  QTest::newRow("recipes") << "recipe";
}

void TestGeneratedTexts::recordsDecodeStrictly() {
  QFETCH(QString, name);
  const Kind kind = kindOf(name);
  const GeneratedKeys keys{kind.inputs, kind.textKey};
  QCOMPARE(GeneratedRecord::fromJson(record(kind, 1, "x"), keys).text, QStringLiteral("x"));
  QJsonObject missing = record(kind, 1, "x");
  // Takes out "weather" for outfits and "food" for recipes. An absent input has to throw and not
  // decode as an empty text.
  missing.remove(kind.inputs.last());
  QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)GeneratedRecord::fromJson(missing, keys));
  QJsonObject badTime = record(kind, 1, "x", "yesterday");
  QVERIFY_THROWS_EXCEPTION(JsonTypeError, (void)GeneratedRecord::fromJson(badTime, keys));
}

// A list asked for by a page that is closed before the answer comes: the
// answer is read with what was asked, not with what the page held.
void TestGeneratedTexts::listOutlivesItsAsker() {
  QFETCH(QString, name);
  const Kind kind = kindOf(name);
  // The gate is shared between the held answer and the case, so either may let go of it first.
  auto gate = std::make_shared<FakeGate>();
  m_gateway->on("GET", kind.path, FakeResponse::json(200, QJsonArray{record(kind, 1, "First")}).heldBy(gate));
  // The endpoint lives on the heap so that the case can destroy it while the request is still
  // under way, as closing a page would.
  auto asker = std::make_unique<GeneratedEndpoint>(GeneratedEndpoint{
      name == "outfit" ? &AppConstant::outfitUrl : &AppConstant::recipeUrl, GeneratedKeys{kind.inputs, kind.textKey},
      kind.submitFailed, kind.generateFailed, kind.updateFailed, kind.submitFailed, kind.nothingGenerated});
  QCoro::Task<QList<GeneratedRecord>> list = GeneratedService::fetch(*asker);
  // The request must have reached the gateway before the endpoint is touched. Otherwise the
  // overwriting below could come before the request was made, and the case would test something
  // else.
  QTRY_COMPARE(gate->waiting(), 1);
  // The page goes, and what it held is overwritten.
  asker->keys = GeneratedKeys{{QStringLiteral("gone")}, QStringLiteral("gone")};
  // Freed memory can still hold its old contents, so destroying the endpoint alone might let a
  // kept reference pass unnoticed. With the keys changed to "gone" first, a late read through it
  // looks for a key the record does not have.
  asker.reset();
  // Only now may the answer go out, so all decoding happens after the endpoint is gone.
  gate->open();
  const QList<GeneratedRecord> records = awaitTask(std::move(list));
  QCOMPARE(records.size(), 1);
  QCOMPARE(records.first().text, QStringLiteral("First"));
}

// Each row gives the service's status and raw body, then what the user should see: either the
// dialog or an error, not both.
void TestGeneratedTexts::generation_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<bool>("shown");     // the text dialog opens with the text
  QTest::addColumn<QString>("error");  // the titled snack bar's tail after the phrase; empty: none
  for (const QString& name : {QStringLiteral("outfit"), QStringLiteral("recipe")}) {
    const Kind kind = kindOf(name);
    // For outfits this is {"suggestion":"Wear linen"}, for recipes {"steps":"Wear linen"}.
    const QByteArray withText = "{\"" + kind.textKey.toLatin1() + "\":\"Wear linen\"}";
    QTest::addRow("%s 201 with a text", qPrintable(name)) << name << 201 << withText << true << QString();
    // A success that brings nothing to show says so, and keeps what was typed.
    QTest::addRow("%s 200 without a text", qPrintable(name))
        << name << 200 << QByteArray("{}") << false << translated(kind.nothingGenerated);
    QTest::addRow("%s 200 with an empty text", qPrintable(name))
        << name << 200 << QByteArray("{\"" + kind.textKey.toLatin1() + "\":\"\"}") << false
        << translated(kind.nothingGenerated);
    // An empty body is told apart from an empty JSON object: the first is a failure to read the
    // answer, the second an answer without a text.
    QTest::addRow("%s 200 with nothing", qPrintable(name)) << name << 200 << QByteArray() << false << Utils::answerEmpty();
    // A login page served with status 200 must not count as success; the body has to parse as
    // JSON.
    QTest::addRow("%s 200 page", qPrintable(name))
        << name << 200 << QByteArray("<html>Sign in to the network</html>") << false << Utils::answerNotJson();
    // The service's own explanation takes the place of the translated cause.
    QTest::addRow("%s 400 with detail", qPrintable(name))
        << name << 400 << QByteArray(R"({"detail":"Too vague."})") << false << QStringLiteral("Too vague.");
    // The service's failure is the page's phrase for outfits: said once, the
    // status standing for the cause.
    const bool samePhrase = qstrcmp(kind.generateFailed, kind.submitFailed) == 0;
    // Outfits expect "500 " and the status's words, because their generate key equals the submit
    // key and the phrase would otherwise stand twice in one message. Recipes expect the phrase for
    // failed_to_add_recipe.
    QTest::addRow("%s 500 not JSON", qPrintable(name))
        << name << 500 << QByteArray("<html>oops</html>") << false
        << (samePhrase ? "500 " + translated("http_status_500") : translated(kind.generateFailed));
  }
}

void TestGeneratedTexts::generation() {
  QFETCH(QString, name);
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(bool, shown);
  QFETCH(QString, error);
  const Kind kind = kindOf(name);
  GeneratedListController* controller = openPage(name);
  controller->prepareCreate();
  // The blanks around each value serve two checks: the body must carry the trimmed text, while a
  // failed attempt must leave the field exactly as typed.
  for (const QString& key : kind.inputs) controller->inputController(key)->setText("  " + key + "  ");
  // The content type says JSON in every row, even for the HTML bodies, so the body and the status
  // alone decide the outcome.
  m_gateway->on("POST", kind.path + "generate/", FakeResponse::text(status, body, "application/json"));
  // Forgets the GET that opening the page made; without this the check for exactly one reload
  // further down would count it too.
  m_gateway->clearRequests();
  QSignalSpy closed(controller->form(), &RecordForm::closeRequested);
  QSignalSpy dialogs(MessageHub::instance(), &MessageHub::textDialogRequested);
  SnackBarSpy snacks;
  awaitTask(controller->submitAsync());

  // The expected body is put together as bytes, not as a JSON object, so that the order of the
  // keys is checked as well. Outfits give {"occasion":"occasion","weather":"weather"}; the comma
  // is added only once something follows the opening brace.
  QByteArray sent = "{";
  for (const QString& key : kind.inputs) sent += (sent.size() > 1 ? "," : "") + ("\"" + key + "\":\"" + key + "\"").toLatin1();
  // value(0) gives a default request when none was sent, so a missing request fails the comparison
  // instead of reading past the end of the list.
  QCOMPARE(m_gateway->requestsTo("POST", kind.path + "generate/").value(0).body, sent + "}");
  QCOMPARE(closed.size(), shown ? 1 : 0);
  QCOMPARE(dialogs.size(), shown ? 1 : 0);
  if (shown) {
    QCOMPARE(dialogs.first().at(0).toString(), translated(kind.textTitle));
    QCOMPARE(dialogs.first().at(1).toString(), QStringLiteral("Wear linen"));
  }
  // The error column is empty just in the rows where a text arrives, so this branch is the success
  // path.
  if (error.isEmpty()) {
    // A text came: the inputs are emptied and the list reloads.
    QCOMPARE(snacks.titled, QStringList());
    QCOMPARE(controller->inputController(kind.inputs.first())->text(), QString());
    QCOMPARE(m_gateway->requestsTo("GET", kind.path).size(), 1);
  } else {
    // The phrase, " : " and the service's failure: "Exception: " and its words.
    QCOMPARE(snacks.titled, QStringList{"Error: " + translated(kind.submitFailed) + " : Exception: " + error});
    QCOMPARE(controller->inputController(kind.inputs.first())->text(), "  " + kind.inputs.first() + "  ");
  }
}

// Runs one edit twice, first refused and then accepted, to show that a failure loses nothing and
// that the text, which this case does not touch, is sent back with the inputs.
void TestGeneratedTexts::updateSendsTheStoredText() {
  QFETCH(QString, name);
  const Kind kind = kindOf(name);
  GeneratedListController* controller = openPage(name);
  // Record 2 is the one whose stored text is "Second", which the body is checked for at the end.
  QVERIFY(controller->prepareEdit("2"));
  QVERIFY(controller->form()->editing());
  controller->inputController(kind.inputs.first())->setText("Changed");
  m_gateway->on("PUT", kind.path + "2/", FakeResponse::json(500, QJsonObject{}));
  SnackBarSpy snacks;
  awaitTask(controller->submitAsync());
  // The same rule as for generation: outfits have one key for both, so the status stands for the
  // cause, while recipes name failed_to_update_recipe.
  const QString updateCause = qstrcmp(kind.updateFailed, kind.submitFailed) == 0 ? "500 " + translated("http_status_500")
                                                                               : translated(kind.updateFailed);
  QCOMPARE(snacks.titled, QStringList{"Error: " + translated(kind.submitFailed) + " : Exception: " + updateCause});
  QVERIFY(controller->form()->editing());  // kept for another try

  // Replaces the refusal for the same address. A 204 has no body, and an edit must accept that as
  // success.
  m_gateway->on("PUT", kind.path + "2/", FakeResponse::empty(204));
  QSignalSpy closed(controller->form(), &RecordForm::closeRequested);
  // Submits again without preparing the edit anew, so the second request depends on what the form
  // kept.
  awaitTask(controller->submitAsync());
  // Two PUT requests are recorded by now, the refused one and this one; last() picks the accepted
  // one.
  const QJsonObject sent = QJsonDocument::fromJson(m_gateway->requestsTo("PUT", kind.path + "2/").last().body).object();
  QCOMPARE(sent.value(kind.inputs.first()).toString(), QStringLiteral("Changed"));
  QCOMPARE(sent.value(kind.textKey).toString(), QStringLiteral("Second"));
  // The inputs and the text and nothing more: three keys for outfits, two for recipes. The id
  // travels in the address, and created_at is not sent.
  QCOMPARE(sent.keys().size(), kind.inputs.size() + 1);
  QCOMPARE(closed.size(), 1);
  QVERIFY(!controller->form()->editing());
}

void TestGeneratedTexts::rowsShowTheTextCutAndTheDay() {
  QFETCH(QString, name);
  const Kind kind = kindOf(name);
  // Thirty characters is the longest text shown whole; the second record has one more and so is
  // cut to thirty with dots after it.
  const QString thirty(30, 'a');
  m_gateway->on("GET", kind.path,
                FakeResponse::json(200, QJsonArray{record(kind, 1, thirty, "2024-05-01T23:30:00-02:00"),
                                                   record(kind, 2, thirty + "b", "2024-05-01T23:30:00")}));
  GeneratedListController* controller = openPage(name);
  const QVariantMap offset = controller->records()->get(0);
  const QVariantMap local = controller->records()->get(1);
  // The first record's time, 23:30 at two hours behind UTC, is 01:30 UTC on 2 May, so its day is
  // the 2nd. The second has the same digits without an offset and stays on the 1st.
  QCOMPARE(offset.value("textShort").toString(), thirty);
  QCOMPARE(local.value("textShort").toString(), thirty + "...");
  QCOMPARE(offset.value("createdOn").toString(), QStringLiteral("2024-05-02"));
  QCOMPARE(local.value("createdOn").toString(), QStringLiteral("2024-05-01"));
  QCOMPARE(offset.value(kind.inputs.first()).toString(), kind.inputs.first() + "1");
  // The cut applies to textShort alone; the row still carries the full text of 31 characters.
  QCOMPARE(local.value("text").toString(), thirty + "b");
}

QTEST_MAIN(TestGeneratedTexts)
#include "tst_generated_texts.moc"
