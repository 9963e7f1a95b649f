// The transport against the fake gateway: what goes on the wire, how answers
// and failures come back, and ids placed into URL paths.

#include "app_constant.h"
#include "helpers/services/http_client.h"
#include "helpers/utils/request_utils.h"
#include "support/await_task.h"
#include "support/fake_gateway.h"
#include "support/test_environment.h"

#include <QJsonArray>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

class TestHttpClient : public QObject {
  Q_OBJECT

 private slots:
  void sendsMethodHeadersAndJsonBody();
  void multipartCarriesFieldsAndFiles();
  void unreadableFileFailsBeforeSending();
  void errorStatusesComeBackAsAnswers();
  void refusedConnectionRaisesNetworkException();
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
  const HttpResponse response = awaitTask(HttpClient::patchJson(QUrl(gateway.apiBaseUrl() + "/things/7/"), headers, body));

  QCOMPARE(response.status, 200);
  QCOMPARE(response.jsonObject().value("id").toInt(), 7);
  QVERIFY(response.isJsonObject());
  const RecordedRequest sent = gateway.last();
  QCOMPARE(sent.method, QStringLiteral("PATCH"));
  QCOMPARE(sent.path, QStringLiteral("/api/things/7/"));
  QCOMPARE(sent.header("accept-language"), QStringLiteral("sw"));
  QCOMPARE(sent.header("Content-Type"), QStringLiteral("application/json"));
  QCOMPARE(sent.json(), body);
}

void TestHttpClient::multipartCarriesFieldsAndFiles() {
  TestEnvironment env;
  FakeGateway gateway;
  gateway.on("POST", "/api/upload/", FakeResponse::json(201, QJsonObject{}));
  QTemporaryDir dir;
  const QString path = dir.filePath("data set.csv");
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("a,b\n1,2\n");
  }

  const HttpResponse response = awaitTask(HttpClient::postMultipart(
      QUrl(gateway.apiBaseUrl() + "/upload/"), {{"Content-Type", "application/json"}, {"Authorization", "Bearer t"}},
      {{"name", "Mauzo"}}, {{"file", path, {}, {}}, {"extra", path, "renamed \"x\".csv", "text/csv"}}));

  QCOMPARE(response.status, 201);
  const RecordedRequest sent = gateway.last();
  QVERIFY(sent.header("Content-Type").startsWith("multipart/form-data"));
  QCOMPARE(sent.header("Authorization"), QStringLiteral("Bearer t"));
  QVERIFY(sent.part("name"));
  QCOMPARE(sent.part("name")->content, QByteArray("Mauzo"));
  QVERIFY(sent.part("name")->fileName.isEmpty());
  QVERIFY(sent.part("file"));
  QCOMPARE(sent.part("file")->fileName, QStringLiteral("data set.csv"));
  QCOMPARE(sent.part("file")->content, QByteArray("a,b\n1,2\n"));
  QVERIFY(sent.part("extra"));
  // A quote in a file name cannot end the parameter early.
  QCOMPARE(sent.part("extra")->fileName, QStringLiteral("renamed %22x%22.csv"));
  QCOMPARE(sent.part("extra")->contentType, QStringLiteral("text/csv"));
}

void TestHttpClient::unreadableFileFailsBeforeSending() {
  TestEnvironment env;
  FakeGateway gateway;
  QVERIFY_THROWS_EXCEPTION(AppException, awaitTask(HttpClient::postMultipart(QUrl(gateway.apiBaseUrl() + "/upload/"), {}, {},
                                                                              {{"file", "/nonexistent/x.csv", {}, {}}})));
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
  QVERIFY(!failed.json());
  QVERIFY(failed.jsonObject().isEmpty());
  QCOMPARE(failed.reasonPhrase, QByteArray("Internal Server Error"));

  const HttpResponse deleted = awaitTask(HttpClient::deleteResource(QUrl(gateway.apiBaseUrl() + "/b/"), {}));
  QCOMPARE(deleted.status, 204);
  QVERIFY(deleted.body.isEmpty());

  const HttpResponse missing = awaitTask(HttpClient::get(QUrl(gateway.apiBaseUrl() + "/nowhere/"), {}));
  QCOMPARE(missing.status, 404);
}

void TestHttpClient::refusedConnectionRaisesNetworkException() {
  TestEnvironment env;
  // A port that was free a moment ago and has nobody listening now.
  QTcpServer probe;
  QVERIFY(probe.listen(QHostAddress::LocalHost));
  const quint16 port = probe.serverPort();
  probe.close();
  try {
    awaitTask(HttpClient::get(QUrl(QStringLiteral("http://127.0.0.1:%1/api/x/").arg(port)), {}));
    QFAIL("a refused connection must raise");
  } catch (const NetworkException& error) {
    QCOMPARE(error.error(), QNetworkReply::ConnectionRefusedError);
    QVERIFY(error.toString().startsWith("Exception: "));
  }
}

void TestHttpClient::pathSegmentKeepsAnIdInOneSegment_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<QString>("rawSegment");
  QTest::newRow("plain") << "42" << "42";
  QTest::newRow("slash") << "a/b" << "a%2Fb";
  QTest::newRow("query and fragment") << "x?y#z" << "x%3Fy%23z";
  QTest::newRow("percent") << "100%" << "100%25";
  QTest::newRow("blank") << "a b" << "a%20b";
  QTest::newRow("dots inside") << "..a" << "..a";
  QTest::newRow("unicode") << QString::fromUtf8("ñ") << "%C3%B1";
}

void TestHttpClient::pathSegmentKeepsAnIdInOneSegment() {
  QFETCH(QString, id);
  QFETCH(QString, rawSegment);
  TestEnvironment env;
  FakeGateway gateway;
  gateway.on("GET", "/api/projects/:id/", [](const RecordedRequest& request) {
    return FakeResponse::json(200, QJsonObject{{"id", request.pathParam("id")}});
  });

  const QString url = Utils::resourceUrl(gateway.apiBaseUrl() + "/projects/", id);
  const HttpResponse response = awaitTask(HttpClient::get(QUrl(url), {}));

  QCOMPARE(response.status, 200);
  QCOMPARE(gateway.last().rawPath, "/api/projects/" + rawSegment + "/");
  QCOMPARE(response.jsonObject().value("id").toString(), id);
}

void TestHttpClient::pathSegmentRefusesEmptyIds() {
  QVERIFY_THROWS_EXCEPTION(Utils::InvalidPathSegment, (void)Utils::pathSegment(QString()));
  QVERIFY_THROWS_EXCEPTION(Utils::InvalidPathSegment, (void)Utils::pathSegment(QStringLiteral(".")));
  QVERIFY_THROWS_EXCEPTION(Utils::InvalidPathSegment, (void)Utils::pathSegment(QStringLiteral("..")));
  QVERIFY_THROWS_EXCEPTION(Utils::InvalidPathSegment, (void)Utils::resourceUrl("https://x/api/projects/", QString()));
  QCOMPARE(Utils::resourceUrl("https://x/api/projects", 12), QStringLiteral("https://x/api/projects/12/"));
}

QTEST_MAIN(TestHttpClient)
#include "tst_http_client.moc"
