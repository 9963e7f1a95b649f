// The shared request convention: result map, error texts, a refusal read
// field by field, the authenticated header sets and Utils::post.

#include "app_constant.h"
#include "controller/kit/record_notices.h"
#include "helpers/exceptions/exception_text.h"
#include "helpers/services/localizations/language.h"
#include "helpers/services/localizations/translator.h"
#include "helpers/services/storage/local_storage.h"
#include "helpers/services/list_reader.h"
#include "helpers/utils/formatters.h"
#include "helpers/utils/request_utils.h"
#include "route/auth_state.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"

#include <QJsonArray>
#include <QSettings>
#include <QTest>

namespace {

// The text expected when an answer offers no message of its own. It is compared letter by letter,
// so it must be spelled just as the request helpers give it.
const QString kFallback = QStringLiteral("Error occured, try again latter");

// Builds an answer by hand, so the functions that read answers can be tested on any status and
// body without a gateway.
HttpResponse answer(int status, const QByteArray& body, const QByteArray& reason = {}) {
  HttpResponse response;
  response.status = status;
  response.body = body;
  response.reasonPhrase = reason;
  return response;
}

// Turns each field and its messages into one text, in their order, so that a table column can hold
// them and a single comparison covers names, messages and order. The field name with the messages
// first and second becomes name=first|second.
QStringList fieldsAsText(const QList<std::pair<QString, QStringList>>& errors) {
  QStringList out;
  for (const auto& [field, messages] : errors) out.append(field + QLatin1Char('=') + messages.join(QLatin1Char('|')));
  return out;
}

/// An expected reading written in a table: "status:502" is that status in
/// words, "not json" and "empty" the readings of such answers, anything else
/// itself (read once the text table is loaded).
QString reading(const QString& written) {
  // mid(7) drops the seven characters of the prefix: status:502 leaves 502, which is turned into
  // that status's words.
  if (written.startsWith(QLatin1String("status:"))) return Utils::statusWords(written.mid(7).toInt());
  if (written == QLatin1String("not json")) return Utils::answerNotJson();
  if (written == QLatin1String("empty")) return Utils::answerEmpty();
  // One more marker: it stands for the translated message of an answer whose JSON has another
  // shape than the call expects.
  if (written == QLatin1String("wrong shape")) return translated("answer_wrong_shape");
  return written;
}

// Puts two tokens from the fake gateway into the storage, so initStorage has to run first, as it
// does in both tests that call this. Those tests compare with the stored access token and not with
// a literal.
void signIn() {
  awaitTask(LocalStorage::setTokens(FakeGateway::jwt(3600), FakeGateway::jwt(86400)));
}

}  // namespace

// Most tests here pass hand-made answers to one reading function and compare the outcome with a
// table row; the last three deal with the session, the headers and a real post. Tests that need
// translated words or stored values create a TestEnvironment first. parseErrors, resultMapKeys and
// fieldRefusal have none, so their rows hold literal texts and must not use the markers that
// reading() resolves.
class TestRequestUtils : public QObject {
  Q_OBJECT

 private slots:
  void parseErrors_data();
  void parseErrors();
  void resultMapKeys();
  void writeAndDeleteResults_data();
  void writeAndDeleteResults();
  void parseErrorResponse_data();
  void parseErrorResponse();
  void parseResponse_data();
  void parseResponse();
  void readingAnswers_data();
  void readingAnswers();
  void fieldRefusal_data();
  void fieldRefusal();
  void headersWithoutSession();
  void headersFollowTheLanguage();
  void postSendsNoLanguageAndReadsTheStatus();
};

// The rows fix an order of precedence. Status 200 or 201 is a success, with the answer's message
// or else the given default. With another status a filled detail comes first, then error, then the
// fields, and the fallback text if none of these says anything.
void TestRequestUtils::parseErrors_data() {
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<int>("status");
  QTest::addColumn<QVariantMap>("extra");
  QTest::addColumn<bool>("success");
  QTest::addColumn<QString>("successMessage");
  QTest::addColumn<QString>("error");
  QTest::addColumn<QStringList>("errors");

  const QVariantMap none;
  QTest::newRow("200 empty") << QByteArray("{}") << 200 << none << true << "Saved" << "" << QStringList();
  QTest::newRow("201 with message") << QByteArray(R"({"message":"Created it"})") << 201 << none << true << "Created it"
                                    << "" << QStringList();
  // A null message counts as none, so the default text is used and not an empty one.
  QTest::newRow("200 null message") << QByteArray(R"({"message":null})") << 200 << none << true << "Saved" << ""
                                    << QStringList();
  QTest::newRow("200 ignores error keys") << QByteArray(R"({"detail":"x","error":"y"})") << 200 << none << true
                                          << "Saved" << "" << QStringList();
  // 204 is not a success for parseErrors. deleteResult accepts it, as the row "delete 204" further
  // down shows.
  QTest::newRow("204 is no success here") << QByteArray("") << 204 << none << false << "" << kFallback << QStringList();
  QTest::newRow("detail wins over fields") << QByteArray(R"({"name":["taken"],"detail":"Not allowed"})") << 400 << none
                                           << false << "" << "Not allowed" << QStringList();
  QTest::newRow("error wins over fields") << QByteArray(R"({"error":"Nope","name":["taken"]})") << 400 << none << false
                                          << "" << "Nope" << QStringList();
  QTest::newRow("empty detail falls to error") << QByteArray(R"({"detail":"","error":"Nope"})") << 400 << none << false
                                               << "" << "Nope" << QStringList();
  // A text or a list of texts becomes a field, while the number, the flag, the map, the null and
  // the empty list are left out. zeta stays before alpha as in the answer, and because fields were
  // found the error text is empty and not the fallback.
  QTest::newRow("fields in answer order")
      << QByteArray(R"({"zeta":["first","second"],"alpha":"plain","count":3,"flag":true,"map":{"k":"v"},"none":null,"empty":[]})")
      << 400 << none << false << "" << "" << QStringList{"zeta=first|second", "alpha=plain"};
  // On a failure message has no special meaning and is listed as a field like any other key. On a
  // success, as in the 201 row above, it is the success text.
  QTest::newRow("message alone is a field") << QByteArray(R"({"message":"Hello"})") << 400 << none << false << ""
                                            << "" << QStringList{"message=Hello"};
  QTest::newRow("500 empty") << QByteArray("{}") << 500 << none << false << "" << kFallback << QStringList();
  QTest::newRow("null detail and error") << QByteArray(R"({"detail":null,"error":null})") << 403 << none << false << ""
                                         << kFallback << QStringList();
  // A detail given as a list becomes a single text, joined with a comma and a blank.
  QTest::newRow("detail as a list") << QByteArray(R"({"detail":["a","b"]})") << 400 << none << false << "" << "a, b"
                                    << QStringList();
  // An extra key overrides what was worked out from the status, but changes nothing else: success
  // turns true while the error text is still the fallback for status 400.
  QTest::newRow("extra keys win") << QByteArray("{}") << 400 << QVariantMap{{"success", true}} << true << "" << kFallback
                                  << QStringList();
  QTest::newRow("extra key added") << QByteArray("{}") << 200 << QVariantMap{{"select_account", false}} << true
                                   << "Saved" << "" << QStringList();
}

void TestRequestUtils::parseErrors() {
  QFETCH(QByteArray, body);
  QFETCH(int, status);
  QFETCH(QVariantMap, extra);
  QFETCH(bool, success);
  QFETCH(QString, successMessage);
  QFETCH(QString, error);
  QFETCH(QStringList, errors);

  const Utils::ResultMap result =
      Utils::parseErrors(OrderedJsonObject::parseOrEmpty(body), status, QStringLiteral("Saved"), extra);
  QCOMPARE(result.success, success);
  QCOMPARE(result.successMessage, successMessage);
  QCOMPARE(result.error, error);
  QCOMPARE(fieldsAsText(result.errors), errors);
  // QML and the forms see the first message of a field.
  for (const auto& [field, messages] : result.errors) QCOMPARE(result.errorsMap().value(field), messages.first());
  const QVariantMap map = result.toVariantMap();
  QCOMPARE(map.value("success").toBool(), success);
  // The extra keys must reach the map under their own names with their values unchanged. For a row
  // without any, the loop does not run.
  for (auto it = extra.constBegin(); it != extra.constEnd(); ++it) QCOMPARE(map.value(it.key()), it.value());
}

// Fixes the exact set of keys, since code that reads the map finds its values by these names. A
// failed result carries successMessage although it has none to give, while a deletion carries no
// error keys at all.
void TestRequestUtils::resultMapKeys() {
  const Utils::ResultMap failed = Utils::parseErrors(OrderedJsonObject::parseOrEmpty(R"({"name":["taken"]})"), 400,
                                                     "Saved", {{"select_account", false}});
  const QVariantMap map = failed.toVariantMap();
  // A QVariantMap sorts its keys, so the expected list is alphabetical whatever order they were
  // put in.
  QCOMPARE(map.keys(), (QStringList{"error", "errors", "select_account", "success", "successMessage"}));
  // In the map a field holds its first message as a plain text, not the list of messages.
  QCOMPARE(map.value("errors").toMap(), (QVariantMap{{"name", "taken"}}));
  QCOMPARE(failed.fieldError("name"), QStringLiteral("taken"));

  const QVariantMap deleted = Utils::ResultMap::deleted("Gone").toVariantMap();
  QCOMPARE(deleted, (QVariantMap{{"success", true}, {"successMessage", "Gone"}}));
}

// deleting chooses between deleteResult and writeResult. message may hold a marker such as
// status:500, which the test resolves through reading().
void TestRequestUtils::writeAndDeleteResults_data() {
  QTest::addColumn<bool>("deleting");
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<bool>("success");
  QTest::addColumn<QString>("message");  // successMessage, else error

  // A proxy's or a portal's page answering in the gateway's place says
  // nothing of the write: it fails. An empty answer is the gateway's own.
  const QString notJson = QStringLiteral("not json");
  QTest::newRow("200 html page") << false << 200 << QByteArray("<html><body>Sign in to the network</body></html>")
                                 << false << notJson;
  QTest::newRow("201 broken json") << false << 201 << QByteArray(R"({"id": 4, "name": )") << false << notJson;
  QTest::newRow("200 nothing") << false << 200 << QByteArray() << true << "Saved";
  // A body of blanks and line breaks counts as empty, not as broken JSON, so the write succeeds.
  QTest::newRow("201 blank") << false << 201 << QByteArray(" \n") << true << "Saved";
  // JSON that is not an object reads as an empty one.
  QTest::newRow("201 list") << false << 201 << QByteArray("[1,2]") << true << "Saved";
  // A failure status whose answer says nothing names the status.
  QTest::newRow("500 html page") << false << 500 << QByteArray("<html>oops</html>") << false << "status:500";
  QTest::newRow("413 nothing") << false << 413 << QByteArray() << false << "status:413";
  // The body is valid JSON, but a number yields neither a message nor a field, so the words of the
  // status stand in.
  QTest::newRow("502 wordless json") << false << 502 << QByteArray(R"({"code":7})") << false << "status:502";
  // 202 is no success for a write, yet it is no failure status with words of its own to show, so
  // the general fallback text is used.
  QTest::newRow("202 nothing") << false << 202 << QByteArray() << false << kFallback;
  // For a deletion 204 with an empty body is a success, and the text is the one the caller passed
  // in.
  QTest::newRow("delete 204") << true << 204 << QByteArray() << true << "Gone";
  // A success status does not save a deletion answered with a web page: it fails as a write does.
  QTest::newRow("delete 200 html page") << true << 200 << QByteArray("<html/>") << false << notJson;
  QTest::newRow("delete 403 detail") << true << 403 << QByteArray(R"({"detail":"Forbidden"})") << false << "Forbidden";
}

void TestRequestUtils::writeAndDeleteResults() {
  QFETCH(bool, deleting);
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(bool, success);
  QFETCH(QString, message);
  TestEnvironment env;
  env.initStorage();
  const Utils::ResultMap result =
      deleting ? Utils::deleteResult(answer(status, body), "Gone") : Utils::writeResult(answer(status, body), "Saved");
  QCOMPARE(result.success, success);
  QCOMPARE(result.status, status);
  // The markers are resolved here and not in the table, because their words come from the texts
  // that initStorage makes available. Saved and Gone pass through reading() unchanged.
  QCOMPARE(success ? result.successMessage : result.error, reading(message));
  // A deletion answered with 204 gives the short map without an error key. The other outcomes
  // carry the key, even a successful write, whose error is empty.
  QCOMPARE(result.toVariantMap().contains("error"), !(deleting && status == 204));
}

// Below status 400 the result is empty whatever the body says. From 400 on, the messages found in
// the JSON are put one on each line; without any, the given phrase stands, followed by the words
// of the status if the body was not JSON.
void TestRequestUtils::parseErrorResponse_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QByteArray>("reason");
  QTest::addColumn<QString>("expected");

  QTest::newRow("success") << 200 << QByteArray(R"({"detail":"x"})") << QByteArray("OK") << "";
  // 399 is the last status that gives no error text, which fixes the boundary at 400.
  QTest::newRow("399") << 399 << QByteArray("text") << QByteArray() << "";
  // A body that is not JSON is not quoted: the status stands for it.
  QTest::newRow("plain text 404") << 404 << QByteArray("Not here") << QByteArray("Not Found")
                                  << "Upload failed: status:404";
  QTest::newRow("no reason phrase") << 502 << QByteArray("<html/>") << QByteArray() << "Upload failed: status:502";
  // The texts are collected without their field names, and both the list and the inner map are
  // opened up, so three values give three lines.
  QTest::newRow("object of list and map") << 400 << QByteArray(R"({"files":["too big","wrong type"],"meta":{"k":"bad"}})")
                                          << QByteArray("Bad Request") << "too big\nwrong type\nbad";
  QTest::newRow("object keeps answer order") << 400 << QByteArray(R"({"z":"last letter","a":"first letter"})")
                                             << QByteArray() << "last letter\nfirst letter";
  QTest::newRow("list") << 400 << QByteArray(R"(["one","two"])") << QByteArray() << "one\ntwo";
  QTest::newRow("text") << 400 << QByteArray(R"("  trimmed  ")") << QByteArray() << "trimmed";
  // A blank text, a number and an empty object are valid JSON without a word to show. They leave
  // the phrase alone, without the status that a body that is not JSON gets.
  QTest::newRow("blank text") << 400 << QByteArray(R"("   ")") << QByteArray() << "Upload failed";
  QTest::newRow("number") << 400 << QByteArray("42") << QByteArray() << "Upload failed";
  QTest::newRow("empty object") << 400 << QByteArray("{}") << QByteArray() << "Upload failed";
}

void TestRequestUtils::parseErrorResponse() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QByteArray, reason);
  QFETCH(QString, expected);
  TestEnvironment env;
  env.initStorage();
  // The phrase with its colon and blank is 15 characters long, so mid(15) leaves status:404 for
  // reading() to resolve. Rows that expect the bare phrase do not match the prefix and stay as
  // they are.
  if (expected.startsWith(QLatin1String("Upload failed: status:"))) {
    expected = "Upload failed: " + reading(expected.mid(15));
  }
  // The 404 row also passes a reason phrase, but its expected words are made from the status
  // number alone.
  QCOMPARE(Utils::parseErrorResponse(answer(status, body, reason), "Upload failed"), expected);
}

// expected describes the whole outcome as one map: success, the error text of a failure, and the
// keys of the answer that are handed on.
void TestRequestUtils::parseResponse_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QVariantMap>("expected");

  QTest::newRow("created with id") << 201 << QByteArray(R"({"id":5})") << QVariantMap{{"success", true}, {"id", 5}};
  // A null error is not turned into a text: the words of the status are used instead.
  QTest::newRow("null error is no error text") << 400 << QByteArray(R"({"error":null})")
                                               << QVariantMap{{"success", false}, {"error", "status:400"}};
  // 302 is neither a success nor a failure status. The result fails with a fixed text, and the
  // answer's own key is still handed on.
  QTest::newRow("below 400 without error") << 302 << QByteArray(R"({"to":"x"})")
                                           << QVariantMap{{"success", false}, {"error", "Unknown error"}, {"to", "x"}};
  // The success key in the body is ignored because the status decides. The error text is taken out
  // as the message, and amount stays with its list as an extra key.
  QTest::newRow("failure body cannot claim success")
      << 400 << QByteArray(R"({"success":true,"error":"Bad amount","amount":["must be positive"]})")
      << QVariantMap{{"success", false}, {"error", "Bad amount"}, {"amount", QVariantList{"must be positive"}}};
  // On a success the body's success and error keys are both dropped, so neither can contradict the
  // status; id is kept.
  QTest::newRow("success body cannot claim failure") << 200 << QByteArray(R"({"success":false,"error":"x","id":1})")
                                                     << QVariantMap{{"success", true}, {"id", 1}};
  QTest::newRow("html success is no success")
      << 200 << QByteArray("<html/>")
      << QVariantMap{{"success", false}, {"error", "not json"}};
  // An empty body with a success status is a success without extra keys, whereas the web page in
  // the row above turns a 200 into a failure.
  QTest::newRow("empty success") << 201 << QByteArray() << QVariantMap{{"success", true}};
  QTest::newRow("html failure") << 502 << QByteArray("<html/>") << QVariantMap{{"success", false}, {"error", "status:502"}};
  // The list is valid JSON but no object, so it holds no keys to read and the failure is told by
  // its status.
  QTest::newRow("list failure") << 400 << QByteArray("[]") << QVariantMap{{"success", false}, {"error", "status:400"}};
  // Below 400 a web page gets a text of its own, neither the words of the status nor the text for
  // a 200 that is not JSON.
  QTest::newRow("html below 400") << 302 << QByteArray("<html/>")
                                  << QVariantMap{{"success", false}, {"error", "Invalid response format"}};
}

void TestRequestUtils::parseResponse() {
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QVariantMap, expected);
  TestEnvironment env;
  env.initStorage();
  // The check for the key matters: inserting without it would give the success rows an error key,
  // and the comparison of keys below would fail.
  if (expected.contains("error")) expected.insert("error", reading(expected.value("error").toString()));
  const Utils::ResultMap answered = Utils::parseResponse(answer(status, body));
  QCOMPARE(answered.status, status);
  // The outcome, its message on a failure, and the answer's other keys.
  QVariantMap result = answered.extraFields;
  result.insert("success", answered.success);
  // Added for a failure alone, so that on a success the keys match a row that lists no error.
  if (!answered.success) result.insert("error", answered.error);
  // Comparing the keys first catches a key that should not be there. The loop below goes through
  // the expected keys and would miss it.
  QCOMPARE(result.keys(), expected.keys());
  for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
    // Comparing as text lets 5 match whichever number type holds it. A list gives an empty text,
    // so lists are told apart by the second comparison, in which plain values both give an empty
    // list.
    QCOMPARE(result.value(it.key()).toString(), it.value().toString());
    QCOMPARE(result.value(it.key()).toList(), it.value().toList());
  }
}

// One reading per cause, whatever the answer holds: a status the call does
// not take reads as the call's failure with the status's words beside it, a
// body that is not JSON as not JSON (or as the failure status it came with),
// JSON of another shape as that; a failure that quotes the answer quotes
// plain words only, never markup.
void TestRequestUtils::readingAnswers_data() {
  QTest::addColumn<QString>("how");  // read as a "list" or a "page", "quote"d, or its "status" in words
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QByteArray>("reason");
  QTest::addColumn<QString>("expected");

  // The page has readable words between its tags. A reading that merely stripped the markup would
  // still show "Gateway down" and fail the rows that use this body.
  const QByteArray page = R"(<!DOCTYPE html><html><body><h1>Gateway down</h1><a href="https://elsewhere.example/">)"
                          R"(status</a><img src="https://elsewhere.example/pixel.png"></body></html>)";
  // For a list or a page that is read, the expected text is the number of its rows.
  QTest::newRow("list: 200 list") << "list" << 200 << QByteArray("[1,2]") << QByteArray() << "2";
  QTest::newRow("list: 200 page") << "list" << 200 << page << QByteArray() << "not json";
  QTest::newRow("list: 200 broken") << "list" << 200 << QByteArray(R"([{"id":)") << QByteArray() << "not json";
  // A blank body has a reading of its own and is not reported as broken JSON.
  QTest::newRow("list: 200 nothing") << "list" << 200 << QByteArray(" ") << QByteArray() << "empty";
  // The two readers do not stand in for each other: an object with results is the wrong shape for
  // a list, and a bare list is the wrong shape for a page, as a row below shows.
  QTest::newRow("list: 200 object") << "list" << 200 << QByteArray(R"({"results":[]})") << QByteArray() << "wrong shape";
  QTest::newRow("list: 500 page") << "list" << 500 << page << QByteArray() << "status:500";
  // The status is looked at before the body: an empty answer with 500 reads as the status and not
  // as empty.
  QTest::newRow("list: 500 nothing") << "list" << 500 << QByteArray() << QByteArray() << "status:500";
  QTest::newRow("list: 200 null") << "list" << 200 << QByteArray("null") << QByteArray() << "wrong shape";
  QTest::newRow("page: 200 page") << "page" << 200 << QByteArray(R"({"count":9,"results":[1,2,3]})") << QByteArray() << "3";
  QTest::newRow("page: 200 null lists") << "page" << 200 << QByteArray(R"({"count":null,"results":null})") << QByteArray()
                                        << "wrong shape";
  QTest::newRow("page: 200 list") << "page" << 200 << QByteArray("[1]") << QByteArray() << "wrong shape";
  // readPage tells broken JSON from JSON of another shape, so a page that is cut short reads as
  // not JSON and not as the wrong shape.
  QTest::newRow("page: 200 broken") << "page" << 200 << QByteArray(R"({"results":[1,)") << QByteArray() << "not json";

  QTest::newRow("quote: page") << "quote" << 502 << page << QByteArray("Bad Gateway") << "status:502";
  // One pair of tags in an otherwise plain text is enough for the body not to be quoted.
  QTest::newRow("quote: markup inside text") << "quote" << 503 << QByteArray("Down for <b>maintenance</b>") << QByteArray()
                                             << "status:503";
  // A lone < before a number is not taken for markup, so the text is quoted. The line break and
  // the blank after it become a single blank.
  QTest::newRow("quote: plain text") << "quote" << 503 << QByteArray("Down for\n maintenance < 5 min") << QByteArray()
                                     << "Down for maintenance < 5 min";
  QTest::newRow("quote: detail") << "quote" << 400 << QByteArray(R"({"detail":"Bad file","file":["x"]})") << QByteArray()
                                 << "Bad file";
  // Messages of a field are joined with a blank to stay on one line, where parseErrorResponse
  // would put each on its own.
  QTest::newRow("quote: fields") << "quote" << 400 << QByteArray(R"({"file":["too big","wrong type"]})") << QByteArray()
                                 << "too big wrong type";
  QTest::newRow("quote: empty object") << "quote" << 500 << QByteArray("{}") << QByteArray()
                                       << "status:500";
  QTest::newRow("quote: nothing") << "quote" << 413 << QByteArray() << QByteArray("Request Entity Too Large")
                                  << "status:413";
  // A quote is cut at 300 characters and an ellipsis is added, so 400 letters come out as 301
  // characters.
  QTest::newRow("quote: long text") << "quote" << 500 << QByteArray(400, 'x') << QByteArray()
                                    << QString(300, 'x') + QChar(0x2026);

  QTest::newRow("status: its own reason") << "status" << 418 << QByteArray() << QByteArray("I'm a teapot")
                                          << "418 I'm a teapot";
  QTest::newRow("status: no reason") << "status" << 599 << QByteArray() << QByteArray() << "HTTP 599";
  // A reason phrase that holds markup is dropped, and the status reads as it does without one.
  QTest::newRow("status: reason of markup") << "status" << 599 << QByteArray() << QByteArray("<b>x</b>") << "HTTP 599";
}

void TestRequestUtils::readingAnswers() {
  QFETCH(QString, how);
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(QByteArray, reason);
  QFETCH(QString, expected);
  TestEnvironment env;
  env.initStorage();
  expected = reading(expected);
  const HttpResponse response = answer(status, body, reason);
  if (how == QLatin1String("quote")) {
    QCOMPARE(Utils::quotedWords(response), expected);
  } else if (how == QLatin1String("status")) {
    QCOMPARE(Utils::statusWords(response), expected);
  } else {
    // Through the one list reader, as every list is read.
    const auto anyElement = [](const ListReader::Element&) { return 0; };
    // A lambda and not a task, because the read is made twice, once for its own message and once
    // through failingAs, and each time needs a fresh task. Its captures live in the lambda object,
    // which must outlast the tasks made from it; as a named local awaited within this function, it
    // does.
    const auto rows = [&]() -> QCoro::Task<qsizetype> {
      if (how == QLatin1String("page"))
        co_return (co_await ListReader::readPage<int>(response, QStringLiteral("project"), anyElement)).rows.size();
      co_return (co_await ListReader::readList<int>(response, QStringLiteral("project"), anyElement)).size();
    };
    QString read;
    try {
      // The row count is turned into text, so a successful read and a failure message can be
      // compared with the same column.
      read = QString::number(awaitTask(rows()));
    } catch (const AppException& error) {
      read = error.message();
      // What did not read stays beside it, in the reader's own words.
      if (const auto* shape = dynamic_cast<const JsonTypeError*>(&error))
        QCOMPARE(shape->detail(), QStringLiteral("The project list is not a list"));
    }
    QCOMPARE(read, expected);
    // A read that succeeded ends here, since the rest deals with failures. toInt also gives 0 for
    // words, so a list read as empty has to be recognised by its text "0".
    if (read.toInt() > 0 || read == QLatin1String("0")) return;
    // Read as a call reads it, the failure names the call, then why: as a
    // status does, and as a page words it after a phrase of its own.
    try {
      awaitTask(Utils::failingAs(rows(), QStringLiteral("Failed to fetch projects")));
      // Reached just when failingAs let the read succeed. QFAIL records the failure and returns
      // from the test.
      QFAIL("no failure");
    } catch (const Utils::ReadFailure& error) {
      // failingAs puts the phrase of the call before the cause: a 500 gives "Exception: Failed to
      // fetch projects: " and then the words of that status.
      QCOMPARE(exceptionText(error), "Exception: Failed to fetch projects: " + expected);
      // FailureWords puts its own phrase in front and leaves out the one given to failingAs, so
      // the user reads one phrase and the cause, not two phrases.
      QCOMPARE(FailureWords(QStringLiteral("Could not load")).text(error), "Could not load: Exception: " + expected);
    }
  }
}

// One refusal is checked in three forms: its fields with their messages, all messages in one run,
// and the whole as a text in braces. Numbers and inner maps count here, unlike in parseErrors.
void TestRequestUtils::fieldRefusal_data() {
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<QString>("allErrors");
  QTest::addColumn<QString>("text");

  // A detail replaces the fields: name is dropped, and the detail is filed under non_field_errors.
  QTest::newRow("detail stands alone") << QByteArray(R"({"name":["taken"],"detail":"Not allowed"})")
                                       << QStringList{"non_field_errors=Not allowed"} << "Not allowed"
                                       << "{non_field_errors: [Not allowed]}";
  // For detail the presence of the key decides, so a null becomes the text null. A null under
  // another key is skipped, as the next row shows.
  QTest::newRow("null detail still counts") << QByteArray(R"({"detail":null})") << QStringList{"non_field_errors=null"}
                                            << "null" << "{non_field_errors: [null]}";
  QTest::newRow("fields in answer order")
      << QByteArray(R"({"zeta":["b1","b2"],"alpha":"plain","n":5,"skip":null})")
      << QStringList{"zeta=b1|b2", "alpha=plain", "n=5"} << "b1 | b2 | plain | 5" << "{zeta: [b1, b2], alpha: [plain], n: [5]}";
  // Inner maps become fields named by their path, joined with dots: y under e, under d, under a is
  // filed as a.d.e.
  QTest::newRow("nested maps flatten") << QByteArray(R"({"a":{"b":["x"],"d":{"e":"y"}}})")
                                       << QStringList{"a.b=x", "a.d.e=y"} << "x | y" << "{a.b: [x], a.d.e: [y]}";
  // A map inside a list is not opened into fields. Each item of the list becomes one message,
  // written in the same loose text form as a map or a list.
  QTest::newRow("maps inside lists stay whole") << QByteArray(R"({"rows":[{"k":1},[2,3]]})")
                                                << QStringList{"rows={k: 1}|[2, 3]"} << "{k: 1} | [2, 3]"
                                                << "{rows: [{k: 1}, [2, 3]]}";
  // The written key a.b and the path from a to b give the same name. The later messages replace
  // the earlier ones, while the field keeps its first place before c.
  QTest::newRow("later key replaces in place") << QByteArray(R"({"a.b":["first"],"c":"x","a":{"b":["second"]}})")
                                               << QStringList{"a.b=second", "c=x"} << "second | x"
                                               << "{a.b: [second], c: [x]}";
  QTest::newRow("empty") << QByteArray("{}") << QStringList() << "" << "{}";
  // parseOrEmpty turns text that is not JSON into an empty object, so this row ends up the same as
  // the one above.
  QTest::newRow("not json") << QByteArray("<html>Bad Request</html>") << QStringList() << "" << "{}";
}

void TestRequestUtils::fieldRefusal() {
  QFETCH(QByteArray, body);
  QFETCH(QStringList, fields);
  QFETCH(QString, allErrors);
  QFETCH(QString, text);

  const Utils::ResultMap refusal = Utils::ResultMap::fieldRefusal(OrderedJsonObject::parseOrEmpty(body), 400);
  QVERIFY(!refusal.success);
  QCOMPARE(refusal.status, 400);
  // The error text stays empty even when the answer has a detail, because that is filed as a
  // field. Code that shows error alone would show nothing for a refusal.
  QVERIFY(refusal.error.isEmpty());
  QCOMPARE(fieldsAsText(refusal.errors), fields);
  QCOMPARE(refusal.allMessages().join(" | "), allErrors);
  QCOMPARE(refusal.fieldsText(), text);
}

// The three ways to need a session word its absence differently: getAuthHeaders with a fixed
// English sentence, sessionHeaders with a translated text, and post with a shorter fixed one. Each
// wording is fixed by its own block here.
void TestRequestUtils::headersWithoutSession() {
  TestEnvironment env;
  env.initStorage();
  FakeGateway gateway;
  AppConstant::setApiBaseUrl(gateway.apiBaseUrl());

  try {
    (void)awaitTask(Utils::getAuthHeaders());
    // Reached just when the call returned without throwing. QFAIL then returns from the test, so
    // the later blocks do not run.
    QFAIL("no token must fail");
  } catch (const AppException& error) {
    QCOMPARE(error.message(), QStringLiteral("Session expired. Please log in again."));
  }
  try {
    (void)awaitTask(Utils::sessionHeaders());
    QFAIL("no token must fail");
  } catch (const AppException& error) {
    QCOMPARE(error.message(), Translator::translate("session_expired"));
  }
  try {
    (void)awaitTask(Utils::post(AppConstant::expenseUrl(), QJsonObject{{"amount", 3}}));
    QFAIL("no token must fail");
  } catch (const AppException& error) {
    QCOMPARE(error.message(), QStringLiteral("Session expired"));
  }
  // Checked after all three attempts. The post is the one of them with a request to send, and it
  // must fail before the gateway sees anything.
  QCOMPARE(gateway.requests().size(), 0);
  QVERIFY(!AuthState::loggedIn());
}

void TestRequestUtils::headersFollowTheLanguage() {
  TestEnvironment env;
  env.initStorage();
  signIn();
  // The token is held in an optional, which may be dereferenced here because signIn has just
  // stored one.
  const QString token = *LocalStorage::getAccessToken();

  const Utils::Headers plain = awaitTask(Utils::getAuthHeaders());
  // The whole header map is compared, so an extra header fails too: without the argument there
  // must be no Content-Type.
  QCOMPARE(plain, (Utils::Headers{{"Authorization", "Bearer " + token}, {"Accept-Language", "en"}}));

  TestEnvironment::useLanguage("fr");
  // Passing true adds the JSON content type; the language changes because the headers are built
  // anew for each call and not kept from the one above.
  const Utils::Headers withType = awaitTask(Utils::getAuthHeaders(true));
  QCOMPARE(withType, (Utils::Headers{{"Authorization", "Bearer " + token},
                                     {"Accept-Language", "fr"},
                                     {"Content-Type", "application/json"}}));
  QCOMPARE(awaitTask(Utils::sessionHeaders()).value("Accept-Language"), QStringLiteral("fr"));

  // A sign-out clears the stored code, but the language in memory stays
  // current until the next start: the next session's requests and dates
  // are still French, as its texts are.
  awaitTask(LocalStorage::clearAllPreferences());
  // Shows that the stored code is really gone, so the French found below can come just from the
  // language in memory.
  QVERIFY(!LocalStorage::getLanguage());
  signIn();
  QCOMPARE(awaitTask(Utils::sessionHeaders()).value("Accept-Language"), QStringLiteral("fr"));
  QCOMPARE(Utils::formatDjangoDateTime(QStringLiteral("2026-12-15T13:36:00")), QStringLiteral("15 déc. 2026 13:36"));
  // The next start begins in the stored language: none now, so English; a
  // stored code that names no supported language reads as English too.
  QCOMPARE(Language::storedLanguage().code(), QStringLiteral("en"));
  // Writes the code straight into the store under the language key, so that storedLanguage meets a
  // value it has to fall back from.
  LocalStorage::platformStore().setValue(LocalStorage::languageKey, "de");
  QCOMPARE(Language::storedLanguage().code(), QStringLiteral("en"));
}

// The body of the fake answer claims success while its status is 400, so a false result shows that
// post goes by the status.
void TestRequestUtils::postSendsNoLanguageAndReadsTheStatus() {
  TestEnvironment env;
  env.initStorage();
  FakeGateway gateway;
  AppConstant::setApiBaseUrl(gateway.apiBaseUrl());
  signIn();
  // Chooses a language other than English, so that a header set by the app would carry sw and be
  // told apart in the check below.
  TestEnvironment::useLanguage("sw");
  gateway.on("POST", "/api/personal/expenses/",
             FakeResponse::json(400, QJsonObject{{"success", true}, {"amount", QJsonArray{"must be positive"}}}));

  const Utils::ResultMap result = awaitTask(Utils::post(AppConstant::expenseUrl(), QJsonObject{{"amount", -3}}));

  QCOMPARE(result.success, false);
  QCOMPARE(result.status, 400);
  // The answer has no error key, so the error is the words of the status. The message under amount
  // does not take its place.
  QCOMPARE(result.error, Utils::statusWords(400));
  const RecordedRequest sent = gateway.last();
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
  QCOMPARE(sent.bearerToken(), *LocalStorage::getAccessToken());
  // The network layer adds the system's own Accept-Language; ours is not sent.
  QVERIFY(sent.header("Accept-Language") != QStringLiteral("sw"));
  // The body must arrive just as it was passed, with the negative amount: it is the gateway that
  // refuses the value, not the client.
  QCOMPARE(sent.json(), (QJsonObject{{"amount", -3}}));
}

QTEST_MAIN(TestRequestUtils)
#include "tst_request_utils.moc"
