// The transport against the fake gateway: what goes on the wire, how answers
// and failures come back, and ids placed into URL paths.

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/utils/request_utils.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"

#include <QFile>
#include <QJsonArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

/// A server that reads each request whole and then drops the connection
/// without a word, as a gateway or proxy whose connection breaks after the
/// request went out.
class DroppingServer : public QTcpServer {
 public:
  // Goes up once per complete request, head and body. A client that quietly sends again shows up
  // as 2.
  int requests = 0;
  DroppingServer() {
    // No port is given, so the system picks a free one, and tests read it back through
    // serverPort().
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] {
      // One newConnection signal may stand for several waiting connections, so the loop takes them
      // until nextPendingConnection() returns null.
      while (QTcpSocket* socket = nextPendingConnection()) {
        // The socket is also the context object, so the handler goes away with it. readyRead can
        // fire several times for one request, and each turn adds to the buffer and checks again
        // whether the request is whole.
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          m_buffer += socket->readAll();
          const qsizetype end = m_buffer.indexOf("\r\n\r\n");
          if (end < 0) return;
          // Header names are case-insensitive, so the head is lowered before the search. The body
          // is left out of the copy and cannot be mistaken for a header.
          const QByteArray head = m_buffer.left(end).toLower();
          const qsizetype at = head.indexOf("content-length:");
          // 15 is the length of "content-length:". If that header is the last one, no '\r' follows
          // it in head, indexOf gives -1 and the computed length turns negative, which mid() takes
          // as "up to the end". A request without the header counts as having no body.
          const qsizetype length = at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
          // The 4 is the blank line that ends the head. With a head of 100 bytes and a body of 12,
          // the request is whole at 116 bytes; until then the handler waits for the next
          // readyRead.
          if (m_buffer.size() < end + 4 + length) return;
          // The buffer belongs to the server, not to a connection, so it must be empty before the
          // next request. It holds one request at a time, so callers must not send two at once.
          m_buffer.clear();
          ++requests;
          // Closes the connection at once with no answer written. The count is already raised, so
          // it is right by the time the client sees the drop.
          socket->abort();
        });
      }
    });
  }

 private:
  // Bytes of the request being read, kept between readyRead signals.
  QByteArray m_buffer;
};

/// The most address space the process has held (VmPeak), in bytes.
qint64 addressSpacePeak() {
  // This path exists on Linux. Elsewhere the open fails and the function returns 0, so a
  // difference of two readings is 0 too.
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    // A line such as "VmPeak:   204800 kB" loses its 7-character label, is trimmed and split at
    // the blank, and gives 204800 * 1024 bytes. As a peak it does not fall again, so memory taken
    // and given back between two readings still shows.
    if (line.startsWith("VmPeak:")) return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
  }
  return 0;
}

}  // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test
// itself: it fills the table, and the test of the same name runs once per row. Each test that
// sends anything builds its own environment and server, so recorded requests do not carry over
// from one to the next.
class TestHttpClient : public QObject {
  Q_OBJECT

 private slots:
  void sendsMethodHeadersAndJsonBody();
  void multipartCarriesFieldsAndFiles();
  void orderedBodiesAndQueriesGoAsWritten();
  void unreadableFileFailsBeforeSending();
  void errorStatusesComeBackAsAnswers();
  void refusedConnectionRaisesNetworkException();
  void gatewayThatNeverAnswersTimesOut();
  void cutAnswersFail_data();
  void cutAnswersFail();
  void longAnswersArriveWhole_data();
  void longAnswersArriveWhole();
  void oversizedAnswersFail_data();
  void oversizedAnswersFail();
  void droppedConnectionNeverSendsACreateTwice_data();
  void droppedConnectionNeverSendsACreateTwice();
  void redirects_data();
  void redirects();
  void byteOrderMarkBeforeJson();
  void pathSegmentKeepsAnIdInOneSegment_data();
  void pathSegmentKeepsAnIdInOneSegment();
  void pathSegmentRefusesEmptyIds();
};

void TestHttpClient::sendsMethodHeadersAndJsonBody() {
  TestEnvironment env;
  FakeGateway gateway;
  gateway.on("PATCH", "/api/things/7/", FakeResponse::json(200, QJsonObject{{"id", 7}}));

  HttpHeaders headers{{"Content-Type", "application/json"}, {"Accept-Language", "sw"}};
  const QJsonObject body{{"name", "Ziwa"}, {"tags", QJsonArray{"a", "b"}}};
  // awaitTask runs the call to its end and hands back its result. If the call fails, the exception
  // comes out here, which the failure tests below rely on.
  const HttpResponse response = awaitTask(HttpClient::patchJson(QUrl(gateway.apiBaseUrl() + "/things/7/"), headers, body));

  QCOMPARE(response.status, 200);
  QCOMPARE(response.jsonObject().value("id").toInt(), 7);
  QVERIFY(response.isJsonObject());
  const RecordedRequest sent = gateway.last();
  QCOMPARE(sent.method, QStringLiteral("PATCH"));
  QCOMPARE(sent.path, QStringLiteral("/api/things/7/"));
  // Sent as "Accept-Language" and looked up in lower case: the recorded headers are found whatever
  // their case.
  QCOMPARE(sent.header("accept-language"), QStringLiteral("sw"));
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
  // Compares parsed objects, so key order plays no part here. orderedBodiesAndQueriesGoAsWritten
  // checks the exact bytes.
  QCOMPARE(sent.json(), body);
}

void TestHttpClient::multipartCarriesFieldsAndFiles() {
  TestEnvironment env;
  FakeGateway gateway;
  gateway.on("POST", "/api/upload/", FakeResponse::json(201, QJsonObject{}));
  QTemporaryDir dir;
  const QString path = dir.filePath("data set.csv");
  {
    // The inner block closes the file at its end, which flushes the content to disk before the
    // upload reads it by path.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("a,b\n1,2\n");
  }

  // The JSON content type is passed on purpose: a multipart body needs its own type with a
  // boundary, so the client must replace the caller's while keeping Authorization. The first file
  // leaves its name and type empty, and its name then comes from the path; the second sets both.
  const HttpResponse response = awaitTask(HttpClient::postMultipart(
      QUrl(gateway.apiBaseUrl() + "/upload/"), {{"Content-Type", "application/json"}, {"Authorization", "Bearer t"}},
      {{"name", "Mauzo"}}, {{"file", path, {}, {}}, {"extra", path, "renamed \"x\".csv", "text/csv"}}));

  QCOMPARE(response.status, 201);
  const RecordedRequest sent = gateway.last();
  QVERIFY(sent.header("Content-Type").startsWith("multipart/form-data"));
  QCOMPARE(sent.header("Authorization"), QStringLiteral("Bearer t"));
  QVERIFY(sent.part("name"));
  QCOMPARE(sent.part("name")->content, QByteArray("Mauzo"));
  // A text field must carry no file name, or a server would take it for an upload.
  QVERIFY(sent.part("name")->fileName.isEmpty());
  QVERIFY(sent.part("file"));
  QCOMPARE(sent.part("file")->fileName, QStringLiteral("data set.csv"));
  QCOMPARE(sent.part("file")->content, QByteArray("a,b\n1,2\n"));
  QVERIFY(sent.part("extra"));
  // A quote in a file name cannot end the parameter early.
  QCOMPARE(sent.part("extra")->fileName, QStringLiteral("renamed %22x%22.csv"));
  QCOMPARE(sent.part("extra")->contentType, QStringLiteral("text/csv"));
  // The text fields first, then the files, each in the order given.
  QStringList order;
  for (const RecordedPart& part : sent.parts) order.append(part.name);
  QCOMPARE(order, (QStringList{"name", "file", "extra"}));

  // A form that puts its files first.
  HttpRequest filesFirst;
  filesFirst.method = "POST";
  filesFirst.url = QUrl(gateway.apiBaseUrl() + "/upload/");
  filesFirst.formFields = {{"name", "Mauzo"}, {"year", "2026"}};
  filesFirst.files = {{"file", path, {}, {}}};
  filesFirst.filesFirst = true;
  QCOMPARE(awaitTask(HttpClient::send(filesFirst)).status, 201);
  // The list is used again, so it must be emptied, or the first form's three names would stay in
  // front.
  order.clear();
  for (const RecordedPart& part : gateway.last().parts) order.append(part.name);
  QCOMPARE(order, (QStringList{"file", "name", "year"}));
}

// An object's keys and a query's items go out in the order written.
void TestHttpClient::orderedBodiesAndQueriesGoAsWritten() {
  TestEnvironment env;
  FakeGateway gateway;
  gateway.on("POST", "/api/things/", FakeResponse::json(201, QJsonObject{}));
  gateway.on("PUT", "/api/things/7/", FakeResponse::json(200, QJsonObject{}));
  gateway.on("GET", "/api/things/", FakeResponse::json(200, QJsonArray{}));
  // A QJsonObject sorts its keys and would send area, code, name. These fields must keep name,
  // code, area, so the checks below compare raw bytes rather than parsed JSON.
  const Utils::OrderedFields fields{{"name", "Ziwa"}, {"code", 7}, {"area", QJsonArray{1, 2}}};
  (void)awaitTask(HttpClient::postJson(QUrl(gateway.apiBaseUrl() + "/things/"), {}, fields));
  QCOMPARE(gateway.last().body, QByteArray(R"({"name":"Ziwa","code":7,"area":[1,2]})"));
  (void)awaitTask(HttpClient::putJson(QUrl(gateway.apiBaseUrl() + "/things/7/"), {}, fields));
  QCOMPARE(gateway.last().body, QByteArray(R"({"name":"Ziwa","code":7,"area":[1,2]})"));

  (void)awaitTask(HttpClient::get(QUrl(gateway.apiBaseUrl() + "/things/?z=1&a=b%26c&z=two+words"), {}));
  // The key z appears twice and both items must survive, in their places around a. The recorded
  // query is decoded: %26 becomes an & inside the value instead of splitting it, and + becomes a
  // blank.
  QCOMPARE(gateway.last().query,
           (QList<std::pair<QString, QString>>{{"z", "1"}, {"a", "b&c"}, {"z", "two words"}}));
}

void TestHttpClient::unreadableFileFailsBeforeSending() {
  TestEnvironment env;
  FakeGateway gateway;
  QVERIFY_THROWS_EXCEPTION(AppException, awaitTask(HttpClient::postMultipart(QUrl(gateway.apiBaseUrl() + "/upload/"), {}, {},
                                                                              {{"file", "/nonexistent/x.csv", {}, {}}})));
  // The exception alone would not show when the failure came. An empty record proves that nothing
  // reached the gateway.
  QCOMPARE(gateway.requests().size(), 0);
}

void TestHttpClient::errorStatusesComeBackAsAnswers() {
  TestEnvironment env;
  FakeGateway gateway;
  gateway.on("GET", "/api/a/", FakeResponse::text(500, "<html>Server Error</html>", "text/html"));
  gateway.on("DELETE", "/api/b/", FakeResponse::empty(204));

  const HttpResponse failed = awaitTask(HttpClient::get(QUrl(gateway.apiBaseUrl() + "/a/"), {}));
  QCOMPARE(failed.status, 500);
  QCOMPARE(failed.body, QByteArray("<html>Server Error</html>"));
  // A body that is not JSON gives no document from json() and an empty object from jsonObject(),
  // so callers can read fields of an error page without a check first.
  QVERIFY(!failed.json());
  QVERIFY(failed.jsonObject().isEmpty());
  QCOMPARE(failed.reasonPhrase, QByteArray("Internal Server Error"));

  const HttpResponse deleted = awaitTask(HttpClient::deleteResource(QUrl(gateway.apiBaseUrl() + "/b/"), {}));
  QCOMPARE(deleted.status, 204);
  QVERIFY(deleted.body.isEmpty());

  // Nothing is registered for this path, and the gateway answers 404. That too comes back as an
  // answer, not as an exception.
  const HttpResponse missing = awaitTask(HttpClient::get(QUrl(gateway.apiBaseUrl() + "/nowhere/"), {}));
  QCOMPARE(missing.status, 404);
}

void TestHttpClient::refusedConnectionRaisesNetworkException() {
  TestEnvironment env;
  // A port that was free a moment ago and has nobody listening now.
  QTcpServer probe;
  QVERIFY(probe.listen(QHostAddress::LocalHost));
  // The port must be read before close(), since a closed server reports 0.
  const quint16 port = probe.serverPort();
  probe.close();
  try {
    awaitTask(HttpClient::get(QUrl(QStringLiteral("http://127.0.0.1:%1/api/x/").arg(port)), {}));
    // Reached only if the call returned normally. QFAIL records the failure and returns from the
    // test; it does not throw into the catch below.
    QFAIL("a refused connection must raise");
  } catch (const NetworkException& error) {
    QCOMPARE(error.error(), QNetworkReply::ConnectionRefusedError);
    QVERIFY(error.toString().startsWith("Exception: "));
  }
}

void TestHttpClient::gatewayThatNeverAnswersTimesOut() {
  TestEnvironment env;
  FakeGateway gateway;
  // The gate is made on the spot and the test keeps no pointer to it, so nothing here can open it
  // and the answer stays held.
  gateway.on("POST", "/api/projects/", FakeResponse::json(201, QJsonObject{}).heldBy(std::make_shared<FakeGate>()));
  const auto before = HttpClient::transferTimeout();
  // Pins the default of 30 seconds, and also shows that no earlier test left a changed value
  // behind.
  QCOMPARE(before, 30000ms);
  // The timeout is shared by all calls in the process, so it is put back on both ways out below.
  // 300 ms lies well under the 5000 ms given to awaitTask, so the client's own timeout ends the
  // call first.
  HttpClient::setTransferTimeout(300ms);
  try {
    awaitTask(HttpClient::postJson(QUrl(gateway.apiBaseUrl() + "/projects/"), {}, QJsonObject{{"name", "x"}}), 5000);
    // Must come before QFAIL, which returns at once and would leave the short timeout set for the
    // tests that follow.
    HttpClient::setTransferTimeout(before);
    QFAIL("a silent gateway must fail the call");
  } catch (const NetworkException& error) {
    HttpClient::setTransferTimeout(before);
    QCOMPARE(error.error(), QNetworkReply::TimeoutError);
    QCOMPARE(error.toString(), QStringLiteral("Exception: Connection timed out"));
  }
  // The request did arrive, and exactly once: a create that timed out is not sent again, since the
  // gateway may have carried it out.
  QCOMPARE(gateway.count("POST", "/api/projects/"), 1);
}

void TestHttpClient::cutAnswersFail_data() {
  QTest::addColumn<QByteArray>("method");
  QTest::addColumn<int>("sent");
  QTest::addColumn<qint64>("announced");
  // Half a body: the first 9 bytes go out, then the connection closes although 18 were announced.
  QTest::newRow("create, half the announced body") << QByteArray("POST") << 9 << qint64(18);
  QTest::newRow("create, nothing of the body") << QByteArray("POST") << 0 << qint64(18);
  QTest::newRow("read, half the announced body") << QByteArray("GET") << 50000 << qint64(100000);
  // 3 << 20 is 3,145,728 bytes, so this cut comes after a long stretch of body has already been
  // read.
  QTest::newRow("read, 3 MiB of 6") << QByteArray("GET") << (3 << 20) << qint64(6 << 20);
}

void TestHttpClient::cutAnswersFail() {
  QFETCH(QByteArray, method);
  QFETCH(int, sent);
  QFETCH(qint64, announced);
  TestEnvironment env;
  FakeGateway gateway;
  // The JSON is padded with blanks to the wanted size and then cut. In the long rows what arrives
  // is a complete JSON object followed by blanks, which a parser would accept, so only the
  // announced length tells that the answer is short.
  const QByteArray body = QByteArray(R"({"id":1,"name":"x"})").leftJustified(qMax<int>(sent, 18), ' ').left(sent);
  gateway.on(method, "/api/projects/",
             FakeResponse::cut(method == "POST" ? 201 : 200, body, announced, "application/json"));
  HttpRequest request;
  request.method = method;
  request.url = QUrl(gateway.apiBaseUrl() + "/projects/");
  // A read leaves the body unset, which is not the same as an empty one.
  if (method == "POST") request.body = QByteArray(R"({"name":"x"})");
  QVERIFY_THROWS_EXCEPTION(NetworkException, awaitTask(HttpClient::send(request)));
}

// A long body is read a slice at a time between turns of the event loop:
// every byte arrives once and in order, whether its length is announced or
// not (a compressed answer's is not).
void TestHttpClient::longAnswersArriveWhole_data() {
  QTest::addColumn<QByteArray>("contentType");
  // The content type alone decides how the test server sends the same body: with the charset
  // suffix it goes out with its length, while the bare type is compressed and has none.
  QTest::newRow("length announced") << QByteArray("application/json; charset=utf-8");
  QTest::newRow("compressed, no length") << QByteArray("application/json");
}

void TestHttpClient::longAnswersArriveWhole() {
  QFETCH(QByteArray, contentType);
  TestEnvironment env;
  FakeGateway gateway;
  QByteArray body;
  // Each line is its own number in nine digits plus a newline, such as "000000042\n", so a slice
  // lost, doubled or swapped changes the content. The loop stops at the first multiple of 10 past
  // 3,158,073, which is 3,158,080 bytes.
  for (int line = 0; body.size() < (3 << 20) + 12345; ++line) body += QByteArray::number(line).rightJustified(9, '0') + '\n';
  gateway.on("GET", "/api/long/", FakeResponse::text(200, body, contentType));
  // The test server compresses the second row first, slowly on a busy machine.
  const HttpResponse answer = awaitTask(HttpClient::get(QUrl(gateway.apiBaseUrl() + "/long/"), {}), 60000);
  QCOMPARE(answer.status, 200);
  // The size is checked first, so a missing or doubled slice shows as two numbers before the
  // contents are compared.
  QCOMPARE(answer.body.size(), body.size());
  QVERIFY(answer.body == body);
}

// An answer beyond its kind's limit fails with its size in words, whether its
// length is announced (then at once: nothing waits for the rest) or not (as
// soon as what came passes the limit). Room is taken for what came, never for
// what an answer only announced: a list announced just under its limit that
// sends a little and ends takes next to nothing on its way to failing.
void TestHttpClient::oversizedAnswersFail_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<int>("sent");
  QTest::addColumn<qint64>("announced");  // 0: not announced (compressed)
  QTest::addColumn<bool>("stalled");      // silent after what it sent, rather than closed
  QTest::addColumn<QString>("message");
  // 2,147,000,000 bytes are about 2047.5 MiB, shown as 2,048 MB.
  QTest::newRow("2 GB announced, 4 KB sent, then silence")
      << 200 << 4096 << qint64(2147000000) << true << QStringLiteral("Exception: The answer is too large (2,048 MB)");
  // 3 << 19 is 1,572,864 bytes, shown as 2 MB. The call asks for a list, yet this much fails: an
  // error status has a far lower limit than a list that succeeds.
  QTest::newRow("a refusal of 1.5 MiB, its length not announced")
      << 400 << (3 << 19) << qint64(0) << false << QStringLiteral("Exception: The answer is too large (2 MB)");
  // Derived from the client's own limit, so the row stays just under it if the limit changes. The
  // announced length is accepted here, and the failure is the early close, hence the other
  // message.
  QTest::newRow("a list announced 1 MiB under its limit, 4 KB sent, then closed")
      << 200 << 4096 << HttpClient::answerLimit(AnswerKind::List) - (qint64(1) << 20) << false
      << QStringLiteral("Exception: Connection closed");
}

void TestHttpClient::oversizedAnswersFail() {
  QFETCH(int, status);
  QFETCH(int, sent);
  QFETCH(qint64, announced);
  QFETCH(bool, stalled);
  QFETCH(QString, message);
  TestEnvironment env;
  env.initStorage();
  FakeGateway gateway;
  // One long string in a list, valid JSON, so no row can fail for its content. sent must be at
  // least 4, or the count of letters would be negative.
  const QByteArray body = QByteArray("[\"").append(QByteArray(sent - 4, 'x')).append("\"]\n");
  // An announced length of 0 stands for "none": the text answer has the bare JSON type, which the
  // test server compresses and sends without a length.
  FakeResponse answer = announced > 0 ? FakeResponse::cut(status, body, announced, "application/json")
                                      : FakeResponse::text(status, body, "application/json");
  // Nobody else holds this gate, so the server stays silent with the connection open.
  if (stalled) answer = answer.stalledBy(std::make_shared<FakeGate>());
  gateway.on("GET", "/api/projects/", answer);
  // A first request starts the threads (and their stacks and heaps) that any
  // request needs: what the failing one takes is all that is measured.
  gateway.on("GET", "/api/first/", FakeResponse::json(200, QJsonArray{}));
  (void)awaitTask(HttpClient::get(QUrl(gateway.apiBaseUrl() + "/first/"), {}));
  // Read after the first request and right before the measured one, so the difference covers the
  // failing call alone.
  const qint64 peak = addressSpacePeak();
  try {
    // The 10 seconds are shorter than the client's 30 second timeout, so the stalled row passes
    // only if the announced length itself makes the call fail.
    awaitTask(HttpClient::get(QUrl(gateway.apiBaseUrl() + "/projects/"), {}, AnswerKind::List), 10000);
    QFAIL("the answer must fail");
  } catch (const NetworkException& error) {
    QCOMPARE(error.toString(), message);
  }
  // Near what came (a few KB), far under any announced length (256 MiB at
  // the least): the threads' stacks and heaps are already there.
  QVERIFY2(addressSpacePeak() - peak < (qint64(64) << 20), "room was taken for the announced length");
}

void TestHttpClient::droppedConnectionNeverSendsACreateTwice_data() {
  QTest::addColumn<QByteArray>("method");
  QTest::addColumn<bool>("multipart");
  QTest::newRow("POST") << QByteArray("POST") << false;
  QTest::newRow("PATCH") << QByteArray("PATCH") << false;
  // A multipart body is built from files rather than from bytes in memory, so it gets its own row.
  QTest::newRow("multipart POST") << QByteArray("POST") << true;
}

// Qt sends a request again on a new connection when the first one drops
// before any answer; for a create that could make two records.
void TestHttpClient::droppedConnectionNeverSendsACreateTwice() {
  QFETCH(QByteArray, method);
  QFETCH(bool, multipart);
  TestEnvironment env;
  DroppingServer server;
  QTemporaryDir dir;
  HttpRequest request;
  request.method = method;
  request.url = QUrl(QStringLiteral("http://127.0.0.1:%1/api/projects/").arg(server.serverPort()));
  if (multipart) {
    const QString path = dir.filePath("data.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("a,b\n1,2\n");
    // Closed before the request is sent, so that the whole content is on disk when the client
    // reads it.
    file.close();
    request.formFields = {{"name", "Mauzo"}};
    request.files = {{"file", path, {}, {}}};
  } else {
    request.body = QByteArray(R"({"name":"x"})");
  }
  try {
    awaitTask(HttpClient::send(request));
    QFAIL("a dropped connection must fail the call");
  } catch (const NetworkException& error) {
    // The drop must reach the caller as it happened, not be hidden by a second attempt.
    QCOMPARE(error.error(), QNetworkReply::RemoteHostClosedError);
  }
  // The server drops every connection, so the call would fail even after a second attempt. Only
  // this count tells one sending from two.
  QCOMPARE(server.requests, 1);
}

void TestHttpClient::redirects_data() {
  QTest::addColumn<QByteArray>("method");
  QTest::addColumn<int>("status");
  QTest::addColumn<bool>("otherOrigin");
  QTest::addColumn<bool>("authorised");
  QTest::addColumn<QByteArray>("arrivesAs");  // empty: not followed, the 3xx comes back
  QTest::addColumn<bool>("bodyFollows");
  // The first five rows lead to another origin with something secret on board: an Authorization
  // header, or a password in the body of a sign-in. None of them is followed, whatever the status.
  QTest::newRow("other origin, 302 after an authorised POST") << QByteArray("POST") << 302 << true << true << QByteArray() << false;
  QTest::newRow("other origin, 307 after an authorised POST") << QByteArray("POST") << 307 << true << true << QByteArray() << false;
  QTest::newRow("other origin, 307 after a sign-in POST") << QByteArray("POST") << 307 << true << false << QByteArray() << false;
  QTest::newRow("other origin, 302 after a sign-in POST") << QByteArray("POST") << 302 << true << false << QByteArray() << false;
  QTest::newRow("other origin, 302 after an authorised GET") << QByteArray("GET") << 302 << true << true << QByteArray() << false;
  // A GET with no credentials and no body gives nothing away, so it may go to another origin.
  QTest::newRow("other origin, 301 after a bare GET") << QByteArray("GET") << 301 << true << false << QByteArray("GET") << false;
  // 307 and 308 repeat the request as it was, method and body. 302 after a POST and 303 turn it
  // into a GET without a body, as the last two rows expect.
  QTest::newRow("same origin, 307 keeps method and body") << QByteArray("POST") << 307 << false << true << QByteArray("POST") << true;
  QTest::newRow("same origin, 308 keeps method and body") << QByteArray("PATCH") << 308 << false << true << QByteArray("PATCH") << true;
  QTest::newRow("same origin, 302 after POST reads") << QByteArray("POST") << 302 << false << true << QByteArray("GET") << false;
  QTest::newRow("same origin, 303 reads") << QByteArray("PUT") << 303 << false << true << QByteArray("GET") << false;
}

void TestHttpClient::redirects() {
  QFETCH(QByteArray, method);
  QFETCH(int, status);
  QFETCH(bool, otherOrigin);
  QFETCH(bool, authorised);
  QFETCH(QByteArray, arrivesAs);
  QFETCH(bool, bodyFollows);
  TestEnvironment env;
  FakeGateway gateway;
  FakeGateway elsewhere;
  // The target is absolute and lies outside /api. The two gateways run at the same time, so their
  // origins differ.
  const QString target = (otherOrigin ? elsewhere.baseUrl() : gateway.baseUrl()) + "/landing/";
  FakeResponse moved = FakeResponse::json(status, QJsonObject{{"detail", "moved"}});
  moved.headers.append({"Location", target.toUtf8()});
  gateway.on(method, "/api/start/", moved);
  // Both servers answer the landing path for four methods, so a redirect followed wrongly, or with
  // the wrong method, lands and is recorded.
  for (FakeGateway* server : {&gateway, &elsewhere}) {
    for (const char* verb : {"GET", "POST", "PUT", "PATCH"}) server->on(verb, "/landing/", FakeResponse::json(200, QJsonObject{{"ok", true}}));
  }

  HttpRequest request;
  request.method = method;
  request.url = QUrl(gateway.apiBaseUrl() + "/start/");
  request.headers = {{"Accept-Language", "en"}};
  if (authorised) request.headers.insert("Authorization", "Bearer secret-token");
  if (method != "GET") {
    request.headers.insert("Content-Type", "application/json");
    // Sent whether or not the request is authorised: in the sign-in rows this body is the secret
    // that must stay with the first origin.
    request.body = QByteArray(R"({"password":"s3cret"})");
  }
  const HttpResponse response = awaitTask(HttpClient::send(request));

  FakeGateway& landing = otherOrigin ? elsewhere : gateway;
  // When no landing is expected, the search uses the original method, as a 307 would have kept it.
  const QList<RecordedRequest> landed = landing.requestsTo(arrivesAs.isEmpty() ? method : arrivesAs, "/landing/");
  if (arrivesAs.isEmpty()) {
    QCOMPARE(response.status, status);
    QVERIFY(landed.isEmpty());
    // Stronger than the check above: the other server must have seen no request at all, under any
    // method or path.
    QVERIFY(elsewhere.requests().isEmpty());
    return;
  }
  QCOMPARE(response.status, 200);
  QCOMPARE(landed.size(), 1);
  const RecordedRequest& arrived = landed.first();
  // Within one origin the token travels along. The only row followed to another origin has no
  // token, so an absent header is expected there.
  QCOMPARE(arrived.header("Authorization"), authorised && !otherOrigin ? QStringLiteral("Bearer secret-token") : QString());
  // The body is optional and is read only when it should follow, which is so only in rows whose
  // method gave it one.
  QCOMPARE(arrived.body, bodyFollows ? *request.body : QByteArray());
  // A content type without its body would describe nothing, so it must go when the body is
  // dropped.
  if (!bodyFollows) QVERIFY(!arrived.hasHeader("Content-Type"));
}

void TestHttpClient::byteOrderMarkBeforeJson() {
  TestEnvironment env;
  FakeGateway gateway;
  // EF BB BF is the UTF-8 byte order mark, which a strict JSON parser rejects. The keys are
  // written b before a, so that the order check below means something.
  gateway.on("GET", "/api/a/", FakeResponse::text(200, "\xEF\xBB\xBF{\"b\":1,\"a\":[2]}", "application/json"));
  const HttpResponse response = awaitTask(HttpClient::get(QUrl(gateway.apiBaseUrl() + "/a/"), {}));
  QVERIFY(response.isJsonObject());
  QCOMPARE(response.jsonObject().value("b").toInt(), 1);
  QVERIFY(response.json() && response.json()->isObject());
  const OrderedJsonObject ordered = response.orderedObject();
  QCOMPARE(ordered.size(), 2);
  // b comes first as in the text; sorted keys would put a first.
  QCOMPARE(ordered.entries().first().key, QStringLiteral("b"));
  QCOMPARE(ordered.value("a").toArray().first().toInt(), 2);
}

void TestHttpClient::pathSegmentKeepsAnIdInOneSegment_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<QString>("rawSegment");
  QTest::newRow("plain") << "42" << "42";
  // Left as it is, a/b would make two segments and address another resource.
  QTest::newRow("slash") << "a/b" << "a%2Fb";
  QTest::newRow("query and fragment") << "x?y#z" << "x%3Fy%23z";
  // The percent sign itself must be escaped, or the receiver would take it for the start of an
  // escape.
  QTest::newRow("percent") << "100%" << "100%25";
  QTest::newRow("blank") << "a b" << "a%20b";
  // Dots matter only when they are the whole segment, so this id passes unchanged while "." and
  // ".." are refused in pathSegmentRefusesEmptyIds.
  QTest::newRow("dots inside") << "..a" << "..a";
  // Non-ASCII text is escaped byte by byte in UTF-8: this one letter becomes C3 B1.
  QTest::newRow("unicode") << QString::fromUtf8("ñ") << "%C3%B1";
}

void TestHttpClient::pathSegmentKeepsAnIdInOneSegment() {
  QFETCH(QString, id);
  QFETCH(QString, rawSegment);
  TestEnvironment env;
  FakeGateway gateway;
  // The handler sends back the id it took from the path, so the test can compare what went in with
  // what the server understood.
  gateway.on("GET", "/api/projects/:id/", [](const RecordedRequest& request) {
    return FakeResponse::json(200, QJsonObject{{"id", request.pathParam("id")}});
  });

  const QString url = Utils::resourceUrl(gateway.apiBaseUrl() + "/projects/", id);
  const HttpResponse response = awaitTask(HttpClient::get(QUrl(url), {}));

  QCOMPARE(response.status, 200);
  // The raw path shows the escapes as they went over the wire, so it also proves that QUrl did not
  // undo them on the way.
  QCOMPARE(gateway.last().rawPath, "/api/projects/" + rawSegment + "/");
  QCOMPARE(response.jsonObject().value("id").toString(), id);
}

void TestHttpClient::pathSegmentRefusesEmptyIds() {
  // An empty id would leave the address of the whole collection, so a call meant for one record
  // could hit the list.
  QVERIFY_THROWS_EXCEPTION(Utils::InvalidPathSegment, (void)Utils::pathSegment(QString()));
  // URL handling drops "." and lets ".." climb to the parent path, so escaping cannot help here
  // and both are refused.
  QVERIFY_THROWS_EXCEPTION(Utils::InvalidPathSegment, (void)Utils::pathSegment(QStringLiteral(".")));
  QVERIFY_THROWS_EXCEPTION(Utils::InvalidPathSegment, (void)Utils::pathSegment(QStringLiteral("..")));
  QVERIFY_THROWS_EXCEPTION(Utils::InvalidPathSegment, (void)Utils::resourceUrl("https://x/api/projects/", QString()));
  // The base has no slash at its end and the id is a number: resourceUrl puts in the slash between
  // them and the one at the end.
  QCOMPARE(Utils::resourceUrl("https://x/api/projects", 12), QStringLiteral("https://x/api/projects/12/"));
}

// Supplies main() with the application object and event loop that the network calls need. The moc
// file included after it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestHttpClient)
#include "tst_http_client.moc"
